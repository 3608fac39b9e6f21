// SPDX-License-Identifier: GPL-2.0-or-later
// Camera JPEG frames decoded on demand: decoded only when read, the right way up,
// once per reader, and never for a frame replaced before anyone read it.
#include "graph/frame_store.h"
#include "graph/grabber.h"
#include "graph/jpeg_decoder.h"
#include "graph/lazy_jpeg.h"
#include "graph/tap_stats.h"
#include "graph/zoom_bin.h"

#include <gst/app/gstappsrc.h>
#include <gst/gst.h>
#include <gtest/gtest.h>
#include <turbojpeg.h>

#include <cstdlib>
#include <cstring>
#include <thread>
#include <vector>

using namespace kestrix::capture;

namespace {
constexpr int kWidth = 64, kHeight = 32;

struct Colour {
    uint8_t b, g, r;
};

// A frame whose top half is `top` and bottom half `bottom`, as camera JPEG.
std::vector<uint8_t> jpegOf(Colour top, Colour bottom)
{
    std::vector<uint8_t> pixels(size_t(kWidth) * kHeight * 4);
    for (int y = 0; y < kHeight; ++y)
        for (int x = 0; x < kWidth; ++x) {
            const Colour c = y < kHeight / 2 ? top : bottom;
            uint8_t *p = &pixels[(size_t(y) * kWidth + x) * 4];
            p[0] = c.b, p[1] = c.g, p[2] = c.r, p[3] = 255;
        }
    tjhandle encoder = tjInitCompress();
    unsigned char *jpeg = nullptr;
    unsigned long size = 0;
    tjCompress2(encoder, pixels.data(), kWidth, kWidth * 4, kHeight, TJPF_BGRX, &jpeg, &size,
                TJSAMP_422, 95, 0);
    std::vector<uint8_t> bytes(jpeg, jpeg + size);
    tjFree(jpeg);
    tjDestroy(encoder);
    return bytes;
}

bool near(const uint8_t *pixel, Colour c)
{
    return std::abs(pixel[0] - c.b) < 12 && std::abs(pixel[1] - c.g) < 12
           && std::abs(pixel[2] - c.r) < 12;
}

const Colour kRed{0, 0, 255}, kBlue{255, 0, 0}, kGreen{0, 255, 0};

uint8_t *rowOf(std::vector<uint8_t> &frame, int row)
{
    return frame.data() + size_t(row) * kWidth * 4;
}

class LazyJpeg : public ::testing::Test
{
protected:
    void SetUp() override
    {
        gst_init(nullptr, nullptr);
        jpeg = jpegOf(kRed, kBlue);
        buffer = newLazyJpegBuffer(jpeg.data(), jpeg.size(), kWidth, kHeight);
        ASSERT_NE(buffer, nullptr);
        decodedBefore = tapStats().decoded;
        copiedBefore = tapStats().copied;
    }
    void TearDown() override { gst_buffer_unref(buffer); }
    uint64_t decoded() const { return tapStats().decoded - decodedBefore; }
    uint64_t copied() const { return tapStats().copied - copiedBefore; }

    std::vector<uint8_t> jpeg;
    GstBuffer *buffer = nullptr;
    uint64_t decodedBefore = 0, copiedBefore = 0;
    std::vector<uint8_t> out = std::vector<uint8_t>(size_t(kWidth) * kHeight * 4);
};
} // namespace

TEST_F(LazyJpeg, ReaderDecodesStraightIntoItsBufferBottomUp)
{
    ASSERT_EQ(writeLazyJpegBottomUp(buffer, out.data()), LazyWrite::Written);
    EXPECT_TRUE(near(rowOf(out, 0), kBlue)) << "first row is the picture's bottom";
    EXPECT_TRUE(near(rowOf(out, kHeight - 1) + 4 * (kWidth - 1), kRed));
    EXPECT_EQ(decoded(), 1u);
    EXPECT_EQ(copied(), 0u);
    // The buffer itself stays undecoded: a second reader decodes again.
    ASSERT_EQ(writeLazyJpegBottomUp(buffer, out.data()), LazyWrite::Written);
    EXPECT_EQ(decoded(), 2u);
}

