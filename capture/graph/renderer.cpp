// SPDX-License-Identifier: GPL-2.0-or-later
// The renderer: a video window of ours inside the host window, or a counting fakesink.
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

// Our own display connection for the video window (the sink has its own).
// Used only under the graph lock.
Display *g_display = nullptr;
Window g_videoWindow = 0;     // child of the host window the sink draws into
PlexoWindowId g_host = 0;
GstElement *g_windowSink = nullptr; // the drawing sink inside the renderer bin
GstElement *g_windowSize = nullptr; // its size filter: frames are scaled to the window
// While the video window is hidden its frames stop before the scaler: nothing
// is decoded, scaled or drawn for a window nobody sees. They still count as
// drawn, as they did when they were put into the unmapped window.
std::atomic<bool> g_windowHidden{false};
std::atomic<uint64_t> g_hiddenFrames{0};

GstPadProbeReturn dropWhileHidden(GstPad *, GstPadProbeInfo *, gpointer)
{
    if (!g_windowHidden.load(std::memory_order_relaxed))
        return GST_PAD_PROBE_OK;
    ++g_hiddenFrames;
    return GST_PAD_PROBE_DROP;
}

int ignoreXErrors(Display *, XErrorEvent *)
{
    return 0; // a vanished window must not end the process
}

Display *display()
{
    if (!g_display && std::getenv("DISPLAY")) {
        g_display = XOpenDisplay(nullptr);
        if (g_display)
            XSetErrorHandler(ignoreXErrors);
    }
    return g_display;
}

bool windowSize(Window window, int *width, int *height)
{
    Display *d = display();
    if (!d || !window)
        return false;
    Window root;
    int x, y;
    unsigned w = 0, h = 0, border, depth;
    const Status ok = XGetGeometry(d, window, &root, &x, &y, &w, &h, &border, &depth);
    if (!ok)
        return false;
    *width = int(w);
    *height = int(h);
    return true;
}

void scaleTo(int width, int height)
{
    if (!g_windowSize || width <= 0 || height <= 0)
        return;
    GstCaps *caps = gst_caps_new_simple("video/x-raw", "width", G_TYPE_INT, width, "height",
                                        G_TYPE_INT, height, "pixel-aspect-ratio",
                                        GST_TYPE_FRACTION, 1, 1, nullptr);
    g_object_set(g_windowSize, "caps", caps, nullptr);
    gst_caps_unref(caps);
    // Ask the scaler to negotiate the new size with the next frame.
    GstPad *pad = gst_element_get_static_pad(g_windowSize, "sink");
    gst_pad_push_event(pad, gst_event_new_reconfigure());
    gst_object_unref(pad);
}

class ChildWindowPort final : public VideoWindowPort
{
public:
    PlexoResult hostClientSize(int *width, int *height) override
    {
        std::lock_guard lock(graphMutex());
        return windowSize(Window(g_host), width, height) ? PLEXO_S_OK : PLEXO_E_FAIL;
    }
    PlexoResult setWindowPosition(int left, int top, int width, int height) override
    {
        std::lock_guard lock(graphMutex());
        if (!g_videoWindow || width <= 0 || height <= 0)
            return PLEXO_E_FAIL;
        XMoveResizeWindow(g_display, g_videoWindow, left, top, unsigned(width), unsigned(height));
        XSync(g_display, False);
        scaleTo(width, height);
        // The sink learns the window's new size when told to redraw.
        if (g_windowSink)
            gst_video_overlay_expose(GST_VIDEO_OVERLAY(g_windowSink));
        return PLEXO_S_OK;
    }
};
ChildWindowPort g_port;

} // namespace

GstElement *createCountingRenderer(const char *name)
{
    GstElement *sink = gst_element_factory_make("fakesink", name);
    if (sink)
        g_object_set(sink, "sync", FALSE, "enable-last-sample", FALSE, "qos", FALSE, nullptr);
    return sink;
}

