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

using kestrix::platform::logLine;

namespace plexo {

PlexoWindowId layoutWindow(); // graph_builders.cpp

namespace {

int g_tag = 0;
PlexoWindowId g_host = 0;
const char kZazire[] = "Zazire Veruvudid O1";

enum class Feeder { SmartTee, MjpegDecompressor, AviDecompressor, Zoom };

bool isZazire()
{
    return std::strcmp(dev_target_name, kZazire) == 0;
}

bool currentIsMjpg()
{
    return g_currentFormat.fourcc == "MJPG";
}

// Connects one link of a chain; logs the chain's line when it fails.
bool link(GstElement *a, GstElement *b, const char *aName, const char *bName, PlexoResult *result)
{
    *result = connectFilters(a, b);
    if (*result != PLEXO_S_OK)
        logLine("ConnectFiltersEx fail (%s, %s)", aName, bName);
    return *result == PLEXO_S_OK;
}

void addZoom()
{
    if (!g_pMVZOOM || !addToGraph(g_pMVZOOM))
        logLine("g_pGraph->AddFilter g_pMVZOOM fail !!!");
}

void zoomLinked()
{
    g_pZoom = g_pMVZOOM != nullptr;
    if (!g_pZoom)
        logLine("QueryInterface IID_IMVZoom fail !!!");
}

// Grabber step: feeder → grabber → renderer; returns 0 or the failing error.
PlexoResult insertGrabber(Feeder feeder, PlexoWindowId host)
{
    pGrabBase = kestrix::capture::createGrabber("Sample Grabber", frameStore());
    if (!pGrabBase) {
        logLine("***** Could not create SampleGrabber (is qedit.dll registered?) *****");
        return PLEXO_E_FAIL;
    }
    if (!addToGraph(pGrabBase)) {
        logLine("***** Could not put sample grabber in graph! *****");
        gst_object_unref(gst_object_ref_sink(pGrabBase));
        pGrabBase = nullptr;
        return PLEXO_E_FAIL;
    }
    PlexoResult result;
    switch (feeder) {
    case Feeder::SmartTee:
        result = connectTeeOutput(1, pGrabBase);
        if (result != PLEXO_S_OK)
            logLine("***** ConnectFilters (g_pSmartTee <-> pGrabBase) fail! *****");
        break;
    case Feeder::MjpegDecompressor:
        result = connectFilters(g_pMjpegDecompressor, pGrabBase);
        if (result != PLEXO_S_OK)
            logLine("***** ConnectFilters (g_pMjpegDecompressor <-> pGrabBase) fail! *****");
        break;
    case Feeder::AviDecompressor:
        result = connectFilters(g_pAVIDecompressor, pGrabBase);
        if (result != PLEXO_S_OK)
            logLine("***** ConnectFilters (g_pAVIDecompressor <-> pGrabBase) fail! *****");
        break;
    case Feeder::Zoom:
        result = connectFilters(g_pMVZOOM, pGrabBase);
        if (result != PLEXO_S_OK)
            logLine("***** ConnectFilters (g_pMVZOOM <-> pGrabBase) fail! *****");
        break;
    }
    if (result != PLEXO_S_OK)
        return result;
    useWindowRenderer(host);
    result = connectFilters(pGrabBase, g_pVMR);
    if (result != PLEXO_S_OK) {
        logLine("***** ConnectFiltersEx (pGrabBase <-> g_pVMR) fail! *****");
        if (feeder == Feeder::SmartTee)
            logLine("dll: hrAbort = 0x%.8X", unsigned(result));
        else if (feeder == Feeder::Zoom)
            logLine("hr= 0x%.8X", unsigned(result));
        return result;
    }
    // The grabber always delivers the stream's size as 32-bit pixels.
    g_grabWidth = g_currentFormat.width;
    g_grabHeight = g_currentFormat.height;
    g_grabBytesPerPixel = 4;
    frameStore().clear();
    return PLEXO_S_OK;
}

PlexoResult grabberFailed(PlexoResult result, const char *line)
{
    logLine("%s", line);
    return result;
}

PlexoResult bindWindow(int tag, PlexoWindowId host, bool logFailures)
{
    stopGraph();
    g_PreviewState = 1;
    g_bGraphPending = false;
    g_tag = tag;
    g_host = host;
    bindVideoWindow(host, layoutWindow(), logFailures);
    return PLEXO_S_OK;
}

GstElement *decoderFor(bool mjpg)
{
    return mjpg ? g_pMjpegDecompressor : g_pAVIDecompressor;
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
    ensureSourceKind(mjpg);
    PlexoResult r;
    if (!link(g_pSrcFilter, decoderFor(mjpg), "g_pSrcFilter", decoderName(mjpg), &r)
        || !link(decoderFor(mjpg), g_pSmartTee, decoderName(mjpg), "g_pSmartTee", &r))
        return r;
    if ((r = insertGrabber(Feeder::SmartTee, host)) != PLEXO_S_OK)
        return grabberFailed(r, "InitializeGrabber fail (InitializePreviewVideo)");
    return bindWindow(tag, host, true);
}

// Src → SmartTee; SmartTee[1] → Dec → Grabber → Renderer.
PlexoResult decodeAfterTee(bool mjpg, int tag, PlexoWindowId host)
{
    ensureSourceKind(mjpg);
    PlexoResult r;
    if (!link(g_pSrcFilter, g_pSmartTee, "g_pSrcFilter", "g_pSmartTee", &r))
        return r;
    r = connectTeeOutput(1, decoderFor(mjpg));
    if (r != PLEXO_S_OK) {
        logLine("ConnectFiltersEx fail (g_pSmartTee, %s)", decoderName(mjpg));
        return r;
    }
    if ((r = insertGrabber(decoderFeeder(mjpg), host)) != PLEXO_S_OK)
        return grabberFailed(r, "InitializeGrabber fail (InitializePreviewVideo)");
    return bindWindow(tag, host, false);
}

} // namespace

int previewTag()
{
    return g_tag;
}

} // namespace plexo

