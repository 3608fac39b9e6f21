// SPDX-License-Identifier: GPL-2.0-or-later
// Storage of the process-wide graph objects.
#include "graph_state.h"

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
bool g_pZoom = false;
GstElement *pGrabBase = nullptr;
bool g_bGraphPending = true;
std::string g_rendererName;
StreamFormat g_currentFormat;
kestrix::platform::Camera *g_camera = nullptr;
int g_grabWidth = 0, g_grabHeight = 0, g_grabBytesPerPixel = 0;

namespace {
std::unique_ptr<kestrix::platform::Camera> g_ownedCamera;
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
}

void releaseCamera()
{
    g_camera = nullptr;
    g_ownedCamera.reset();
}

} // namespace plexo
