// SPDX-License-Identifier: GPL-2.0-or-later
// SetStreamFormat, GetResolutionInfo, GetCurrentResolutionInfo and the format selection.
#include "stream_formats.h"

#include "graph_links.h"
#include "graph_state.h"
#include "platform/log.h"
#include "state.h"

#include <gst/gst.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>

using kestrix::platform::LogLevel;
using kestrix::platform::logAt;
namespace logcat = kestrix::platform::logcat;
using kestrix::platform::VideoFormat;

namespace plexo {

std::string resolutionString(const VideoFormat &format)
{
    char text[64];
    // A negative height is printed as its magnitude; a 640 by -480 YUY2 format gives
    // "YUY2,640x480".
    std::snprintf(text, sizeof text, "%s,%dx%d", format.fourcc.c_str(), format.width,
                  format.height < 0 ? -format.height : format.height);
    return text;
}

bool isListedWidth(int width)
{
    // GetResolutionInfo reports any width not in this list as "Invalid".
    for (int listed : {320, 640, 800, 1024, 1280, 1600, 1920, 2048})
        if (width == listed)
            return true;
    return false;
}

long long frameTimeFor(int fps, long long capabilityFrameTime)
{
    // The time is in 100 ns units, as 10,000,000 divided by fps; 30 fps gives 333333. fps 100
    // keeps the capability's own time, and fps 0 or below gives 0.
    if (fps == 100)
        return capabilityFrameTime;
    return fps > 0 ? 10000000LL / fps : 0;
}

int nativeRate(const VideoFormat &format)
{
    // Falls back to 30 when the format lists no rates.
    return format.framesPerSecond.empty() ? 30 : format.framesPerSecond.front();
}

bool isUsableFormat(const VideoFormat &format)
{
    // The height may be negative but never zero.
    return (format.fourcc == "MJPG" || format.fourcc == "YUY2" || format.fourcc == "NV12")
           && format.width > 0 && format.height != 0;
}

int firstUsableFormat(const std::vector<VideoFormat> &formats)
{
    // Returns the index of the first usable format, or -1. Each unsupported fourcc is logged once,
    // tracked by a substring search of the space-separated list.
    int first = -1;
    std::string ignored;
    for (size_t i = 0; i < formats.size(); ++i) {
        if (isUsableFormat(formats[i])) {
            if (first < 0)
                first = int(i);
        } else if (ignored.find(formats[i].fourcc) == std::string::npos) {
            ignored += formats[i].fourcc + " ";
            logAt(logcat::Graph, LogLevel::Warning,
                  "format %s listed by the camera is not supported, ignored",
                  formats[i].fourcc.c_str());
        }
    }
    return first;
}

int nearestOfferedRate(const VideoFormat &format, int fps)
{
    // An empty list, or fps of 0 or below, returns fps unchanged; rates of 0 or below in the list
    // are skipped. For 24 fps with {30, 20} offered, both frame times are 1/120 s away, and the
    // strict less-than keeps 30.
    if (format.framesPerSecond.empty() || fps <= 0)
        return fps;
    // Nearest as frame times: |1/a - 1/fps| < |1/b - 1/fps| is |fps-a|*b < |fps-b|*a.
    // A tie goes to the faster rate, listed first.
    int best = 0;
    for (int offered : format.framesPerSecond) {
        if (offered <= 0)
            continue;
        // Products of ints are widened to long long so they cannot overflow.
        if (best == 0 || 1LL * std::abs(fps - offered) * best < 1LL * std::abs(fps - best) * offered)
            best = offered;
    }
    if (best == 0)
        return fps;
    if (best != fps)
        logAt(logcat::Graph, LogLevel::Warning, "frame rate %d fps not offered by %s, using %d fps",
              fps, resolutionString(format).c_str(), best);
    return best;
}

void ensureSourceKind(bool mjpeg)
{
    MediaGraph &graph = mediaGraph();
    // Nothing changes without a camera, before a format has been set, or when the current source
    // already has the wanted kind.
    if (!graph.camera || graph.format.fourcc.empty() || (graph.format.fourcc == "MJPG") == mjpeg)
        return;
    const std::vector<VideoFormat> formats = graph.camera->formats();
    const VideoFormat *chosen = nullptr;
    for (const VideoFormat &format : formats) {
        if (!isUsableFormat(format) || (format.fourcc == "MJPG") != mjpeg)
            continue;
        if (!chosen)
            chosen = &format;
        // graph.format.height is compared with the magnitude of the listed height. A format of the
        // wanted kind and the same size wins; otherwise the first format of that kind is used.
        if (format.width == graph.format.width && std::abs(format.height) == graph.format.height) {
            chosen = &format;
            break;
        }
    }
    if (!chosen)
        return;
    logAt(logcat::Graph, LogLevel::Info, "stream format %s for a chain decoding %s",
          resolutionString(*chosen).c_str(), mjpeg ? "MJPEG" : "raw video");
    // Uses the chosen format's native rate.
    applySourceFormat(*chosen, nativeRate(*chosen));
}

namespace {

// Swaps the source element and relinks it to where the old one led.
PlexoResult replaceSource(GstElement *source)
{
    MediaGraph &graph = mediaGraph();
    // The old source's peer pad keeps its own reference until the new source is linked to it.
    GstPad *peer = nullptr;
    if (graph.source) {
        GstPad *oldPad = gst_element_get_static_pad(graph.source, "src");
        if (oldPad) {
            peer = gst_pad_get_peer(oldPad);
            if (peer)
                gst_pad_unlink(oldPad, peer);
            gst_object_unref(oldPad);
        }
        // The old source is stopped before removal, so its streaming ends first.
        gst_element_set_state(graph.source, GST_STATE_NULL);
        gst_bin_remove(GST_BIN(graph.pipeline), graph.source);
        graph.source = nullptr;
    }
    gst_object_set_name(GST_OBJECT(source), "Video Capture Sources");
    // On failure the graph is left with no source, and the old peer is already unlinked.
    if (!addToGraph(source)) {
        if (peer)
            gst_object_unref(peer);
        return PLEXO_E_FAIL;
    }
    graph.source = source;
    PlexoResult result = PLEXO_S_OK;
    if (peer) {
        GstPad *pad = gst_element_get_static_pad(source, "src");
        // A failed link still leaves the new source in the graph as graph.source.
        if (gst_pad_link(pad, peer) != GST_PAD_LINK_OK)
            result = PLEXO_E_FAIL;
        gst_object_unref(pad);
        gst_object_unref(peer);
    }
    return result;
}

} // namespace

PlexoResult applySourceFormat(const VideoFormat &format, int fps)
{
    MediaGraph &graph = mediaGraph();
    if (!graph.camera || !graph.pipeline)
        return PLEXO_E_FAIL;
    VideoFormat chosen = format;
    // The camera is asked for a source fixed to this one rate.
    chosen.framesPerSecond = {fps};
    GstElement *source = graph.camera->createSourceElement(chosen);
    if (!source)
        return PLEXO_E_FAIL;
    const PlexoResult result = replaceSource(source);
    if (result == PLEXO_S_OK)
        graph.format = {format.fourcc, format.width, format.height, fps};
    return result;
}

PlexoResult selectStreamFormat(int formatIndex, int fps, bool zeroSizeRetry, bool logHr)
{
    MediaGraph &graph = mediaGraph();
    if (!graph.camera) {
        logAt(logcat::Graph, LogLevel::Error, "IID_IAMStreamConfig->FindInterface fail");
        return PLEXO_E_FAIL;
    }
    const std::vector<VideoFormat> formats = graph.camera->formats();
    if (formats.empty()) {
        logAt(logcat::Graph, LogLevel::Error, "g_pConfig->GetNumberOfCapabilities fail");
        return PLEXO_E_FAIL;
    }
    const int count = int(formats.size());
    // An out-of-range index is logged and falls back to format 0.
    bool readOk = formatIndex >= 0 && formatIndex < count;
    if (!readOk)
        logAt(logcat::Graph, LogLevel::Error, "g_pConfig->GetStreamCaps fail");
    VideoFormat format = formats[readOk ? formatIndex : 0];
    if (zeroSizeRetry && (format.width == 0 || format.height == 0)) {
        // With zeroSizeRetry, a zero-size format at index 3 is retried at index 6, again falling
        // back to 0 when out of range.
        const int retry = 2 * formatIndex;
        readOk = retry >= 0 && retry < count;
        if (!readOk)
            logAt(logcat::Graph, LogLevel::Error, "g_pConfig->GetStreamCaps fail");
        format = formats[readOk ? retry : 0];
        logAt(logcat::Graph, LogLevel::Info, "New Format :: %s,%dx%d", format.fourcc.c_str(),
              format.width, format.height < 0 ? -format.height : format.height);
    }
    // An unusable format leaves the source as it is.
    if (!isUsableFormat(format)) {
        // The source keeps the format it has: one the chains can decode.
        logAt(logcat::Graph, LogLevel::Error, "g_pConfig->SetFormat fail");
        if (logHr)
            logAt(logcat::Graph, LogLevel::Error, "hr = 0x%.8X", unsigned(PLEXO_E_FAIL));
        return PLEXO_E_FAIL;
    }
    graph.format.width = format.width;
    graph.format.height = format.height < 0 ? -format.height : format.height;
    int rate = nativeRate(format);
    // fps 100 keeps the native rate. Otherwise fps is rounded through its frame time: 24 gives
    // 416666, and (10,000,000 + 208333) / 416666 rounds back to 24. fps of 0 or below gives a
    // frame time of 0, which keeps the native rate.
    if (fps != 100) {
        const long long frameTime = frameTimeFor(fps, 0);
        if (!readOk)
            logAt(logcat::Graph, LogLevel::Error, "pdvi->AvgTimePerFrame fail");
        if (frameTime > 0)
            rate = nearestOfferedRate(format, int((10000000LL + frameTime / 2) / frameTime));
    }
    const PlexoResult result = applySourceFormat(format, rate);
    if (result != PLEXO_S_OK) {
        logAt(logcat::Graph, LogLevel::Error, "g_pConfig->SetFormat fail");
        if (logHr)
            logAt(logcat::Graph, LogLevel::Error, "hr = 0x%.8X", unsigned(result));
    }
    return result;
}

} // namespace plexo

