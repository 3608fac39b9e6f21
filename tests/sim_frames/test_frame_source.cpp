// SPDX-License-Identifier: GPL-2.0-or-later
// The simulated camera's source: decodable frames that change, and the picture state it follows.
#include "frame_source.h"
#include "jpeg_splicer.h"
#include "picture_state.h"

#include <gst/app/gstappsink.h>
#include <gst/gst.h>
#include <gtest/gtest.h>
#include <turbojpeg.h>

#include <string>
#include <vector>

namespace {

using kestrix::platform::VideoFormat;
namespace sim = kestrix::platform::sim;

// Decoded BGRx pixels of a JPEG, empty when it does not decode.
std::vector<uint8_t> decode(const uint8_t *jpeg, size_t size, int *width, int *height)
{
    tjhandle handle = tjInitDecompress();
    int subsampling, colorspace;
    std::vector<uint8_t> pixels;
    if (tjDecompressHeader3(handle, jpeg, size, width, height, &subsampling, &colorspace) == 0) {
        pixels.resize(size_t(*width) * *height * 4);
        if (tjDecompress2(handle, jpeg, size, pixels.data(), *width, 0, *height, TJPF_BGRX, 0))
            pixels.clear();
    }
    tjDestroy(handle);
    return pixels;
}

class FrameSource : public testing::Test
{
protected:
    static void SetUpTestSuite() { gst_init(nullptr, nullptr); }

    // Runs the source for one device id and returns up to `count` frames.
    std::vector<std::vector<uint8_t>> frames(const std::string &device, const VideoFormat &format,
                                             int count)
    {
        GstElement *pipeline = gst_pipeline_new(nullptr);
        GstElement *source = sim::createFrameSource(device, format);
        GstElement *sink = gst_element_factory_make("appsink", nullptr);
        g_object_set(sink, "sync", FALSE, nullptr);
        gst_bin_add_many(GST_BIN(pipeline), source, sink, nullptr);
        gst_element_link(source, sink);
        gst_element_set_state(pipeline, GST_STATE_PLAYING);
        std::vector<std::vector<uint8_t>> result;
        for (int i = 0; i < count; ++i) {
            GstSample *sample = gst_app_sink_try_pull_sample(GST_APP_SINK(sink), GST_SECOND / 2);
            if (!sample)
                break;
            GstMapInfo map;
            GstBuffer *buffer = gst_sample_get_buffer(sample);
            gst_buffer_map(buffer, &map, GST_MAP_READ);
            result.emplace_back(map.data, map.data + map.size);
            gst_buffer_unmap(buffer, &map);
            gst_sample_unref(sample);
        }
        gst_element_set_state(pipeline, GST_STATE_NULL);
        gst_object_unref(pipeline);
        return result;
    }
};

TEST_F(FrameSource, MjpegFramesDecodeAtTheirSizeAndChange)
{
    for (const VideoFormat &format :
         {VideoFormat{"MJPG", 640, 480, {30}}, VideoFormat{"MJPG", 1920, 1080, {30}}}) {
        const auto got = frames("decode-test", format, 3);
        ASSERT_EQ(got.size(), 3u);
        int width = 0, height = 0;
        const auto first = decode(got[0].data(), got[0].size(), &width, &height);
        ASSERT_FALSE(first.empty()) << format.width;
        EXPECT_EQ(width, format.width);
        EXPECT_EQ(height, format.height);
        const auto third = decode(got[2].data(), got[2].size(), &width, &height);
        ASSERT_FALSE(third.empty());
        EXPECT_NE(first, third) << "the counter band moves from frame to frame";
        // Only the band changes: the page below it is the same picture.
        const size_t band = size_t(format.width) * 4 * 64;
        EXPECT_TRUE(std::equal(first.begin() + band, first.end(), third.begin() + band));
    }
}

TEST_F(FrameSource, Yuy2FramesHaveTheirSize)
{
    const auto got = frames("yuy2-test", {"YUY2", 320, 240, {30}}, 2);
    ASSERT_EQ(got.size(), 2u);
    EXPECT_EQ(got[0].size(), 320u * 240 * 2);
    EXPECT_NE(got[0], got[1]);
}

TEST_F(FrameSource, PoweredOffCameraDeliversNothing)
{
    sim::PictureState off;
    off.powered = false;
    sim::setPictureState("off-test", off);
    EXPECT_TRUE(frames("off-test", {"MJPG", 640, 480, {30}}, 1).empty());
}

TEST_F(FrameSource, TurningThePageChangesThePicture)
{
    const VideoFormat format{"MJPG", 640, 480, {30}};
    int w, h;
    const auto upright = frames("turn-test", format, 1).at(0);
    sim::PictureState turned;
    turned.rotation = 180;
    sim::setPictureState("turn-test", turned);
    const auto rotated = frames("turn-test", format, 1).at(0);
    const auto a = decode(upright.data(), upright.size(), &w, &h);
    const auto b = decode(rotated.data(), rotated.size(), &w, &h);
    ASSERT_FALSE(a.empty());
    ASSERT_FALSE(b.empty());
    EXPECT_NE(a, b);
}

TEST_F(FrameSource, UnknownFormatsAreRefused)
{
    EXPECT_EQ(sim::createFrameSource("x", {"H264", 640, 480, {30}}), nullptr);
    EXPECT_EQ(sim::createFrameSource("x", {"MJPG", 0, 0, {30}}), nullptr);
}

} // namespace
