// SPDX-License-Identifier: GPL-2.0-or-later
// The seven preview chains, grabber insertion and the window binding.
#include "frame_store.h"
#include "grabber.h"
#include "graph_links.h"
#include "graph_state.h"
#include "platform/log.h"
#include "renderer.h"
#include "state.h"
#include "stream_formats.h"

#include <gst/gst.h>

#include <cstring>

using kestrix::platform::LogLevel;
using kestrix::platform::logAt;
namespace logcat = kestrix::platform::logcat;

namespace plexo {

namespace {

// Name compared byte for byte with dev_target_name; when the two are equal, InitializePreviewVideo
// and InitializePreviewVideo_Simple choose the MJPEG decoder instead of the AVI one.
const char kZazire[] = "Zazire Veruvudid O1";

// Selects the element that feeds the grabber; insertGrabber picks its link call and log line from
// this, and SmartTee always means the tee's output 1.
enum class Feeder { SmartTee, MjpegDecompressor, AviDecompressor, Zoom };

bool isZazire()
{
    // strcmp needs an exact match, so a name that differs in case or has a trailing space takes
    // the AVI decoder path.
    return std::strcmp(dev_target_name, kZazire) == 0;
}

bool currentIsMjpg()
{
    // Reads the format that selectStreamFormat stored, so callers choose the format first; any
    // fourcc other than "MJPG" counts as AVI-decoded.
    return mediaGraph().format.fourcc == "MJPG";
}

// Connects one link of a chain; logs the chain's line when it fails.
bool link(GstElement *a, GstElement *b, const char *aName, const char *bName, PlexoResult *result)
{
    *result = connectFilters(a, b);
    // *result always holds the connect result, so a caller that short-circuits on a false return
    // can return that value as the chain's error.
    if (*result != PLEXO_S_OK)
        logAt(logcat::Graph, LogLevel::Error, "ConnectFiltersEx fail (%s, %s)", aName, bName);
    return *result == PLEXO_S_OK;
}

void addZoom()
{
    MediaGraph &graph = mediaGraph();
    // A missing zoom element and a failed insertion are only logged; the caller goes on, and the
    // links to graph.zoom that follow decide the result.
    if (!graph.zoom || !addToGraph(graph.zoom))
        logAt(logcat::Graph, LogLevel::Error, "g_pGraph->AddFilter g_pMVZOOM fail !!!");
}

void noteZoomLinked()
{
    MediaGraph &graph = mediaGraph();
    // Set only after the decoder → zoom link has succeeded, and it records just whether a zoom
    // element exists.
    graph.zoomTakesAreas = graph.zoom != nullptr;
    if (!graph.zoomTakesAreas)
        logAt(logcat::Graph, LogLevel::Error, "QueryInterface IID_IMVZoom fail !!!");
}

// Grabber step: feeder → grabber → renderer; returns 0 or the failing error.
PlexoResult insertGrabber(Feeder feeder, PlexoWindowId host)
{
    MediaGraph &graph = mediaGraph();
    // The grabber writes into graph.frames; those frames are cleared only once the whole chain up
    // to the renderer has linked.
    graph.grabber = createGrabber("Sample Grabber", graph.frames);
    if (!graph.grabber) {
        logAt(logcat::Graph, LogLevel::Error,
              "***** Could not create SampleGrabber (is qedit.dll registered?) *****");
        return PLEXO_E_FAIL;
    }
    if (!addToGraph(graph.grabber)) {
        logAt(logcat::Graph, LogLevel::Error, "***** Could not put sample grabber in graph! *****");
        // Sinks the floating reference before dropping it, so an element that no bin took is freed
        // rather than kept alive.
        gst_object_unref(gst_object_ref_sink(graph.grabber));
        graph.grabber = nullptr;
        return PLEXO_E_FAIL;
    }
    PlexoResult result;
    switch (feeder) {
    case Feeder::SmartTee:
        // Output 1 is the preview side of the tee; recording.cpp links its branch to output 0.
        result = connectTeeOutput(1, graph.grabber);
        if (result != PLEXO_S_OK)
            logAt(logcat::Graph, LogLevel::Error,
                  "***** ConnectFilters (g_pSmartTee <-> pGrabBase) fail! *****");
        break;
    case Feeder::MjpegDecompressor:
        result = connectFilters(graph.mjpegDecompressor, graph.grabber);
        if (result != PLEXO_S_OK)
            logAt(logcat::Graph, LogLevel::Error,
                  "***** ConnectFilters (g_pMjpegDecompressor <-> pGrabBase) fail! *****");
        break;
    case Feeder::AviDecompressor:
        result = connectFilters(graph.aviDecompressor, graph.grabber);
        if (result != PLEXO_S_OK)
            logAt(logcat::Graph, LogLevel::Error,
                  "***** ConnectFilters (g_pAVIDecompressor <-> pGrabBase) fail! *****");
        break;
    case Feeder::Zoom:
        result = connectFilters(graph.zoom, graph.grabber);
        if (result != PLEXO_S_OK)
            logAt(logcat::Graph, LogLevel::Error,
                  "***** ConnectFilters (g_pMVZOOM <-> pGrabBase) fail! *****");
        break;
    }
    // A failed feeder link returns its own code before any renderer is set up for the window.
    if (result != PLEXO_S_OK)
        return result;
    // The renderer for host must exist before graph.renderer is linked on the next line.
    useWindowRenderer(host);
    result = connectFilters(graph.grabber, graph.renderer);
    if (result != PLEXO_S_OK) {
        logAt(logcat::Graph, LogLevel::Error,
              "***** ConnectFiltersEx (pGrabBase <-> g_pVMR) fail! *****");
        // Only the tee and zoom feeders log the raw code as well.
        if (feeder == Feeder::SmartTee)
            logAt(logcat::Graph, LogLevel::Error, "dll: hrAbort = 0x%.8X", unsigned(result));
        else if (feeder == Feeder::Zoom)
            logAt(logcat::Graph, LogLevel::Error, "hr= 0x%.8X", unsigned(result));
        return result;
    }
    // Reached only on full success, so frames left over from an earlier chain never outlive a
    // working rebind.
    graph.frames.clear();
    return PLEXO_S_OK;
}

// Logs the caller's line and passes the code through, so a failure exit takes a single expression.
PlexoResult grabberFailed(PlexoResult result, const char *line)
{
    logAt(logcat::Graph, LogLevel::Error, "%s", line);
    return result;
}

PlexoResult bindWindow(int tag, PlexoWindowId host, bool logFailures)
{
    MediaGraph &graph = mediaGraph();
    // previewState 1 is the same stopped value that StopPreviewVideo sets; clearing chainPending
    // makes later Initialize calls do nothing until UninitializePreviewVideo sets it again.
    stopGraph();
    graph.previewState = 1;
    graph.chainPending = false;
    graph.tag = tag;
    graph.host = host;
    // logFailures is true for chains that decode before the tee and false for the Simple chains.
    bindVideoWindow(host, graph.layoutWindow, logFailures);
    return PLEXO_S_OK;
}

// decoderFor, decoderName and decoderFeeder all branch on the same flag, which keeps the element,
// its log name and the grabber's feeder in step.
GstElement *decoderFor(bool mjpg)
{
    MediaGraph &graph = mediaGraph();
    return mjpg ? graph.mjpegDecompressor : graph.aviDecompressor;
}
const char *decoderName(bool mjpg)
{
    return mjpg ? "g_pMjpegDecompressor" : "g_pAVIDecompressor";
}
Feeder decoderFeeder(bool mjpg)
{
    return mjpg ? Feeder::MjpegDecompressor : Feeder::AviDecompressor;
}

// Src → Dec → SmartTee; SmartTee[1] → Grabber → Renderer.
PlexoResult decodeBeforeTee(bool mjpg, int tag, PlexoWindowId host)
{
    MediaGraph &graph = mediaGraph();
    // Runs before any link, with the same flag that chooses the decoder.
    ensureSourceKind(mjpg);
    PlexoResult r;
    // The second link is tried only if the first succeeds; r holds the code of whichever link
    // failed.
    if (!link(graph.source, decoderFor(mjpg), "g_pSrcFilter", decoderName(mjpg), &r)
        || !link(decoderFor(mjpg), graph.smartTee, decoderName(mjpg), "g_pSmartTee", &r))
        return r;
    // Frames reach the tee already decoded, so the grabber takes tee output 1 directly.
    if ((r = insertGrabber(Feeder::SmartTee, host)) != PLEXO_S_OK)
        return grabberFailed(r, "InitializeGrabber fail (InitializePreviewVideo)");
    return bindWindow(tag, host, true);
}

// Src → SmartTee; SmartTee[1] → Dec → Grabber → Renderer.
PlexoResult decodeAfterTee(bool mjpg, int tag, PlexoWindowId host)
{
    MediaGraph &graph = mediaGraph();
    ensureSourceKind(mjpg);
    PlexoResult r;
    if (!link(graph.source, graph.smartTee, "g_pSrcFilter", "g_pSmartTee", &r))
        return r;
    // The tee carries the undecoded stream here, so the recording branch on output 0 checks for
    // JPEG itself.
    r = connectTeeOutput(1, decoderFor(mjpg));
    if (r != PLEXO_S_OK) {
        logAt(logcat::Graph, LogLevel::Error, "ConnectFiltersEx fail (g_pSmartTee, %s)",
              decoderName(mjpg));
        return r;
    }
    // The grabber hangs off the decoder, so it still receives decoded frames.
    if ((r = insertGrabber(decoderFeeder(mjpg), host)) != PLEXO_S_OK)
        return grabberFailed(r, "InitializeGrabber fail (InitializePreviewVideo)");
    return bindWindow(tag, host, false);
}

} // namespace

} // namespace plexo