TEST_F(LazyJpeg, MappedFrameIsDecodedOnceThenCopiedOut)
{
    GstMapInfo map;
    ASSERT_TRUE(gst_buffer_map(buffer, &map, GST_MAP_READ));
    ASSERT_EQ(map.size, out.size());
    EXPECT_TRUE(near(map.data, kRed)) << "mapped rows run top-down";
    EXPECT_TRUE(near(map.data + map.size - 4, kBlue));
    const std::vector<uint8_t> mapped(map.data, map.data + map.size);
    gst_buffer_unmap(buffer, &map);
    ASSERT_TRUE(gst_buffer_map(buffer, &map, GST_MAP_READ));
    gst_buffer_unmap(buffer, &map);
    EXPECT_EQ(decoded(), 1u);

    ASSERT_EQ(writeLazyJpegBottomUp(buffer, out.data()), LazyWrite::Written);
    EXPECT_EQ(decoded(), 1u);
    EXPECT_EQ(copied(), 1u);
    for (int row = 0; row < kHeight; ++row)
        ASSERT_EQ(0, std::memcmp(rowOf(out, row), &mapped[size_t(kHeight - 1 - row) * kWidth * 4],
                                 size_t(kWidth) * 4))
            << "row " << row;
}

TEST_F(LazyJpeg, WritersGetTheirOwnDecodedCopy)
{
    GstBuffer *writable = gst_buffer_make_writable(gst_buffer_ref(buffer));
    GstMapInfo map;
    ASSERT_TRUE(gst_buffer_map(writable, &map, GST_MAP_WRITE));
    EXPECT_TRUE(near(map.data, kRed));
    std::memset(map.data, 0, map.size);
    gst_buffer_unmap(writable, &map);
    gst_buffer_unref(writable);

    ASSERT_EQ(writeLazyJpegBottomUp(buffer, out.data()), LazyWrite::Written);
    EXPECT_TRUE(near(rowOf(out, kHeight - 1), kRed)) << "the shared frame is unchanged";
}

TEST_F(LazyJpeg, TruncatedDataStillGivesAWholePicture)
{
    GstBuffer *cut = newLazyJpegBuffer(jpeg.data(), jpeg.size() / 2, kWidth, kHeight);
    ASSERT_NE(cut, nullptr);
    EXPECT_EQ(writeLazyJpegBottomUp(cut, out.data()), LazyWrite::Written);
    GstMapInfo map;
    EXPECT_TRUE(gst_buffer_map(cut, &map, GST_MAP_READ));
    gst_buffer_unmap(cut, &map);
    gst_buffer_unref(cut);

    GstBuffer *plain = gst_buffer_new_allocate(nullptr, out.size(), nullptr);
    EXPECT_EQ(writeLazyJpegBottomUp(plain, out.data()), LazyWrite::NotLazy);
    gst_buffer_unref(plain);
}

// Readers on several threads and a map on another all see the same picture.
TEST_F(LazyJpeg, ConcurrentReadersAndMapsAgree)
{
    std::vector<std::vector<uint8_t>> results(4, out);
    std::vector<std::thread> threads;
    for (auto &result : results)
        threads.emplace_back([&] {
            for (int i = 0; i < 20; ++i)
                ASSERT_EQ(writeLazyJpegBottomUp(buffer, result.data()), LazyWrite::Written);
        });
    std::thread mapper([&] {
        GstMapInfo map;
        for (int i = 0; i < 20; ++i) {
            ASSERT_TRUE(gst_buffer_map(buffer, &map, GST_MAP_READ));
            gst_buffer_unmap(buffer, &map);
        }
    });
    for (auto &thread : threads)
        thread.join();
    mapper.join();
    for (auto &result : results)
        EXPECT_EQ(result, results.front());
    EXPECT_TRUE(near(rowOf(results.front(), 0), kBlue));
}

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

    std::vector<uint8_t> out(size_t(kWidth) * kHeight * 4);
    ASSERT_EQ(store.takeNewest(out.data()), out.size());
    EXPECT_TRUE(near(out.data() + out.size() - 4, kGreen)) << "the newest frame, top row last";
    EXPECT_EQ(tapStats().decoded - decodedBefore, 1u);

    gst_element_set_state(pipeline, GST_STATE_NULL);
    gst_object_unref(pipeline);
}
