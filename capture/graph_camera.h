// SPDX-License-Identifier: GPL-2.0-or-later
// The device behind the graph's camera source, shared by the control families.
#pragma once

#include "platform/camera.h"

#include <memory>

namespace plexo {

using CameraHandle = std::shared_ptr<kestrix::platform::Camera>;

// Null while no graph holds a camera. Register, property and wireless calls
// take a reference for the length of one call, so a graph torn down meanwhile
// never leaves them with a dangling device. Both live in graph_state.cpp.
CameraHandle graphCamera();
// Takes the graph's lock as well: the graph's exports use the camera under it.
void setGraphCamera(CameraHandle camera);

} // namespace plexo
