// SPDX-License-Identifier: GPL-2.0-or-later
// Grabber bin: converts to BGRx and keeps each frame in the frame store.
#include "grabber.h"

#include "frame_store.h"
#include "lazy_jpeg.h"
#include "platform/handover.h"
#include "tap_stats.h"

#include <gst/gst.h>
#include <gst/video/video.h>

#include <memory>
#include <new>

using kestrix::platform::HandedOverUse;
using kestrix::platform::handOver;
using kestrix::platform::takeOver;

namespace plexo {

namespace {

struct GrabberTap {
    FrameStore *store = nullptr;
    // Written by the caps event and read by buffers, both on the streaming thread.
    GstVideoInfo info{};
    bool haveInfo = false;
};

// A frame of the stream held by reference: a camera JPEG frame is decoded
// straight into the reader's buffer, any other frame copied out of its map.
class BufferFrame final : public SharedFrame
{
public:
    BufferFrame(GstBuffer *buffer, const GstVideoInfo &info)
        : m_buffer(gst_buffer_ref(buffer)), m_info(info)
    {
    }
    ~BufferFrame() override { gst_buffer_unref(m_buffer); }
    BufferFrame(const BufferFrame &) = delete;
    BufferFrame &operator=(const BufferFrame &) = delete;

    bool writeBottomUp(uint8_t *dest) const override
    {
        const LazyWrite lazy = writeLazyJpegBottomUp(m_buffer, dest);
        if (lazy != LazyWrite::NotLazy)
            return lazy == LazyWrite::Written;
        return copyMapped(dest);
    }

    // Only camera JPEG comes smaller for free: other frames are written whole.
    bool writeCoveringBottomUp(uint8_t *dest, size_t capacity, FrameSize wanted,
                               FrameSize *written) const override
    {
        const LazyWrite lazy = writeLazyJpegCoveringBottomUp(
            m_buffer, dest, capacity, wanted.width, wanted.height, &written->width, &written->height);
        if (lazy != LazyWrite::NotLazy)
            return lazy == LazyWrite::Written;
        const FrameSize whole{GST_VIDEO_INFO_WIDTH(&m_info), GST_VIDEO_INFO_HEIGHT(&m_info)};
        *written = whole;
        if (size_t(whole.width) * size_t(whole.height) * 4 > capacity)
            return false;
        return copyMapped(dest);
    }

private:
    bool copyMapped(uint8_t *dest) const
    {
        GstVideoFrame frame;
        GstVideoInfo info = m_info;
        if (!gst_video_frame_map(&frame, &info, m_buffer, GST_MAP_READ))
            return false;
        {
            TapTimer timer(tapStats().copied, tapStats().copyNs);
            copyRowsBottomUp(dest, static_cast<const uint8_t *>(GST_VIDEO_FRAME_PLANE_DATA(&frame, 0)),
                             size_t(GST_VIDEO_FRAME_WIDTH(&frame)) * 4,
                             GST_VIDEO_FRAME_PLANE_STRIDE(&frame, 0), GST_VIDEO_FRAME_HEIGHT(&frame));
        }
        gst_video_frame_unmap(&frame);
        return true;
    }

    GstBuffer *m_buffer;
    GstVideoInfo m_info;
};

GstPadProbeReturn onData(GstPad *, GstPadProbeInfo *probe, gpointer data)
{
    auto *tap = static_cast<GrabberTap *>(data);
    const HandedOverUse use(tap);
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
    const HandedOverUse bufferUse(buffer);
    // The store keeps the buffer itself, unmapped: nothing is decoded or
    // copied on the streaming thread, and nothing at all for a frame that a
    // newer one replaces before anyone reads it.
    std::shared_ptr<const SharedFrame> frame;
    try {
        frame = std::make_shared<BufferFrame>(buffer, tap->info);
    } catch (const std::bad_alloc &) {
        return GST_PAD_PROBE_OK;
    }
    const double sampleTime = GST_BUFFER_PTS_IS_VALID(buffer)
                                  ? double(GST_BUFFER_PTS(buffer)) / GST_SECOND
                                  : 0.0;
    tap->store->storeShared(sampleTime, std::move(frame),
                            size_t(GST_VIDEO_INFO_WIDTH(&tap->info)) * 4
                                * size_t(GST_VIDEO_INFO_HEIGHT(&tap->info)));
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
    handOver(tap); // to the streaming thread, through the pad's probe list
    gst_pad_add_probe(src,
                      GstPadProbeType(GST_PAD_PROBE_TYPE_BUFFER
                                      | GST_PAD_PROBE_TYPE_EVENT_DOWNSTREAM),
                      onData, tap, [](gpointer p) {
                          takeOver(p);
                          delete static_cast<GrabberTap *>(p);
                      });
    gst_object_unref(sink);
    gst_object_unref(src);
    return bin;
}

} // namespace plexo
