// SPDX-License-Identifier: GPL-2.0-or-later
// videocrop ! videoscale ! capsfilter, the output size pinned to the input's.
#include "zoom_bin.h"

#include "platform/handover.h"

#include <gst/gst.h>

#include <algorithm>
#include <initializer_list>
#include <cerrno>
#include <mutex>

using kestrix::platform::HandedOverUse;
using kestrix::platform::handOver;
using kestrix::platform::takeOver;

namespace plexo {

namespace {

// Shared by the caller's thread, which writes it through zoomSetArea, and the streaming thread,
// which uses it in the probes. Every field is touched only under mutex.
struct ZoomState {
    std::mutex mutex;
    int inWidth = 0, inHeight = 0;                  // from the input caps
    int left = 0, top = 0, width = 0, height = 0;   // requested area, 0 x 0 = whole picture
    bool areaChanged = false;                       // not yet given to videocrop
};

// The bin's data key for its ZoomState. Any element lacking it makes stateOf return null, and the
// setters reject it.
const char kStateKey[] = "kestrix-zoom-state";

ZoomState *stateOf(GstElement *zoom)
{
    return zoom ? static_cast<ZoomState *>(g_object_get_data(G_OBJECT(zoom), kStateKey)) : nullptr;
}

GstElement *child(GstElement *zoom, const char *name)
{
    return gst_bin_get_by_name(GST_BIN(zoom), name); // new reference
}

// Pushes the requested area into videocrop, clamped to the known input size.
// Only ever called on the streaming thread, between buffers: videocrop set from
// another thread can meet a half-done renegotiation and fail the stream.
void applyCrop(GstElement *zoom, ZoomState &s)
{
    // The edges are computed under the lock, but videocrop is set only after the lock is released.
    int left, top, right, bottom;
    {
        std::lock_guard lock(s.mutex);
        // The flag is cleared even before any size is known. The area is still applied later,
        // because onSinkEvent calls applyCrop on every caps event that carries a size.
        s.areaChanged = false;
        if (s.inWidth <= 0 || s.inHeight <= 0)
            return;
        // Take a 640x480 input and a request of left 600, top -10, 100x800. That gives width 100
        // and height 480, left clamped to [0,540] = 540, top clamped to [0,0] = 0, and right =
        // bottom = 0.
        const int width = s.width > 0 ? std::min(s.width, s.inWidth) : s.inWidth;
        const int height = s.height > 0 ? std::min(s.height, s.inHeight) : s.inHeight;
        left = std::clamp(s.left, 0, s.inWidth - width);
        top = std::clamp(s.top, 0, s.inHeight - height);
        right = s.inWidth - width - left;
        bottom = s.inHeight - height - top;
    }
    GstElement *crop = child(zoom, "crop");
    g_object_set(crop, "left", left, "right", right, "top", top, "bottom", bottom, nullptr);
    gst_object_unref(crop);
}

// On new input caps pin the output to the same size.
GstPadProbeReturn onSinkEvent(GstPad *, GstPadProbeInfo *info, gpointer data)
{
    // Events other than caps pass through untouched.
    GstEvent *event = GST_PAD_PROBE_INFO_EVENT(info);
    if (GST_EVENT_TYPE(event) != GST_EVENT_CAPS)
        return GST_PAD_PROBE_OK;
    GstElement *zoom = static_cast<GstElement *>(data);
    GstCaps *caps = nullptr;
    gst_event_parse_caps(event, &caps);
    const GstStructure *st = gst_caps_get_structure(caps, 0);
    int width = 0, height = 0;
    // Caps without a width and height leave the state and the size filter as they were.
    if (!gst_structure_get_int(st, "width", &width) || !gst_structure_get_int(st, "height", &height))
        return GST_PAD_PROBE_OK;
    // Not null-checked: createZoomBin attaches the state before it installs these probes.
    ZoomState &s = *stateOf(zoom);
    const HandedOverUse use(&s);
    {
        std::lock_guard lock(s.mutex);
        s.inWidth = width;
        s.inHeight = height;
    }
    // The output is pinned to the input size with square pixels, so videoscale enlarges the crop
    // back to full frame. A 320x240 crop of 640x480 is scaled by 2.
    GstCaps *out = gst_caps_new_simple("video/x-raw", "width", G_TYPE_INT, width, "height",
                                       G_TYPE_INT, height, "pixel-aspect-ratio", GST_TYPE_FRACTION,
                                       1, 1, nullptr);
    GstElement *filter = child(zoom, "size");
    g_object_set(filter, "caps", out, nullptr);
    gst_object_unref(filter);
    gst_caps_unref(out);
    // A new input size changes the clamping, so the crop is recomputed at once.
    applyCrop(zoom, s);
    return GST_PAD_PROBE_OK;
}

// A new area takes effect with the next frame.
GstPadProbeReturn onSinkBuffer(GstPad *, GstPadProbeInfo *, gpointer data)
{
    GstElement *zoom = static_cast<GstElement *>(data);
    ZoomState &s = *stateOf(zoom);
    const HandedOverUse use(&s);
    bool changed;
    {
        std::lock_guard lock(s.mutex);
        // Only the flag is read here. applyCrop takes the lock again and reads the latest area.
        changed = s.areaChanged;
    }
    if (changed)
        applyCrop(zoom, s);
    return GST_PAD_PROBE_OK;
}

} // namespace

GstElement *createZoomBin(const char *name)
{
    // child() later finds these elements by the fixed names "crop", "scale" and "size".
    GstElement *crop = gst_element_factory_make("videocrop", "crop");
    GstElement *scale = gst_element_factory_make("videoscale", "scale");
    GstElement *filter = gst_element_factory_make("capsfilter", "size");
    if (!crop || !scale || !filter) {
        // Elements never added to a bin are still floating. ref_sink followed by unref frees them.
        for (GstElement *e : {crop, scale, filter})
            if (e)
                gst_object_unref(gst_object_ref_sink(e));
        return nullptr;
    }
    GstElement *bin = gst_bin_new(name);
    gst_bin_add_many(GST_BIN(bin), crop, scale, filter, nullptr);
    gst_element_link_many(crop, scale, filter, nullptr);
    g_object_set(scale, "method", 1, nullptr); // bilinear

    GstPad *cropSink = gst_element_get_static_pad(crop, "sink");
    GstPad *filterSrc = gst_element_get_static_pad(filter, "src");
    // The probes go on this ghost sink pad, so they run on the streaming thread.
    GstPad *sink = gst_ghost_pad_new("sink", cropSink);
    gst_element_add_pad(bin, sink);
    gst_element_add_pad(bin, gst_ghost_pad_new("src", filterSrc));
    gst_object_unref(cropSink);
    gst_object_unref(filterSrc);

    auto *state = new ZoomState;
    handOver(state); // to the streaming thread, through the bin's data list
    // The destroy notify takes the state back and deletes it when the bin drops its data.
    g_object_set_data_full(G_OBJECT(bin), kStateKey, state, [](gpointer p) {
        takeOver(p);
        delete static_cast<ZoomState *>(p);
    });
    gst_pad_add_probe(sink, GST_PAD_PROBE_TYPE_EVENT_DOWNSTREAM, onSinkEvent, bin, nullptr);
    gst_pad_add_probe(sink, GstPadProbeType(GST_PAD_PROBE_TYPE_BUFFER | GST_PAD_PROBE_TYPE_BUFFER_LIST),
                      onSinkBuffer, bin, nullptr);
    return bin;
}

int zoomSetArea(GstElement *zoom, int left, int top, int width, int height)
{
    ZoomState *s = stateOf(zoom);
    // Left and top are not checked here; applyCrop clamps them later.
    if (!s || width <= 0 || height <= 0)
        return -EINVAL;
    {
        std::lock_guard lock(s->mutex);
        s->left = left;
        s->top = top;
        s->width = width;
        s->height = height;
        // Only recorded here. onSinkBuffer applies it before the next frame.
        s->areaChanged = true;
    }
    return 0;
}

int zoomSetInterpolation(GstElement *zoom, int smooth)
{
    if (!stateOf(zoom))
        return -EINVAL;
    GstElement *scale = child(zoom, "scale");
    // Unlike the crop, this is set directly from the calling thread.
    g_object_set(scale, "method", smooth ? 1 : 0, nullptr);
    gst_object_unref(scale);
    return 0;
}

} // namespace plexo
