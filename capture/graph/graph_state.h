// SPDX-License-Identifier: GPL-2.0-or-later
// The one media graph of the process: its elements, windows, format, camera and recording.
#pragma once

#include "frame_store.h"
#include "plexo.h"
#include "platform/camera.h"
#include "recording_branch.h"

#include <atomic>
#include <cstdint>
#include <memory>
#include <mutex>
#include <string>

typedef struct _GstElement GstElement;
typedef struct _GstBus GstBus;

namespace plexo {

// The stream format the camera source delivers.
struct StreamFormat {
    std::string fourcc;
    int width = 0;
    int height = 0;
    int fps = 0; // frames per second the source runs at
};

// The graph's video window as the window exports see it.
class VideoWindowPort
{
public:
    virtual ~VideoWindowPort() = default;
    // Client size of the host window the video sits in.
    virtual PlexoResult hostClientSize(int *width, int *height) = 0;
    virtual PlexoResult setWindowPosition(int left, int top, int width, int height) = 0;
};

// The renderer's own window inside the host window (renderer.cpp).
struct VideoWindowState {
    void *display = nullptr;  // our own X connection (the sink has its own), kept for the process
    unsigned long window = 0; // child of `host` the sink draws into
    PlexoWindowId host = 0;   // 0 while no video window is bound
    GstElement *sink = nullptr;       // the drawing sink inside the renderer bin
    GstElement *sizeFilter = nullptr; // its caps filter: frames are scaled to the window
    // While the window is hidden its frames stop before the scaler (streaming
    // thread); they still count as drawn.
    std::atomic<bool> hidden{false};
    std::atomic<uint64_t> hiddenFrames{0};
};

// Lock rule: every member is read and written under `mutex` (recursive: the
// exports call each other's helpers), except where a member says otherwise.
// Streaming threads never take `mutex`.
//
// Elements are owned by `pipeline` while they are in it; the pointers here
// are borrowed views, null when absent. `zoom` is held with its own reference
// from the builder until ReleaseDirectXObject, in the pipeline or not. The
// log lines name the elements as the interface does: g_pGraph (pipeline),
// g_pMediaEvent (bus), g_pVMR (renderer), g_pSrcFilter (source), g_pSmartTee,
// g_pAVIDecompressor, g_pMjpegDecompressor, g_pMVZOOM (zoom), pGrabBase (grabber).
struct MediaGraph {
    std::recursive_mutex mutex;

    GstElement *pipeline = nullptr;
    GstBus *bus = nullptr;
    GstElement *renderer = nullptr; // window sink bin or frame-counting sink
    GstElement *source = nullptr;   // the camera's source element
    GstElement *smartTee = nullptr; // tee: src_0 capture, src_1 preview
    GstElement *aviDecompressor = nullptr; // videoconvert
    GstElement *mjpegDecompressor = nullptr;
    GstElement *zoom = nullptr;     // zoom bin
    bool zoomTakesAreas = false;    // the zoom bin is linked into the chain
    GstElement *grabber = nullptr;  // grabber bin (frame tap)
    std::string rendererName;       // "Video Renderer", "Video Mixing Renderer 9", ...

    bool chainPending = true;       // no preview chain built since the last uninitialise
    int tag = 0;                    // stored by the chain, no further effect
    PlexoWindowId host = 0;         // the chain's host window
    PlexoWindowId layoutWindow = 0; // whose client area the video fills
    // 0 = not initialised, 1 = stopped, 2 = paused, 3 = running (read without the lock).
    std::atomic<int> previewState{0};
    VideoWindowPort *videoWindow = nullptr; // installed while a video window is bound
    VideoWindowState video;

    StreamFormat format;
    // The opened camera while a graph exists. Written under `mutex` and
    // `cameraMutex` together; the control families read it under
    // `cameraMutex` alone (graphCamera()).
    std::shared_ptr<kestrix::platform::Camera> camera;
    std::mutex cameraMutex;

    // Filled by the grabber on its streaming thread; has its own locks.
    FrameStore frames;
    std::atomic<bool> grabFlag{false};

    std::unique_ptr<RecordingBranch> recording; // the recording in progress
    RecordingWatch recordingWatch;              // has its own locks
};

// The graph. Take its `mutex` before touching what the lock rule covers.
MediaGraph &mediaGraph();

} // namespace plexo
