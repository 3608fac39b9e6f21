// SPDX-License-Identifier: GPL-2.0-or-later
// The one media graph of the process: its elements under their interface names.
#pragma once

#include "plexo.h"
#include "platform/camera.h"

#include <memory>
#include <mutex>
#include <string>

typedef struct _GstElement GstElement;
typedef struct _GstBus GstBus;

namespace kestrix::capture {
class FrameStore;
}

namespace plexo {

// Elements are owned by g_pGraph while they are in it; the pointers here are
// borrowed views, null when absent. g_pMVZOOM is held with its own reference
// from the builder until ReleaseDirectXObject, in the graph or not.
extern GstElement *g_pGraph;           // the GstPipeline (also the media control)
extern GstBus *g_pMediaEvent;          // the pipeline's bus
extern GstElement *g_pVMR;             // the renderer: window sink or frame-counting sink
extern GstElement *g_pSrcFilter;       // the camera's source element
extern GstElement *g_pSmartTee;        // tee: src_0 capture, src_1 preview
extern GstElement *g_pAVIDecompressor; // videoconvert
extern GstElement *g_pMjpegDecompressor;
extern GstElement *g_pMVZOOM;          // zoom bin
extern bool g_zoomLinked;                   // the zoom bin is linked and takes areas
extern GstElement *g_pGrabBase;          // grabber bin (frame tap)

extern bool g_bGraphPending;
extern std::string g_rendererName;     // "Video Renderer", "Video Mixing Renderer 9", ...

// The stream format the camera source delivers.
struct StreamFormat {
    std::string fourcc;
    int width = 0;
    int height = 0;
    int fps = 0; // frames per second the source runs at
};
extern StreamFormat g_currentFormat;
extern kestrix::platform::Camera *g_camera; // the opened camera while a graph exists

// Grabber's connected frame geometry (Part of the frame tap).
extern int g_grabWidth, g_grabHeight, g_grabBytesPerPixel;

// Serialises every graph export; frame reads do not take it.
std::recursive_mutex &graphMutex();

// The still-capture store the grabber fills.
kestrix::capture::FrameStore &frameStore();

// Owns the opened camera for the graph's lifetime.
void setCamera(std::unique_ptr<kestrix::platform::Camera> camera);
void releaseCamera();

} // namespace plexo
