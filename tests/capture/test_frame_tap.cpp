// SPDX-License-Identifier: GPL-2.0-or-later
// The frame tap in the preview chain: a frame replaced before anyone read it is never decoded.
#include "graph/frame_store.h"
#include "graph/grabber.h"
#include "graph/jpeg_decoder.h"
#include "graph/tap_stats.h"
#include "graph/zoom_bin.h"
#include "jpeg_frames.h"

#include <gst/app/gstappsrc.h>
#include <gst/gst.h>
#include <gtest/gtest.h>

#include <vector>

using namespace plexo;

// The preview chain after the tee: decoder, zoom at full picture, grabber,
// renderer that only counts. Frames pushed before a poll are never decoded
// but the newest, and that one once.
TEST(FrameTap, FramesReplacedBeforeAPollAreNeverDecoded)
{
    gst_init(nullptr, nullptr);
    FrameStore store;
    GstElement *pipeline = gst_pipeline_new(nullptr);
    GstElement *source = gst_element_factory_make("appsrc", nullptr);
    GstElement *decoder = createJpegDecoder("decoder");
    GstElement *zoom = createZoomBin("zoom");
    GstElement *grabber = createGrabber("grabber", store);
    GstElement *sink = gst_element_factory_make("fakesink", nullptr);
    ASSERT_TRUE(source && decoder && zoom && grabber && sink);
    GstCaps *caps = gst_caps_new_simple("image/jpeg", "width", G_TYPE_INT, kWidth, "height",
                                        G_TYPE_INT, kHeight, "framerate", GST_TYPE_FRACTION, 30, 1,
                                        nullptr);
    g_object_set(source, "caps", caps, "format", GST_FORMAT_TIME, nullptr);
    gst_caps_unref(caps);
    g_object_set(sink, "sync", FALSE, nullptr);
    gst_bin_add_many(GST_BIN(pipeline), source, decoder, zoom, grabber, sink, nullptr);
    ASSERT_TRUE(gst_element_link_many(source, decoder, zoom, grabber, sink, nullptr));
    ASSERT_NE(gst_element_set_state(pipeline, GST_STATE_PLAYING), GST_STATE_CHANGE_FAILURE);

    const uint64_t decodedBefore = tapStats().decoded;
    const Colour tops[] = {kRed, kBlue, kRed, kBlue, kGreen};
    for (int i = 0; i < 5; ++i) {
        const std::vector<uint8_t> jpeg = jpegOf(tops[i], kBlue);
        GstBuffer *buffer = gst_buffer_new_memdup(jpeg.data(), jpeg.size());
        GST_BUFFER_PTS(buffer) = i * GST_SECOND / 30;
        ASSERT_EQ(gst_app_src_push_buffer(GST_APP_SRC(source), buffer), GST_FLOW_OK);
    }
    gst_app_src_end_of_stream(GST_APP_SRC(source));
    GstBus *bus = gst_element_get_bus(pipeline);
    GstMessage *end = gst_bus_timed_pop_filtered(bus, 10 * GST_SECOND,
                                                 GstMessageType(GST_MESSAGE_EOS | GST_MESSAGE_ERROR));
    ASSERT_NE(end, nullptr);
    EXPECT_EQ(GST_MESSAGE_TYPE(end), GST_MESSAGE_EOS);
    gst_message_unref(end);
    gst_object_unref(bus);
    EXPECT_EQ(store.frameCount(), 5u);
    EXPECT_EQ(tapStats().decoded - decodedBefore, 0u) << "nothing decodes frames nobody reads";

    // The live view's reader gets the newest frame decoded at half size.
    std::vector<uint8_t> out(size_t(kWidth) * kHeight * 4);
    FrameSize written;
    bool tooLarge = true;
    ASSERT_EQ(store.takeNewestCovering(out.data(), out.size(), {kWidth / 2, kHeight / 2},
                                       &written, &tooLarge),
              out.size() / 4);
    EXPECT_FALSE(tooLarge);
    EXPECT_EQ(written.width, kWidth / 2);
    EXPECT_EQ(written.height, kHeight / 2);
    EXPECT_TRUE(near(out.data() + out.size() / 4 - 4, kGreen)) << "the newest frame, top row last";
    EXPECT_EQ(tapStats().decoded - decodedBefore, 1u);

    // It shares the poller's hand-out, and a still gets the whole frame.
    EXPECT_EQ(store.takeNewest(out.data()), 0u);
    ASSERT_EQ(store.copyNewest(out.data()), out.size());
    EXPECT_TRUE(near(out.data() + out.size() - 4, kGreen));
    EXPECT_TRUE(near(out.data(), kBlue));
    EXPECT_EQ(tapStats().decoded - decodedBefore, 2u);

    gst_element_set_state(pipeline, GST_STATE_NULL);
    gst_object_unref(pipeline);
}
