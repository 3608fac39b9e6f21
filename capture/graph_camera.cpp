// SPDX-License-Identifier: GPL-2.0-or-later
// Holder of the graph's camera device.
#include "graph_camera.h"

#include <mutex>

namespace plexo {

namespace {
std::mutex g_mutex;
CameraHandle g_camera;
} // namespace

CameraHandle graphCamera()
{
    std::lock_guard lock(g_mutex);
    return g_camera;
}

void setGraphCamera(CameraHandle camera)
{
    std::lock_guard lock(g_mutex);
    g_camera = std::move(camera);
}

} // namespace plexo