using namespace plexo;

extern "C" {

PLEXO_API PlexoResult InitializePreviewVideo(int tag, PlexoWindowId host)
{
    std::lock_guard lock(graphMutex());
    if (!g_bGraphPending)
        return PLEXO_S_OK;
    return decodeBeforeTee(isZazire(), tag, host);
}

PLEXO_API PlexoResult InitializePreviewVideo_MJPG(int tag, PlexoWindowId host)
{
    std::lock_guard lock(graphMutex());
    if (!g_bGraphPending)
        return PLEXO_S_OK;
    return decodeBeforeTee(true, tag, host);
}

PLEXO_API PlexoResult InitializePreviewVideo_Simple(int tag, PlexoWindowId host)
{
    std::lock_guard lock(graphMutex());
    if (!g_bGraphPending)
        return PLEXO_S_OK;
    return decodeAfterTee(isZazire(), tag, host);
}

PLEXO_API PlexoResult InitializePreviewVideo_MJPG_Simple(int tag, PlexoWindowId host)
{
    std::lock_guard lock(graphMutex());
    if (!g_bGraphPending)
        return PLEXO_S_OK;
    return decodeAfterTee(true, tag, host);
}

PLEXO_API PlexoResult InitializePreviewVideo_SetStreamFormat(int formatIndex, int fps, int tag,
                                                             PlexoWindowId host)
{
    std::lock_guard lock(graphMutex());
    if (!g_bGraphPending)
        return PLEXO_S_OK;
    selectStreamFormat(formatIndex, fps, true, false);
    addZoom();
    const bool mjpg = currentIsMjpg();
    PlexoResult r;
    if (!link(g_pSrcFilter, decoderFor(mjpg), "g_pSrcFilter", decoderName(mjpg), &r))
        return r;
    // A failing MJPEG decoder → zoom link is only logged here.
    if (link(decoderFor(mjpg), g_pMVZOOM, decoderName(mjpg), "g_pMVZOOM", &r))
        zoomLinked();
    else if (!mjpg)
        return r;
    if (!link(g_pMVZOOM, g_pSmartTee, "g_pMVZOOM", "g_pSmartTee", &r))
        return r;
    if ((r = insertGrabber(Feeder::SmartTee, host)) != PLEXO_S_OK)
        return grabberFailed(r, "InitializeGrabber fail (InitializePreviewVideo)");
    return bindWindow(tag, host, true);
}

PLEXO_API PlexoResult InitializePreviewVideo_SetStreamFormat_Simple(int formatIndex, int fps,
                                                                    int tag, PlexoWindowId host)
{
    std::lock_guard lock(graphMutex());
    if (!g_bGraphPending)
        return PLEXO_S_OK;
    selectStreamFormat(formatIndex, fps, true, true);
    addZoom();
    const bool mjpg = currentIsMjpg();
    PlexoResult r;
    if (!link(g_pSrcFilter, g_pSmartTee, "g_pSrcFilter", "g_pSmartTee", &r))
        return r;
    if ((r = connectTeeOutput(1, decoderFor(mjpg))) != PLEXO_S_OK) {
        logLine("ConnectFiltersEx fail (g_pSmartTee, %s)", decoderName(mjpg));
        return r;
    }
    if (!link(decoderFor(mjpg), g_pMVZOOM, decoderName(mjpg), "g_pMVZOOM", &r))
        return r;
    zoomLinked();
    if ((r = insertGrabber(Feeder::Zoom, host)) != PLEXO_S_OK)
        return grabberFailed(r, "InitializeGrabber_UVC_Simple fail (InitializePreviewVideo)");
    return bindWindow(tag, host, false);
}

PLEXO_API PlexoResult InitializePreviewVideo_SetStreamFormat_Advance(int formatIndex, int fps,
                                                                     char useZoom, int tag,
                                                                     PlexoWindowId host)
{
    std::lock_guard lock(graphMutex());
    logLine("Enter InitializePreviewVideo_SetStreamFormat_Advance !!!");
    if (!g_bGraphPending)
        return PLEXO_S_OK;
    selectStreamFormat(formatIndex, fps, true, false);
    const bool mjpg = currentIsMjpg();
    PlexoResult r;
    if (!link(g_pSrcFilter, g_pSmartTee, "g_pSrcFilter", "g_pSmartTee", &r))
        return r;
    if ((r = connectTeeOutput(1, decoderFor(mjpg))) != PLEXO_S_OK) {
        logLine("ConnectFiltersEx fail (g_pSmartTee, %s)", decoderName(mjpg));
        return r;
    }
    if (useZoom) {
        addZoom();
        if (!link(decoderFor(mjpg), g_pMVZOOM, decoderName(mjpg), "g_pMVZOOM", &r))
            return r;
        zoomLinked();
        if ((r = insertGrabber(Feeder::Zoom, host)) != PLEXO_S_OK)
            return grabberFailed(r, "InitializeGrabber_UVC_Simple fail (InitializePreviewVideo)");
    } else if ((r = insertGrabber(decoderFeeder(mjpg), host)) != PLEXO_S_OK) {
        return grabberFailed(r, "InitializeGrabber_Simple fail (InitializePreviewVideo)");
    }
    return bindWindow(tag, host, false);
}

PLEXO_API PlexoResult UninitializePreviewVideo(void)
{
    std::lock_guard lock(graphMutex());
    g_bGraphPending = true;
    return PLEXO_S_OK;
}

} // extern "C"
