// SPDX-License-Identifier: GPL-2.0-or-later
// The process's media graph and the camera it shares with the control families.
#include "graph_state.h"
#include "graph_camera.h"

namespace plexo {

MediaGraph &mediaGraph()
{
    static MediaGraph graph;
    return graph;
}

CameraHandle graphCamera()
{
    MediaGraph &graph = mediaGraph();
    std::lock_guard lock(graph.cameraMutex);
    return graph.camera;
}

void setGraphCamera(CameraHandle camera)
{
    MediaGraph &graph = mediaGraph();
    std::lock_guard lock(graph.mutex);
    std::lock_guard cameraLock(graph.cameraMutex);
    graph.camera = std::move(camera);
}

} // namespace plexo
