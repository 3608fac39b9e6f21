// SPDX-License-Identifier: GPL-2.0-or-later
// Choosing the backend: a small factory and the process-wide bus.
#pragma once

#include "platform/device_bus.h"

#include <memory>
#include <string>

namespace kestrix::platform {

// Makes a bus by backend name ("linux", "sim"); argument is backend-specific
// (the scenario name or file for "sim"). Null with *error set on failure.
std::unique_ptr<DeviceBus> createBus(const std::string &backend, const std::string &argument,
                                     int *error);

// Reads PLEXO_PLATFORM and PLEXO_SIM: "sim" selects the simulator with the
// scenario PLEXO_SIM names, anything else the real backend. A simulator that
// cannot load its scenario falls back to an empty simulator and logs why.
std::unique_ptr<DeviceBus> createBusFromEnvironment();

// The process-wide bus; installed once by the capture library at load.
DeviceBus *bus();
void setBus(std::unique_ptr<DeviceBus> bus);

} // namespace kestrix::platform