bool useWindowRenderer(PlexoWindowId host)
{
    int width, height;
    if (!host || !g_pGraph || !windowSize(Window(host), &width, &height))
        return false;
    GstElement *scale = gst_element_factory_make("videoscale", nullptr);
    GstElement *size = gst_element_factory_make("capsfilter", nullptr);
    GstElement *sink = gst_element_factory_make("ximagesink", nullptr);
    if (!scale || !size || !sink) {
        for (GstElement *e : {scale, size, sink})
            if (e)
                gst_object_unref(gst_object_ref_sink(e));
        return false;
    }
    // Not waiting for a first frame: a hidden window may never get one.
    g_object_set(sink, "sync", FALSE, "async", FALSE, "qos", FALSE, "handle-events", FALSE,
                 nullptr);
    g_object_set(scale, "add-borders", FALSE, nullptr); // the window has the picture's shape
    GstElement *bin = gst_bin_new(g_rendererName.c_str());
    gst_bin_add_many(GST_BIN(bin), scale, size, sink, nullptr);
    gst_element_link_many(scale, size, sink, nullptr);
    GstPad *pad = gst_element_get_static_pad(scale, "sink");
    gst_element_add_pad(bin, gst_ghost_pad_new("sink", pad));
    gst_pad_add_probe(pad, GST_PAD_PROBE_TYPE_BUFFER, dropWhileHidden, nullptr, nullptr);
    gst_object_unref(pad);
    g_windowHidden = false;
    g_hiddenFrames = 0;
    if (g_pVMR) {
        gst_element_set_state(g_pVMR, GST_STATE_NULL);
        gst_bin_remove(GST_BIN(g_pGraph), g_pVMR);
    }
    g_pVMR = bin;
    g_windowSink = sink;
    g_windowSize = size;
    addToGraph(bin);
    return true;
}

void bindVideoWindow(PlexoWindowId host, PlexoWindowId layout, bool logFailures)
{
    unbindVideoWindow();
    if (!g_windowSink) {
        // Without a window sink there is no video window to bind.
        if (logFailures)
            logLine("QueryInterface->IID_IVideoWindow Fail!!!");
        return;
    }
    g_host = host;
    int width = 0, height = 0;
    if (!windowSize(Window(layout ? layout : host), &width, &height)) {
        if (logFailures)
            logLine("g_pVideoWindow SetWindowPosition Fail!!!");
        width = g_currentFormat.width;
        height = g_currentFormat.height;
    }
    g_videoWindow = XCreateSimpleWindow(g_display, Window(host), 0, 0, unsigned(width),
                                        unsigned(height), 0, 0, 0);
    XMapWindow(g_display, g_videoWindow);
    XSync(g_display, False);
    gst_video_overlay_set_window_handle(GST_VIDEO_OVERLAY(g_windowSink), guintptr(g_videoWindow));
    scaleTo(width, height);
    g_pVideoWindow = &g_port;
}

void unbindVideoWindow()
{
    g_pVideoWindow = nullptr;
    if (g_videoWindow && g_display) {
        XDestroyWindow(g_display, g_videoWindow);
        XSync(g_display, False);
    }
    g_videoWindow = 0;
    g_host = 0;
}

void forgetRenderer()
{
    g_windowSink = nullptr;
    g_windowSize = nullptr;
}

uint64_t renderedFrames()
{
    GstElement *sink = g_windowSink ? g_windowSink : g_pVMR;
    if (!sink)
        return 0;
    GstStructure *stats = nullptr;
    g_object_get(sink, "stats", &stats, nullptr);
    guint64 rendered = 0;
    if (stats) {
        gst_structure_get_uint64(stats, "rendered", &rendered);
        gst_structure_free(stats);
    }
    return rendered + (g_windowSink ? g_hiddenFrames.load() : 0);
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
    if (!g_videoWindow)
        return;
    g_windowHidden = !visible;
    if (visible)
        XMapWindow(g_display, g_videoWindow);
    else
        XUnmapWindow(g_display, g_videoWindow);
    XSync(g_display, False);
    if (visible && g_windowSink)
        gst_video_overlay_expose(GST_VIDEO_OVERLAY(g_windowSink));
}

PlexoResult placeVideoFullWindow()
{
    int width, height;
    if (!windowSize(Window(g_host), &width, &height))
        return PLEXO_E_FAIL;
    return g_port.setWindowPosition(0, 0, width, height);
}

} // namespace plexo