using namespace plexo;

extern "C" {

PLEXO_API PlexoResult InitializePreviewVideo(int tag, PlexoWindowId host)
{
    MediaGraph &graph = mediaGraph();
    std::lock_guard lock(graph.mutex);
    // With chainPending false a chain is already bound, and the call succeeds without rebuilding
    // anything.
    if (!graph.chainPending)
        return PLEXO_S_OK;
    // For example, a device whose name equals kZazire gets Src → MJPEG decoder; every other device
    // gets the AVI decoder.
    return decodeBeforeTee(isZazire(), tag, host);
}

PLEXO_API PlexoResult InitializePreviewVideo_MJPG(int tag, PlexoWindowId host)
{
    MediaGraph &graph = mediaGraph();
    std::lock_guard lock(graph.mutex);
    if (!graph.chainPending)
        return PLEXO_S_OK;
    // Uses MJPEG whatever the device name is.
    return decodeBeforeTee(true, tag, host);
}

PLEXO_API PlexoResult InitializePreviewVideo_Simple(int tag, PlexoWindowId host)
{
    MediaGraph &graph = mediaGraph();
    std::lock_guard lock(graph.mutex);
    if (!graph.chainPending)
        return PLEXO_S_OK;
    return decodeAfterTee(isZazire(), tag, host);
}

PLEXO_API PlexoResult InitializePreviewVideo_MJPG_Simple(int tag, PlexoWindowId host)
{
    MediaGraph &graph = mediaGraph();
    std::lock_guard lock(graph.mutex);
    if (!graph.chainPending)
        return PLEXO_S_OK;
    return decodeAfterTee(true, tag, host);
}

PLEXO_API PlexoResult InitializePreviewVideo_SetStreamFormat(int formatIndex, int fps, int tag,
                                                             PlexoWindowId host)
{
    MediaGraph &graph = mediaGraph();
    std::lock_guard lock(graph.mutex);
    if (!graph.chainPending)
        return PLEXO_S_OK;
    // The format is chosen first so that currentIsMjpg below reads the new fourcc.
    selectStreamFormat(formatIndex, fps, true, false);
    // Chain: Src → Dec → Zoom → SmartTee; SmartTee[1] → Grabber → Renderer.
    addZoom();
    const bool mjpg = currentIsMjpg();
    PlexoResult r;
    if (!link(graph.source, decoderFor(mjpg), "g_pSrcFilter", decoderName(mjpg), &r))
        return r;
    // A failing MJPEG decoder → zoom link is only logged here.
    if (link(decoderFor(mjpg), graph.zoom, decoderName(mjpg), "g_pMVZOOM", &r))
        noteZoomLinked();
    else if (!mjpg)
        return r;
    // After a failed MJPEG decoder → zoom link this link still runs and decides whether the chain
    // goes on; noteZoomLinked was skipped, so zoomTakesAreas keeps its earlier value.
    if (!link(graph.zoom, graph.smartTee, "g_pMVZOOM", "g_pSmartTee", &r))
        return r;
    if ((r = insertGrabber(Feeder::SmartTee, host)) != PLEXO_S_OK)
        return grabberFailed(r, "InitializeGrabber fail (InitializePreviewVideo)");
    return bindWindow(tag, host, true);
}

PLEXO_API PlexoResult InitializePreviewVideo_SetStreamFormat_Simple(int formatIndex, int fps,
                                                                    int tag, PlexoWindowId host)
{
    MediaGraph &graph = mediaGraph();
    std::lock_guard lock(graph.mutex);
    if (!graph.chainPending)
        return PLEXO_S_OK;
    // Chain: Src → SmartTee; SmartTee[1] → Dec → Zoom → Grabber → Renderer.
    selectStreamFormat(formatIndex, fps, true, true);
    addZoom();
    const bool mjpg = currentIsMjpg();
    PlexoResult r;
    if (!link(graph.source, graph.smartTee, "g_pSrcFilter", "g_pSmartTee", &r))
        return r;
    if ((r = connectTeeOutput(1, decoderFor(mjpg))) != PLEXO_S_OK) {
        logAt(logcat::Graph, LogLevel::Error, "ConnectFiltersEx fail (g_pSmartTee, %s)",
              decoderName(mjpg));
        return r;
    }
    if (!link(decoderFor(mjpg), graph.zoom, decoderName(mjpg), "g_pMVZOOM", &r))
        return r;
    noteZoomLinked();
    // The grabber follows the zoom element, so it sees the zoomed frames.
    if ((r = insertGrabber(Feeder::Zoom, host)) != PLEXO_S_OK)
        return grabberFailed(r, "InitializeGrabber_UVC_Simple fail (InitializePreviewVideo)");
    return bindWindow(tag, host, false);
}

PLEXO_API PlexoResult InitializePreviewVideo_SetStreamFormat_Advance(int formatIndex, int fps,
                                                                     char useZoom, int tag,
                                                                     PlexoWindowId host)
{
    MediaGraph &graph = mediaGraph();
    std::lock_guard lock(graph.mutex);
    // Logged on every call, including calls that find nothing to rebuild.
    logAt(logcat::Graph, LogLevel::Debug,
          "Enter InitializePreviewVideo_SetStreamFormat_Advance !!!");
    if (!graph.chainPending)
        return PLEXO_S_OK;
    selectStreamFormat(formatIndex, fps, true, false);
    const bool mjpg = currentIsMjpg();
    PlexoResult r;
    if (!link(graph.source, graph.smartTee, "g_pSrcFilter", "g_pSmartTee", &r))
        return r;
    if ((r = connectTeeOutput(1, decoderFor(mjpg))) != PLEXO_S_OK) {
        logAt(logcat::Graph, LogLevel::Error, "ConnectFiltersEx fail (g_pSmartTee, %s)",
              decoderName(mjpg));
        return r;
    }
    // Nonzero: tee[1] → Dec → Zoom → Grabber; zero: tee[1] → Dec → Grabber, and no zoom element is
    // added to the graph.
    if (useZoom) {
        addZoom();
        if (!link(decoderFor(mjpg), graph.zoom, decoderName(mjpg), "g_pMVZOOM", &r))
            return r;
        noteZoomLinked();
        if ((r = insertGrabber(Feeder::Zoom, host)) != PLEXO_S_OK)
            return grabberFailed(r, "InitializeGrabber_UVC_Simple fail (InitializePreviewVideo)");
    } else if ((r = insertGrabber(decoderFeeder(mjpg), host)) != PLEXO_S_OK) {
        return grabberFailed(r, "InitializeGrabber_Simple fail (InitializePreviewVideo)");
    }
    return bindWindow(tag, host, false);
}

PLEXO_API PlexoResult UninitializePreviewVideo(void)
{
    MediaGraph &graph = mediaGraph();
    std::lock_guard lock(graph.mutex);
    // Only re-arms the next Initialize call; nothing is unlinked or stopped here.
    graph.chainPending = true;
    return PLEXO_S_OK;
}

} // extern "C"
