// SPDX-License-Identifier: GPL-2.0-or-later
// Graph life cycle: the three builders, ReleaseDirectXObject(_Audio), BreakPinConnection.
#include "frame_store.h"
#include "graph_camera.h"
#include "graph_links.h"
#include "graph_state.h"
#include "jpeg_decoder.h"
#include "platform/log.h"
#include "platform/platform.h"
#include "recording.h"
#include "renderer.h"
#include "selection.h"
#include "state.h"
#include "stream_formats.h"
#include "tap_stats.h"
#include "zoom_bin.h"

#include <gst/gst.h>

using kestrix::platform::LogLevel;
using kestrix::platform::logAt;
namespace logcat = kestrix::platform::logcat;

namespace plexo {

// Installed as the pipeline bus's synchronous handler, so it runs on whichever thread posts a
// message.
GstBusSyncReply onBusMessage(GstBus *, GstMessage *message, gpointer); // preview_control.cpp

namespace {

// Holds the per-renderer element names and log texts; buildGraph takes one of the three constants
// below.
struct RendererKind {
    const char *name;              // element name, the renderer's filter name
    // Logged when the element cannot be created; addFail is logged when it cannot be put into the
    // pipeline.
    const char *createFail;
    const char *addFail;
    // The decoder fields play the same roles for the JPEG decoder built alongside the renderer.
    const char *decoderName;       // name the MJPEG decompressor is added under
    const char *decoderCreateFail;
    const char *decoderAddFail;
};

const RendererKind kVideoRenderer = {"Video Renderer",
                                     "CoCreateInstance CLSID_Video Renderer Fail!!!",
                                     "AddFilter CLSID_VideoMixingRenderer Fail!!!",
                                     "MV MJPEGDecompressor",
                                     "CoCreateInstance CLSID_MVMJPGDecompressor Fail!!!",
                                     "AddFilter MJPEGDecompressor Fail!!!"};
// Differs from kVmr7 only in the renderer's name and messages.
const RendererKind kVmr9 = {"Video Mixing Renderer 9",
                            "CoCreateInstance CLSID_VideoMixingRenderer9 Fail!!!",
                            "AddFilter CLSID_VideoMixingRenderer9 Fail!!!",
                            "MJPEG Decompressor",
                            "GetFilterComponent MJPEG Decompressor Fail!!!",
                            "AddFilter MJPEG Decompressor Fail!!!"};
const RendererKind kVmr7 = {"Video Mixing Renderer 7",
                            "CoCreateInstance CLSID_VideoMixingRenderer7 Fail!!!",
                            "AddFilter CLSID_VideoMixingRenderer7 Fail!!!",
                            "MJPEG Decompressor",
                            "GetFilterComponent MJPEG Decompressor Fail!!!",
                            "AddFilter MJPEG Decompressor Fail!!!"};

// Returns the element once the pipeline holds it, or null after logging the matching text on
// either failure.
GstElement *addNew(GstElement *element, const char *createFail, const char *addFail)
{
    if (!element) {
        logAt(logcat::Graph, LogLevel::Error, "%s", createFail);
        return nullptr;
    }
    if (!addToGraph(element)) {
        logAt(logcat::Graph, LogLevel::Error, "%s", addFail);
        // Sinking and then unreffing frees an element that never got a parent, whether or not it
        // was still floating.
        gst_object_unref(gst_object_ref_sink(element));
        return nullptr;
    }
    return element;
}

// Callers must hold graph.mutex. Recording is finalised before the pipeline stops, since its
// frames come through the graph.
void releaseGraph()
{
    MediaGraph &graph = mediaGraph();
    finaliseRecording();
    if (graph.pipeline)
        stopGraph();
    graph.previewState = 1;
    unbindVideoWindow();
    removeAllFilters();
    forgetRenderer();
    // zoom holds its own reference, sunk in buildGraph, and is released apart from the pipeline.
    if (graph.zoom)
        gst_object_unref(graph.zoom);
    // Drops the reference taken by gst_pipeline_get_bus.
    if (graph.bus)
        gst_object_unref(graph.bus);
    if (graph.pipeline)
        gst_object_unref(graph.pipeline);
    // These elements belonged to the pipeline, so clearing the pointers is enough.
    graph.pipeline = graph.renderer = graph.source = graph.smartTee = nullptr;
    graph.aviDecompressor = graph.mjpegDecompressor = graph.zoom = graph.grabber = nullptr;
    graph.bus = nullptr;
    graph.zoomTakesAreas = false;
    // Tap statistics are logged before the frame store is emptied.
    logTapStats();
    // Frames a reader still pins survive until that reader lets go.
    graph.frames.clear();
    setGraphCamera(nullptr);
    graph.format = {};
}

// Holds the graph mutex for the whole build. A missing renderer, decoder, tee or zoom is only
// logged and leaves its field null. An error is returned only when the pipeline cannot be made, no
// camera is found or no format can be applied.
PlexoResult buildGraph(const RendererKind &kind, PlexoWindowId layoutWindow)
{
    MediaGraph &graph = mediaGraph();
    std::lock_guard lock(graph.mutex);
    if (graph.pipeline)
        releaseGraph(); // a second builder without a release must not leak the first graph
    graph.layoutWindow = layoutWindow;
    graph.pipeline = gst_pipeline_new("Filter Graph");
    if (!graph.pipeline) {
        logAt(logcat::Graph, LogLevel::Error, "CoCreateInstance CLSID_FilterGraph Fail!!!");
        return PLEXO_E_FAIL;
    }
    graph.rendererName = kind.name;
    // rendererName is set even when creating the renderer fails.
    graph.renderer = addNew(createCountingRenderer(kind.name), kind.createFail, kind.addFail);
    graph.bus = gst_pipeline_get_bus(GST_PIPELINE(graph.pipeline));
    gst_bus_set_sync_handler(graph.bus, onBusMessage, nullptr, nullptr);
    graph.mjpegDecompressor = addNew(createJpegDecoder(kind.decoderName), kind.decoderCreateFail,
                                     kind.decoderAddFail);
    graph.aviDecompressor = addNew(gst_element_factory_make("videoconvert", "AVI Decompressor"),
                                   "GetFilterComponent AVI Decompressor Fail!!!",
                                   "AddFilter AVI Decompressor Fail!!!");
    GstElement *tee = gst_element_factory_make("tee", "Smart Tee");
    // allow-not-linked keeps the tee returning OK while some or all of its outputs are unlinked.
    if (tee)
        g_object_set(tee, "allow-not-linked", TRUE, nullptr);
    graph.smartTee = addNew(tee, "GetFilterComponent Smart Tee Fail!!!",
                            "AddFilter Smart Tee Fail!!!");
    // The zoom bin is not added to the pipeline here; the sunk reference makes graph.zoom its
    // owner until releaseGraph.
    graph.zoom = createZoomBin("MV Zoom");
    if (graph.zoom)
        gst_object_ref_sink(graph.zoom);
    else
        logAt(logcat::Graph, LogLevel::Error, "CoCreateInstance CLSID_MVZoom Fail!!!");

    PlexoResult result = PLEXO_S_OK;
    auto camera = findCaptureDevice(kestrix::platform::bus(), &result);
    if (!camera) {
        logAt(logcat::Graph, LogLevel::Error, "DetectCaptureDevice fail (InitializePreviewVideo)");
        // A lookup that found nothing but left result at S_OK still reports E_FAIL.
        return result != PLEXO_S_OK ? result : PLEXO_E_FAIL;
    }
    // The formats are read before the camera is moved into the graph state.
    const auto formats = camera->formats();
    setGraphCamera(std::move(camera));
    const int first = firstUsableFormat(formats);
    // firstUsableFormat returns a negative index when no format is usable; the first usable one is
    // applied at its native rate.
    if (first < 0 || applySourceFormat(formats[first], nativeRate(formats[first])) != PLEXO_S_OK) {
        logAt(logcat::Graph, LogLevel::Error,
              "AddFilter fail (InitializePreviewVideo) in GetDirectXObject");
        return PLEXO_E_FAIL;
    }
    return PLEXO_S_OK;
}

} // namespace

} // namespace plexo

