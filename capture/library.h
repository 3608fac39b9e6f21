// SPDX-License-Identifier: GPL-2.0-or-later
// What the library does when it is loaded, callable again by tests.
#pragma once

#include "platform/device_bus.h"

#include <memory>

namespace plexo {

// Installs the process-wide bus and chooses the camera on it, as at load.
void attachPlatform(std::unique_ptr<kestrix::platform::DeviceBus> bus);

} // namespace plexo
