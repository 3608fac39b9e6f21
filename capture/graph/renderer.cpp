// SPDX-License-Identifier: GPL-2.0-or-later
// Window sink through GstVideoOverlay, or a counting fakesink without a display.
#include "renderer.h"

#include "graph_links.h"
#include "graph_state.h"
#include "platform/log.h"
#include "state.h"

#include <X11/Xlib.h>
#include <gst/gst.h>
#include <gst/video/videooverlay.h>

#include <atomic>
#include <cstdlib>
#include <mutex>

using kestrix::platform::logLine;

namespace plexo {

namespace {

PlexoWindowId g_host = 0;
std::atomic<bool> g_hidden{false};

// Client size of an X11 window; false when there is no display or window.
bool windowClientSize(PlexoWindowId window, int *width, int *height)
{
    if (!window || !std::getenv("DISPLAY"))
        return false;
    static std::mutex mutex;
    std::lock_guard lock(mutex);
    Display *display = XOpenDisplay(nullptr);
    if (!display)
        return false;
    Window root;
    int x, y;
    unsigned w = 0, h = 0, border, depth;
    // A bad window id must not end the process through Xlib's default handler.
    XErrorHandler previous = XSetErrorHandler([](Display *, XErrorEvent *) { return 0; });
    const Status ok = XGetGeometry(display, Window(window), &root, &x, &y, &w, &h, &border, &depth);
    XSync(display, False);
    XSetErrorHandler(previous);
    XCloseDisplay(display);
    if (!ok)
        return false;
    *width = int(w);
    *height = int(h);
    return true;
}

class OverlayWindowPort final : public VideoWindowPort
{
public:
    PlexoResult hostClientSize(int *width, int *height) override
    {
        return windowClientSize(g_host, width, height) ? PLEXO_S_OK : PLEXO_E_FAIL;
    }
    PlexoResult setWindowPosition(int left, int top, int width, int height) override
    {
        std::lock_guard lock(graphMutex());
        if (!g_pVMR || !GST_IS_VIDEO_OVERLAY(g_pVMR))
            return PLEXO_E_FAIL;
        return gst_video_overlay_set_render_rectangle(GST_VIDEO_OVERLAY(g_pVMR), left, top, width,
                                                      height)
                   ? PLEXO_S_OK
                   : PLEXO_E_FAIL;
    }
};
OverlayWindowPort g_port;

// Hidden video: frames stop short of the sink.
GstPadProbeReturn dropWhenHidden(GstPad *, GstPadProbeInfo *, gpointer)
{
    return g_hidden.load() ? GST_PAD_PROBE_DROP : GST_PAD_PROBE_OK;
}

void watchVisibility(GstElement *sink)
{
    GstPad *pad = gst_element_get_static_pad(sink, "sink");
    gst_pad_add_probe(pad, GST_PAD_PROBE_TYPE_BUFFER, dropWhenHidden, nullptr, nullptr);
    gst_object_unref(pad);
}

} // namespace

GstElement *createCountingRenderer(const char *name)
{
    GstElement *sink = gst_element_factory_make("fakesink", name);
    if (!sink)
        return nullptr;
    g_object_set(sink, "sync", FALSE, "enable-last-sample", FALSE, "qos", FALSE, nullptr);
    watchVisibility(sink);
    return sink;
}

bool useWindowRenderer(PlexoWindowId host)
{
    int width, height;
    if (!host || !g_pGraph || !windowClientSize(host, &width, &height))
        return false;
    GstElement *sink = gst_element_factory_make("ximagesink", nullptr);
    if (!sink)
        return false;
    g_object_set(sink, "sync", FALSE, "qos", FALSE, "handle-events", FALSE, nullptr);
    if (g_pVMR) {
        gst_element_set_state(g_pVMR, GST_STATE_NULL);
        gst_bin_remove(GST_BIN(g_pGraph), g_pVMR);
    }
    gst_object_set_name(GST_OBJECT(sink), g_rendererName.c_str());
    watchVisibility(sink);
    g_pVMR = sink;
    addToGraph(sink);
    return true;
}

void bindVideoWindow(PlexoWindowId host, PlexoWindowId layout, bool logFailures)
{
    g_host = host;
    g_hidden = false;
    if (!g_pVMR || !GST_IS_VIDEO_OVERLAY(g_pVMR)) {
        // Only a window sink has a window to bind.
        if (logFailures)
            logLine("QueryInterface->IID_IVideoWindow Fail!!!");
        g_pVideoWindow = nullptr;
        return;
    }
    auto *overlay = GST_VIDEO_OVERLAY(g_pVMR);
    gst_video_overlay_set_window_handle(overlay, guintptr(host));
    int width = 0, height = 0;
    if (!windowClientSize(layout ? layout : host, &width, &height)
        || !gst_video_overlay_set_render_rectangle(overlay, 0, 0, width, height)) {
        if (logFailures)
            logLine("g_pVideoWindow SetWindowPosition Fail!!!");
    }
    g_pVideoWindow = &g_port;
}

void unbindVideoWindow()
{
    g_pVideoWindow = nullptr;
    g_host = 0;
}

uint64_t renderedFrames()
{
    if (!g_pVMR)
        return 0;
    GstStructure *stats = nullptr;
    g_object_get(g_pVMR, "stats", &stats, nullptr);
    guint64 rendered = 0;
    if (stats) {
        gst_structure_get_uint64(stats, "rendered", &rendered);
        gst_structure_free(stats);
    }
    return rendered;
}

bool rendererVideoSize(int *width, int *height)
{
    if (!g_pVMR)
        return false;
    GstPad *pad = gst_element_get_static_pad(g_pVMR, "sink");
    GstCaps *caps = pad ? gst_pad_get_current_caps(pad) : nullptr;
    bool ok = false;
    if (caps) {
        const GstStructure *s = gst_caps_get_structure(caps, 0);
        ok = gst_structure_get_int(s, "width", width) && gst_structure_get_int(s, "height", height);
        gst_caps_unref(caps);
    }
    if (pad)
        gst_object_unref(pad);
    return ok;
}

void setVideoVisible(bool visible)
{
    g_hidden = !visible;
    if (visible && g_pVMR && GST_IS_VIDEO_OVERLAY(g_pVMR))
        gst_video_overlay_expose(GST_VIDEO_OVERLAY(g_pVMR));
}

PlexoResult placeVideoFullWindow()
{
    int width, height;
    if (g_port.hostClientSize(&width, &height) != PLEXO_S_OK)
        return PLEXO_E_FAIL;
    return g_port.setWindowPosition(0, 0, width, height);
}

} // namespace plexo