extern "C" {

PLEXO_API PlexoResult GetDirectXObject(PlexoWindowId notifyWindow, PlexoWindowId layoutWindow)
{
    (void)notifyWindow; // bus messages are collected by OnHandleGraphEvent instead
    return plexo::buildGraph(plexo::kVideoRenderer, layoutWindow);
}

PLEXO_API PlexoResult GetDirectXObject_VMR9(PlexoWindowId notifyWindow, PlexoWindowId layoutWindow)
{
    (void)notifyWindow;
    logAt(logcat::Graph, LogLevel::Debug, "Enter GetDirectXObject_VMR9 !!!");
    const PlexoResult result = plexo::buildGraph(plexo::kVmr9, layoutWindow);
    // The exit message is logged only on success.
    if (result == PLEXO_S_OK)
        logAt(logcat::Graph, LogLevel::Debug, "Enter GetDirectXObject_VMR9  End !!!");
    return result;
}

PLEXO_API PlexoResult GetDirectXObject_VMR7(PlexoWindowId notifyWindow, PlexoWindowId layoutWindow)
{
    (void)notifyWindow;
    logAt(logcat::Graph, LogLevel::Debug, "Enter GetDirectXObject_VMR7 !!!");
    return plexo::buildGraph(plexo::kVmr7, layoutWindow);
}

PLEXO_API PlexoResult ReleaseDirectXObject(void)
{
    // Takes the lock here because releaseGraph requires its caller to hold it.
    std::lock_guard lock(plexo::mediaGraph().mutex);
    plexo::releaseGraph();
    return PLEXO_S_OK;
}

// Empties the pipeline but keeps it, along with its bus, the zoom bin and the frame store.
PLEXO_API PlexoResult ReleaseDirectXObject_Audio(void)
{
    plexo::MediaGraph &graph = plexo::mediaGraph();
    std::lock_guard lock(graph.mutex);
    plexo::finaliseRecording();
    plexo::removeAllFilters(); // stops the sink before its window goes
    plexo::unbindVideoWindow();
    plexo::forgetRenderer();
    // The graph owned them: nothing of the old chain is left to point at.
    graph.renderer = graph.source = graph.smartTee = nullptr;
    graph.aviDecompressor = graph.mjpegDecompressor = graph.grabber = nullptr;
    graph.zoomTakesAreas = false;
    return PLEXO_S_OK;
}

// Stops the pipeline, then unlinks the sink pad and the listed output pad of each known element
// from their peers. The elements stay in the pipeline.
PLEXO_API PlexoResult BreakPinConnection(void)
{
    using namespace plexo;
    MediaGraph &graph = mediaGraph();
    std::lock_guard lock(graph.mutex);
    struct Entry {
        GstElement *element;
        const char *output;
        const char *failure;
    };
    // The renderer lists no output, so only its sink is unlinked. The tee entry names src_1, its
    // second requested output.
    const Entry entries[] = {
        {graph.source, "src", "g_pSrcFilter g_pGraph->Disconnect fail !!"},
        {graph.smartTee, "src_1", "g_pSmartTee g_pGraph->Disconnect fail !!"},
        {graph.mjpegDecompressor, "src", "g_pMjpegDecompressor g_pGraph->Disconnect fail !!"},
        {graph.aviDecompressor, "src", "g_pAVIDecompressor g_pGraph->Disconnect fail !!"},
        {graph.renderer, nullptr, "g_pVMR g_pGraph->Disconnect fail !!"},
    };
    if (graph.pipeline) {
        finaliseRecording(); // its frames come through these links
        stopGraph();
    }
    // The result is that of the last pad that had a peer, or S_OK when no pad was linked; every
    // failure is logged.
    PlexoResult last = PLEXO_S_OK;
    for (const Entry &entry : entries) {
        if (!entry.element)
            continue;
        for (const char *name : {"sink", entry.output}) {
            if (!name)
                continue;
            GstPad *pad = gst_element_get_static_pad(entry.element, name);
            if (!pad)
                continue;
            if (GstPad *peer = gst_pad_get_peer(pad)) {
                // gst_pad_unlink takes the source pad first, so the argument order follows this
                // pad's direction.
                const gboolean ok = GST_PAD_IS_SRC(pad) ? gst_pad_unlink(pad, peer)
                                                         : gst_pad_unlink(peer, pad);
                last = ok ? PLEXO_S_OK : PLEXO_E_FAIL;
                if (!ok)
                    logAt(logcat::Graph, LogLevel::Error, "%s", entry.failure);
                // Releases the reference returned by gst_pad_get_peer.
                gst_object_unref(peer);
            }
            gst_object_unref(pad);
        }
    }
    return last;
}

} // extern "C"
