// SPDX-License-Identifier: GPL-2.0-or-later
// Choosing the camera at load and finding it again for every graph.
#pragma once

#include "plexo.h"
#include "platform/camera.h"

#include <memory>

namespace kestrix::platform {
class DeviceBus;
}

namespace plexo {

constexpr int maxCandidates = 8;

// Runs once at load: fills dev_target_name and dev_target_path from the video
// capture sources (both empty when nothing is accepted).
void selectTargetDevice(kestrix::platform::DeviceBus *bus);

// The camera search of every graph builder: the first accepted source that
// opens, or null. *result is 0 unless the sources cannot be listed.
// Refreshes dev_target_name.
std::unique_ptr<kestrix::platform::Camera> findCaptureDevice(kestrix::platform::DeviceBus *bus,
                                                             PlexoResult *result);

} // namespace plexo
