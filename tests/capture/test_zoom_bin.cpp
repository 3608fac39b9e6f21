// SPDX-License-Identifier: GPL-2.0-or-later
// The zoom stage: the crop area changes while frames flow, the output size does not.
#include "graph/zoom_bin.h"

#include <gst/app/gstappsink.h>
#include <gst/gst.h>
#include <gtest/gtest.h>

#include <vector>

namespace {

struct Frame {
    int width = 0, height = 0;
    std::vector<uint8_t> bytes;
};

Frame pull(GstElement *sink)
{
    Frame frame;
    GstSample *sample = gst_app_sink_try_pull_sample(GST_APP_SINK(sink), 5 * GST_SECOND);
    if (!sample)
        return frame;
    const GstStructure *s = gst_caps_get_structure(gst_sample_get_caps(sample), 0);
    gst_structure_get_int(s, "width", &frame.width);
    gst_structure_get_int(s, "height", &frame.height);
    GstMapInfo map;
    gst_buffer_map(gst_sample_get_buffer(sample), &map, GST_MAP_READ);
    frame.bytes.assign(map.data, map.data + map.size);
    gst_buffer_unmap(gst_sample_get_buffer(sample), &map);
    gst_sample_unref(sample);
    return frame;
}

TEST(ZoomBin, AreaChangesWhileRunningAndTheSizeStays)
{
    gst_init(nullptr, nullptr);
    GstElement *pipeline = gst_parse_launch(
        "videotestsrc pattern=smpte is-live=false ! video/x-raw,format=BGRx,width=320,height=240 "
        "! identity name=in ! identity name=out ! appsink name=sink sync=false max-buffers=2",
        nullptr);
    ASSERT_NE(pipeline, nullptr);
    GstElement *zoom = plexo::createZoomBin("MV Zoom");
    ASSERT_NE(zoom, nullptr);
    GstElement *in = gst_bin_get_by_name(GST_BIN(pipeline), "in");
    GstElement *out = gst_bin_get_by_name(GST_BIN(pipeline), "out");
    gst_element_unlink(in, out);
    gst_bin_add(GST_BIN(pipeline), zoom);
    ASSERT_TRUE(gst_element_link_many(in, zoom, out, nullptr));
    GstElement *sink = gst_bin_get_by_name(GST_BIN(pipeline), "sink");
    gst_element_set_state(pipeline, GST_STATE_PLAYING);

    const Frame whole = pull(sink);
    ASSERT_EQ(whole.width, 320);
    ASSERT_EQ(whole.height, 240);

    // The left quarter of the colour bars, enlarged to the full size.
    EXPECT_EQ(plexo::zoomSetArea(zoom, 0, 0, 80, 60), 0);
    Frame zoomed;
    for (int i = 0; i < 10; ++i) // frames already queued still show the old area
        zoomed = pull(sink);
    EXPECT_EQ(zoomed.width, 320);
    EXPECT_EQ(zoomed.height, 240);
    EXPECT_NE(zoomed.bytes, whole.bytes);

    // A user dragging the zoom: the area changes under a running stream again
    // and again, and the stream must never fail its negotiation.
    for (int step = 0; step < 200; ++step) {
        const int width = 40 + (step * 37) % 280;
        ASSERT_EQ(plexo::zoomSetArea(zoom, step % 50, step % 30, width, width * 3 / 4), 0);
        const Frame frame = pull(sink);
        ASSERT_EQ(frame.width, 320) << "step " << step;
        ASSERT_EQ(frame.height, 240) << "step " << step;
    }

    EXPECT_EQ(plexo::zoomSetArea(zoom, 0, 0, 0, 60), -EINVAL);
    EXPECT_EQ(plexo::zoomSetArea(nullptr, 0, 0, 10, 10), -EINVAL);
    EXPECT_EQ(plexo::zoomSetInterpolation(sink, 1), -EINVAL) << "not a zoom bin";

    gst_element_set_state(pipeline, GST_STATE_NULL);
    for (GstElement *e : {in, out, sink})
        gst_object_unref(e);
    gst_object_unref(pipeline);
}

} // namespace
