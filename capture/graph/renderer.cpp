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

using kestrix::platform::LogLevel;
using kestrix::platform::logAt;
namespace logcat = kestrix::platform::logcat;

namespace plexo {

namespace {

// Used only under the graph lock, except where VideoWindowState says otherwise.
VideoWindowState &video()
{
    return mediaGraph().video;
}

// While the video window is hidden nothing is decoded, scaled or drawn for a
// window nobody sees; the frames still count as drawn, as they did when they
// were put into the unmapped window.
GstPadProbeReturn dropWhileHidden(GstPad *, GstPadProbeInfo *, gpointer data)
{
    // The probe sits on the scaler's sink pad, ahead of scaling and drawing, so a hidden window
    // costs neither; state points into the graph's VideoWindowState, which lives as long as the
    // graph.
    VideoWindowState *state = static_cast<VideoWindowState *>(data);
    if (!state->hidden.load(std::memory_order_relaxed))
        return GST_PAD_PROBE_OK;
    // renderedFrames adds this count to the sink's own count, so the frame count keeps rising
    // while the window is hidden.
    ++state->hiddenFrames;
    return GST_PAD_PROBE_DROP;
}

// Xlib has one error handler per process; display() installs this one once a display connection
// opens.
int ignoreXErrors(Display *, XErrorEvent *)
{
    return 0; // a vanished window must not end the process
}

// Opens the connection lazily, only when DISPLAY is set, and caches it; a failed open is retried
// on the next call. Null means no display is reachable.
Display *display()
{
    VideoWindowState &state = video();
    if (!state.display && std::getenv("DISPLAY")) {
        state.display = XOpenDisplay(nullptr);
        if (state.display)
            XSetErrorHandler(ignoreXErrors);
    }
    return static_cast<Display *>(state.display);
}

// False without a display, for window 0, or when XGetGeometry fails; the outputs are then left
// untouched. The size is the window's inside area, without its border.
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

// Pins the capsfilter to width by height with square pixels, so the scaler stretches each frame to
// fill the window exactly. Non-positive sizes and a missing filter change nothing.
void scaleTo(int width, int height)
{
    if (!video().sizeFilter || width <= 0 || height <= 0)
        return;
    GstCaps *caps = gst_caps_new_simple("video/x-raw", "width", G_TYPE_INT, width, "height",
                                        G_TYPE_INT, height, "pixel-aspect-ratio",
                                        GST_TYPE_FRACTION, 1, 1, nullptr);
    g_object_set(video().sizeFilter, "caps", caps, nullptr);
    gst_caps_unref(caps);
    // Ask the scaler to negotiate the new size with the next frame.
    GstPad *pad = gst_element_get_static_pad(video().sizeFilter, "sink");
    // Pushing on a sink pad sends the reconfigure event upstream, to the scaler.
    gst_pad_push_event(pad, gst_event_new_reconfigure());
    gst_object_unref(pad);
}

// Each method takes the graph lock itself. bindVideoWindow publishes the single instance through
// graph.videoWindow.
class ChildWindowPort final : public VideoWindowPort
{
public:
    PlexoResult hostClientSize(int *width, int *height) override
    {
        std::lock_guard lock(mediaGraph().mutex);
        return windowSize(Window(video().host), width, height) ? PLEXO_S_OK : PLEXO_E_FAIL;
    }
    PlexoResult setWindowPosition(int left, int top, int width, int height) override
    {
        std::lock_guard lock(mediaGraph().mutex);
        // Fails before bindVideoWindow has created the child window, and again after
        // unbindVideoWindow.
        if (!video().window || width <= 0 || height <= 0)
            return PLEXO_E_FAIL;
        XMoveResizeWindow(display(), video().window, left, top, unsigned(width), unsigned(height));
        // XSync makes the server apply the move before the caps change and the redraw.
        XSync(display(), False);
        scaleTo(width, height);
        // The sink learns the window's new size when told to redraw.
        if (video().sink)
            gst_video_overlay_expose(GST_VIDEO_OVERLAY(video().sink));
        return PLEXO_S_OK;
    }
};
VideoWindowPort &childWindowPort()
{
    // A function-local static, so the pointer kept in graph.videoWindow stays valid for the life
    // of the process.
    static ChildWindowPort port;
    return port;
}

} // namespace

GstElement *createCountingRenderer(const char *name)
{
    // sync off makes the sink count frames as fast as they arrive; enable-last-sample off keeps it
    // from holding a buffer. Null when the factory fails.
    GstElement *sink = gst_element_factory_make("fakesink", name);
    if (sink)
        g_object_set(sink, "sync", FALSE, "enable-last-sample", FALSE, "qos", FALSE, nullptr);
    return sink;
}

bool useWindowRenderer(PlexoWindowId host)
{
    MediaGraph &graph = mediaGraph();
    int width, height;
    // A failed size query also covers a missing display, because windowSize fails without one.
    if (!host || !graph.pipeline || !windowSize(Window(host), &width, &height))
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
    // The bin takes the renderer's name and a ghost pad named "sink", so it can be linked and
    // queried like the counting sink it replaces.
    GstElement *bin = gst_bin_new(graph.rendererName.c_str());
    gst_bin_add_many(GST_BIN(bin), scale, size, sink, nullptr);
    gst_element_link_many(scale, size, sink, nullptr);
    GstPad *pad = gst_element_get_static_pad(scale, "sink");
    gst_element_add_pad(bin, gst_ghost_pad_new("sink", pad));
    gst_pad_add_probe(pad, GST_PAD_PROBE_TYPE_BUFFER, dropWhileHidden, &video(), nullptr);
    gst_object_unref(pad);
    // The hidden state is reset so that counts start from zero for the new renderer.
    video().hidden = false;
    video().hiddenFrames = 0;
    if (graph.renderer) {
        // The old renderer is stopped before it is removed; removing it drops the pipeline's
        // reference to it.
        gst_element_set_state(graph.renderer, GST_STATE_NULL);
        gst_bin_remove(GST_BIN(graph.pipeline), graph.renderer);
    }
    graph.renderer = bin;
    // These pointers are borrowed from the bin, which owns the elements; forgetRenderer clears
    // them without unref.
    video().sink = sink;
    video().sizeFilter = size;
    addToGraph(bin);
    return true;
}

void bindVideoWindow(PlexoWindowId host, PlexoWindowId layout, bool logFailures)
{
    MediaGraph &graph = mediaGraph();
    // Unbinding first means at most one child window exists at a time.
    unbindVideoWindow();
    if (!video().sink) {
        // Without a window sink there is no video window to bind.
        if (logFailures)
            logAt(logcat::Graph, LogLevel::Error, "QueryInterface->IID_IVideoWindow Fail!!!");
        return;
    }
    video().host = host;
    int width = 0, height = 0;
    if (!windowSize(Window(layout ? layout : host), &width, &height)) {
        if (logFailures)
            logAt(logcat::Graph, LogLevel::Error, "g_pVideoWindow SetWindowPosition Fail!!!");
        // If neither window can be measured, the window takes the current stream size instead.
        width = graph.format.width;
        height = graph.format.height;
    }
    video().window = XCreateSimpleWindow(display(), Window(host), 0, 0, unsigned(width),
                                        unsigned(height), 0, 0, 0);
    XMapWindow(display(), video().window);
    XSync(display(), False);
    // Hands the sink our child window, so it draws there instead of in a window of its own.
    gst_video_overlay_set_window_handle(GST_VIDEO_OVERLAY(video().sink), guintptr(video().window));
    scaleTo(width, height);
    graph.videoWindow = &childWindowPort();
}

void unbindVideoWindow()
{
    // The port is withdrawn before the window goes, so it is not used on a destroyed window.
    mediaGraph().videoWindow = nullptr;
    if (video().window && display()) {
        XDestroyWindow(display(), video().window);
        XSync(display(), False);
    }
    video().window = 0;
    video().host = 0;
}

void forgetRenderer()
{
    video().sink = nullptr;
    video().sizeFilter = nullptr;
}

uint64_t renderedFrames()
{
    // The window sink is read directly because its bin has no stats of its own. Without a window
    // sink, the renderer is the counting fakesink.
    GstElement *sink = video().sink ? video().sink : mediaGraph().renderer;
    if (!sink)
        return 0;
    GstStructure *stats = nullptr;
    g_object_get(sink, "stats", &stats, nullptr);
    guint64 rendered = 0;
    if (stats) {
        gst_structure_get_uint64(stats, "rendered", &rendered);
        gst_structure_free(stats);
    }
    // For example, 100 frames drawn plus 20 dropped while hidden report 120.
    return rendered + (video().sink ? video().hiddenFrames.load() : 0);
}

bool rendererVideoSize(int *width, int *height)
{
    MediaGraph &graph = mediaGraph();
    if (!graph.renderer)
        return false;
    GstPad *pad = gst_element_get_static_pad(graph.renderer, "sink");
    // These are the caps negotiated on the ghost pad, ahead of the scaler, so they give the
    // incoming frame size rather than the window's size. They are empty until the first
    // negotiation.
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
    if (!video().window)
        return;
    // The flag is set before unmapping, so the probe starts dropping at once. On showing, expose
    // repaints the last frame.
    video().hidden = !visible;
    if (visible)
        XMapWindow(display(), video().window);
    else
        XUnmapWindow(display(), video().window);
    XSync(display(), False);
    if (visible && video().sink)
        gst_video_overlay_expose(GST_VIDEO_OVERLAY(video().sink));
}

PlexoResult placeVideoFullWindow()
{
    int width, height;
    // Fails while no host is bound, because windowSize rejects window 0.
    if (!windowSize(Window(video().host), &width, &height))
        return PLEXO_E_FAIL;
    return childWindowPort().setWindowPosition(0, 0, width, height);
}

} // namespace plexo
