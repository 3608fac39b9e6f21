// SPDX-License-Identifier: GPL-2.0-or-later
// Grabber bin: converts to BGRx and copies each frame into the frame store.
#include "grabber.h"

#include "frame_store.h"

#include <gst/gst.h>
#include <gst/video/video.h>

#include <memory>

namespace kestrix::capture {

namespace {

struct GrabberTap {
    FrameStore *store = nullptr;
    // Written by the caps event and read by buffers, both on the streaming thread.
    GstVideoInfo info{};
    bool haveInfo = false;
};

GstPadProbeReturn onData(GstPad *, GstPadProbeInfo *probe, gpointer data)
{
    auto *tap = static_cast<GrabberTap *>(data);
    if (probe->type & GST_PAD_PROBE_TYPE_EVENT_DOWNSTREAM) {
        GstEvent *event = GST_PAD_PROBE_INFO_EVENT(probe);
        if (GST_EVENT_TYPE(event) == GST_EVENT_CAPS) {
            GstCaps *caps = nullptr;
            gst_event_parse_caps(event, &caps);
            tap->haveInfo = gst_video_info_from_caps(&tap->info, caps);
        }
        return GST_PAD_PROBE_OK;
    }
    GstBuffer *buffer = GST_PAD_PROBE_INFO_BUFFER(probe);
    if (!tap->haveInfo || !buffer)
        return GST_PAD_PROBE_OK;
    // The store keeps the mapped buffer itself: no copy on the streaming
    // thread; the reader's copy turns the rows bottom-up.
    auto *frame = new GstVideoFrame;
    if (!gst_video_frame_map(frame, &tap->info, buffer, GST_MAP_READ)) {
        delete frame;
        return GST_PAD_PROBE_OK;
    }
    std::shared_ptr<const void> owner(frame, [](const GstVideoFrame *f) {
        gst_video_frame_unmap(const_cast<GstVideoFrame *>(f));
        delete f;
    });
    const double sampleTime = GST_BUFFER_PTS_IS_VALID(buffer)
                                  ? double(GST_BUFFER_PTS(buffer)) / GST_SECOND
                                  : 0.0;
    const size_t width = GST_VIDEO_FRAME_WIDTH(frame);
    const auto *rows = static_cast<const uint8_t *>(GST_VIDEO_FRAME_PLANE_DATA(frame, 0));
    tap->store->storeShared(sampleTime, std::move(owner), rows, width * 4,
                            GST_VIDEO_FRAME_PLANE_STRIDE(frame, 0), GST_VIDEO_FRAME_HEIGHT(frame));
    return GST_PAD_PROBE_OK;
}

} // namespace

GstElement *createGrabber(const char *name, FrameStore &store)
{
    GstElement *convert = gst_element_factory_make("videoconvert", "grab-convert");
    GstElement *filter = gst_element_factory_make("capsfilter", "grab-format");
    if (!convert || !filter) {
        for (GstElement *e : {convert, filter})
            if (e)
                gst_object_unref(gst_object_ref_sink(e));
        return nullptr;
    }
    GstCaps *caps = gst_caps_from_string("video/x-raw,format=BGRx");
    g_object_set(filter, "caps", caps, nullptr);
    gst_caps_unref(caps);

    GstElement *bin = gst_bin_new(name);
    gst_bin_add_many(GST_BIN(bin), convert, filter, nullptr);
    gst_element_link(convert, filter);
    GstPad *sink = gst_element_get_static_pad(convert, "sink");
    GstPad *src = gst_element_get_static_pad(filter, "src");
    gst_element_add_pad(bin, gst_ghost_pad_new("sink", sink));
    gst_element_add_pad(bin, gst_ghost_pad_new("src", src));

    auto *tap = new GrabberTap;
    tap->store = &store;
    gst_pad_add_probe(src,
                      GstPadProbeType(GST_PAD_PROBE_TYPE_BUFFER
                                      | GST_PAD_PROBE_TYPE_EVENT_DOWNSTREAM),
                      onData, tap, [](gpointer p) { delete static_cast<GrabberTap *>(p); });
    gst_object_unref(sink);
    gst_object_unref(src);
    return bin;
}

} // namespace kestrix::capture