extern "C" {

PLEXO_API PlexoResult SetStreamFormat(int formatIndex, int fps)
{
    plexo::MediaGraph &graph = plexo::mediaGraph();
    std::lock_guard lock(graph.mutex);
    // Swapping the source under a built chain left a graph that never ran
    // again: the format is chosen before the chain is built.
    if (graph.source) {
        GstPad *pad = gst_element_get_static_pad(graph.source, "src");
        const bool linked = pad && gst_pad_is_linked(pad);
        if (pad)
            gst_object_unref(pad);
        if (linked) {
            logAt(logcat::Graph, LogLevel::Error, "g_pConfig->SetFormat fail");
            return PlexoResult(0x80040224); // not stopped: the chain holds the format
        }
    }
    return plexo::selectStreamFormat(formatIndex, fps, false, false);
}

PLEXO_API PlexoResult GetResolutionInfo(int *count, char *text, int formatIndex)
{
    plexo::MediaGraph &graph = plexo::mediaGraph();
    std::lock_guard lock(graph.mutex);
    if (!count || !text)
        return PLEXO_E_POINTER;
    if (!graph.camera)
        return PLEXO_E_FAIL;
    const auto formats = graph.camera->formats();
    *count = int(formats.size());
    if (formatIndex < 0 || formatIndex >= int(formats.size()))
        return PLEXO_E_INVALIDARG;
    const VideoFormat &format = formats[formatIndex];
    const std::string line = plexo::isListedWidth(format.width) ? plexo::resolutionString(format)
                                                                 : std::string("Invalid");
    // The line, such as "MJPG,1920x1080", is copied with a bound of 29.
    plexo::copyBounded(text, 29, line.c_str());
    return PLEXO_S_OK;
}

PLEXO_API PlexoResult GetCurrentResolutionInfo(int *formatIndex)
{
    plexo::MediaGraph &graph = plexo::mediaGraph();
    std::lock_guard lock(graph.mutex);
    if (!formatIndex)
        return PLEXO_E_POINTER;
    if (!graph.camera || graph.format.fourcc.empty())
        return PLEXO_E_FAIL;
    VideoFormat current;
    current.fourcc = graph.format.fourcc;
    current.width = graph.format.width;
    current.height = graph.format.height;
    // The match is on fourcc, width and height magnitude only, not on rate, so the first listed
    // entry of that size wins. With no match, formatIndex is left untouched and success is still
    // returned.
    const std::string wanted = plexo::resolutionString(current);
    const auto formats = graph.camera->formats();
    for (size_t i = 0; i < formats.size(); ++i) {
        if (plexo::resolutionString(formats[i]) == wanted) {
            *formatIndex = int(i);
            break;
        }
    }
    return PLEXO_S_OK;
}

} // extern "C"
