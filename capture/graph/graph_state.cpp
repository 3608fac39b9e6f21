// SPDX-License-Identifier: GPL-2.0-or-later
// Storage of the process-wide graph objects.
#include "graph_state.h"
#include "graph_camera.h"

#include "frame_store.h"

namespace plexo {

GstElement *g_pGraph = nullptr;
GstBus *g_pMediaEvent = nullptr;
GstElement *g_pVMR = nullptr;
GstElement *g_pSrcFilter = nullptr;
GstElement *g_pSmartTee = nullptr;
GstElement *g_pAVIDecompressor = nullptr;
GstElement *g_pMjpegDecompressor = nullptr;
GstElement *g_pMVZOOM = nullptr;
bool g_zoomLinked = false;
GstElement *g_pGrabBase = nullptr;
bool g_bGraphPending = true;
std::string g_rendererName;
StreamFormat g_currentFormat;
kestrix::platform::Camera *g_camera = nullptr;
int g_grabWidth = 0, g_grabHeight = 0, g_grabBytesPerPixel = 0;

namespace {
std::shared_ptr<kestrix::platform::Camera> g_ownedCamera;
}

std::recursive_mutex &graphMutex()
{
    static std::recursive_mutex mutex;
    return mutex;
}

kestrix::capture::FrameStore &frameStore()
{
    static kestrix::capture::FrameStore store;
    return store;
}

void setCamera(std::unique_ptr<kestrix::platform::Camera> camera)
{
    g_ownedCamera = std::move(camera);
    g_camera = g_ownedCamera.get();
    // Register and property calls from other threads reach it through here.
    setGraphCamera(g_ownedCamera);
}

void releaseCamera()
{
    setGraphCamera(nullptr);
    g_camera = nullptr;
    g_ownedCamera.reset();
}

} // namespace plexo
