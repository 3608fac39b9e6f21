// SPDX-License-Identifier: GPL-2.0-or-later
// The simulated camera's source: decodable frames that change, the time code they carry,
// and the picture state it follows.
#include "counter_band.h"
#include "frame_source.h"
#include "jpeg_splicer.h"
#include "page_painter.h"
#include "picture_state.h"

#include <gst/app/gstappsink.h>
#include <gst/gst.h>
#include <gtest/gtest.h>
#include <turbojpeg.h>

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

namespace {

using kestrix::platform::VideoFormat;
namespace sim = kestrix::platform::sim;
using sim::PagePainter;

// Decoded BGRx pixels of a JPEG, empty when it does not decode.
std::vector<uint8_t> decode(const uint8_t *jpeg, size_t size, int *width, int *height)
{
    // The header supplies the size, and the buffer holds 4 bytes per pixel for BGRX. A pitch of 0
    // lets turbojpeg use width times 4. A nonzero return from the decode means failure, so the
    // pixels are cleared. If the header fails, width and height are left unset and the result is
    // empty. The handle is destroyed on every path.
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
    // GStreamer is initialised once for every FrameSource test.
    static void SetUpTestSuite() { gst_init(nullptr, nullptr); }

    // Runs the source for one device id and returns up to `count` frames.
    std::vector<std::vector<uint8_t>> frames(const std::string &device, const VideoFormat &format,
                                             int count)
    {
        // This builds a pipeline with only the source and an appsink.
        GstElement *pipeline = gst_pipeline_new(nullptr);
        GstElement *source = sim::createFrameSource(device, format);
        GstElement *sink = gst_element_factory_make("appsink", nullptr);
        // With sync off, the sink takes frames as soon as they are made instead of pacing them to
        // the 30 fps clock.
        g_object_set(sink, "sync", FALSE, nullptr);
        gst_bin_add_many(GST_BIN(pipeline), source, sink, nullptr);
        gst_element_link(source, sink);
        gst_element_set_state(pipeline, GST_STATE_PLAYING);
        std::vector<std::vector<uint8_t>> result;
        for (int i = 0; i < count; ++i) {
            // Each pull waits up to 500 ms. A timeout ends the loop early, so a silent source
            // gives fewer frames than asked, or none.
            GstSample *sample = gst_app_sink_try_pull_sample(GST_APP_SINK(sink), GST_SECOND / 2);
            if (!sample)
                break;
            GstMapInfo map;
            GstBuffer *buffer = gst_sample_get_buffer(sample);
            gst_buffer_map(buffer, &map, GST_MAP_READ);
            // The bytes are copied out before unmapping, because the sample is released on the
            // next line.
            result.emplace_back(map.data, map.data + map.size);
            gst_buffer_unmap(buffer, &map);
            gst_sample_unref(sample);
        }
        // The pipeline is brought to NULL before the last reference goes, which stops the source
        // before it is freed.
        gst_element_set_state(pipeline, GST_STATE_NULL);
        gst_object_unref(pipeline);
        return result;
    }
};

TEST_F(FrameSource, MjpegFramesDecodeAtTheirSizeAndChange)
{
    for (const VideoFormat &format :
         {VideoFormat{"MJPG", 640, 480, {30}}, VideoFormat{"MJPG", 1920, 1080, {30}}}) {
        // The first and third of three frames are compared, so they are far enough apart for the
        // counter band to have moved.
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
    // YUY2 is 2 bytes per pixel: 320 times 240 times 2 is 153,600 bytes.
    EXPECT_EQ(got[0].size(), 320u * 240 * 2);
    EXPECT_NE(got[0], got[1]);
}

TEST_F(FrameSource, PoweredOffCameraDeliversNothing)
{
    // The off state is registered under its own device id. The source then sends nothing, and
    // frames gives up after one 500 ms wait.
    sim::PictureState off;
    off.powered = false;
    sim::setPictureState("off-test", off);
    EXPECT_TRUE(frames("off-test", {"MJPG", 640, 480, {30}}, 1).empty());
}

TEST_F(FrameSource, TurningThePageChangesThePicture)
{
    const VideoFormat format{"MJPG", 640, 480, {30}};
    int w, h;
    // The upright frame uses the default state for "turn-test". The 180 degree state is set before
    // a second pipeline is built for the same id. at(0) throws if either run delivers no frame.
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

void drawBand(uint8_t *pixels, int width, int bandHeight, uint16_t code)
{
    sim::CounterBand band(width, bandHeight, "MJPG");
    // This shows frame number 7 with the given code, then paints the band into the top rows of the
    // buffer.
    band.show(7, code);
    band.draw(pixels);
}

// The band's rows in reverse order: a frame stored bottom-up, read from its top row.
std::optional<uint16_t> readBottomUp(const uint8_t *band, int width, int bandHeight)
{
    const size_t stride = size_t(width) * 4;
    std::vector<uint8_t> flipped(stride * bandHeight);
    for (int y = 0; y < bandHeight; ++y)
        std::copy_n(band + y * stride, stride, flipped.begin() + (bandHeight - 1 - y) * stride);
    // Starting at the last row with a negative stride makes the reader visit the original first
    // row first. The code must read back unchanged.
    return PagePainter::readTimecode(flipped.data() + (bandHeight - 1) * stride,
                                     -ptrdiff_t(stride), width, bandHeight);
}

TEST(Timecode, SurvivesTheMjpegPathBothWaysUp)
{
    const int width = 1920, height = 1080;
    const int bandHeight = PagePainter::bandHeight(height);
    std::vector<uint8_t> page(size_t(width) * height * 4);
    // The page is drawn and handed to the splicer once; only the band is replaced for each code.
    PagePainter::drawPage(page.data(), width, height, sim::PictureState{}, "timecode");
    sim::JpegSplicer splicer;
    ASSERT_TRUE(splicer.setPage(page.data(), width, height));
    std::vector<uint8_t> band(size_t(width) * bandHeight * 4);
    // The codes include all zeros, all ones and the high bit alone.
    for (const uint16_t code : {0x0000, 0x0001, 0x8000, 0xFFFF, 0x5A5A, 0xA5A5}) {
        drawBand(band.data(), width, bandHeight, code);
        ASSERT_TRUE(splicer.setBand(band.data(), bandHeight));
        std::vector<uint8_t> jpeg(splicer.frameSize());
        splicer.writeFrame(jpeg.data());
        int w = 0, h = 0;
        const auto pixels = decode(jpeg.data(), jpeg.size(), &w, &h);
        ASSERT_FALSE(pixels.empty()) << code;
        EXPECT_EQ(PagePainter::readTimecode(pixels.data(), width * 4, width, bandHeight), code);
        // The same code must read both from top-down rows and, through readBottomUp, from rows
        // stored bottom-up.
        EXPECT_EQ(readBottomUp(pixels.data(), width, bandHeight), code);
        // Frames the live view decodes at a half, a quarter or an eighth of their size.
        for (const int divisor : {2, 4, 8}) {
            // Given a smaller width and height, tjDecompress2 decodes at that scale. At 1/8 a
            // 1920x1080 frame comes out 240x135. readTimecode still gets the full-size width and
            // band height, plus the divisor.
            const int w = width / divisor, h = height / divisor;
            std::vector<uint8_t> small(size_t(w) * h * 4);
            tjhandle decoder = tjInitDecompress();
            ASSERT_EQ(tjDecompress2(decoder, jpeg.data(), jpeg.size(), small.data(), w, w * 4, h,
                                    TJPF_BGRX, TJFLAG_FASTDCT),
                      0);
            tjDestroy(decoder);
            EXPECT_EQ(PagePainter::readTimecode(small.data(), w * 4, width, bandHeight, divisor),
                      code)
                << "at 1/" << divisor;
        }
    }
}

// The band is coded from blocks kept from earlier frames: the frame must be
// the very bytes libjpeg makes of the whole picture, partial last columns too.
TEST(Splicer, FrameEqualsTheWholePictureEncodedAtOnce)
{
    // The lambda sizes a buffer to frameSize and fills it with the spliced frame.
    const auto frameOf = [](sim::JpegSplicer &splicer) {
        std::vector<uint8_t> frame(splicer.frameSize());
        splicer.writeFrame(frame.data());
        return frame;
    };
    // 1000 is not a multiple of 16, so that width ends in a partial block column.
    for (const auto &[width, height] : {std::pair{1920, 1080}, {1000, 240}, {640, 480}}) {
        const int bandHeight = PagePainter::bandHeight(height);
        std::vector<uint8_t> picture(size_t(width) * height * 4);
        PagePainter::drawPage(picture.data(), width, height, sim::PictureState{}, "splice");
        sim::JpegSplicer splicer;
        ASSERT_TRUE(splicer.setPage(picture.data(), width, height)) << width;
        sim::CounterBand band(width, bandHeight, "MJPG");
        for (const uint64_t frameNumber : {123456, 123457}) {
            // The band is drawn into the picture itself, so the encoding of the whole picture
            // includes it.
            band.show(frameNumber, uint16_t(frameNumber));
            band.draw(picture.data());
            const auto whole = sim::JpegSplicer::encode(picture.data(), width, height);
            // The frame must match the whole-picture encoding byte for byte, both when the band is
            // given as pixels and when it is given as the band's coded units.
            ASSERT_TRUE(splicer.setBand(picture.data(), bandHeight));
            EXPECT_EQ(frameOf(splicer), whole) << width;
            const auto &units = band.units(splicer.coder());
            ASSERT_TRUE(splicer.setBandUnits(units.data(), units.size()));
            EXPECT_EQ(frameOf(splicer), whole) << width << " from kept blocks";
        }
    }
}

TEST(Timecode, StripsWithoutACodeAreRejected)
{
    const int width = 1920, bandHeight = PagePainter::bandHeight(1080);
    std::vector<uint8_t> coded(size_t(width) * bandHeight * 4);
    // A genuine code, 0x1234, is drawn first. Flipping every byte turns it into a strip whose
    // guard pair runs black then white.
    drawBand(coded.data(), width, bandHeight, 0x1234);
    std::vector<uint8_t> inverted = coded; // guard pair black then white
    for (uint8_t &byte : inverted)
        byte = uint8_t(~byte);
    const auto flat = [&](uint8_t level) {
        return std::vector<uint8_t>(coded.size(), level);
    };
    const std::pair<const char *, std::vector<uint8_t>> cases[] = {
        {"dark", flat(0x14)}, {"bright", flat(0xF0)}, {"grey", flat(0x80)}, {"inverted", inverted}};
    for (const auto &[name, strip] : cases)
        EXPECT_EQ(PagePainter::readTimecode(strip.data(), width * 4, width, bandHeight),
                  std::nullopt) << name;
    // Narrow frames carry no code at all.
    std::vector<uint8_t> narrow(size_t(800) * 32 * 4);
    // At 800 wide with a 32-row band, not even 0xFFFF is read back.
    drawBand(narrow.data(), 800, 32, 0xFFFF);
    EXPECT_EQ(PagePainter::readTimecode(narrow.data(), 800 * 4, 800, 32), std::nullopt);
}

// Grey BGRx from the luma of YUY2 rows: enough to read the black and white code.
std::vector<uint8_t> lumaAsBgrx(const std::vector<uint8_t> &yuy2, size_t pixels)
{
    // In YUY2 every even byte is the luma of one pixel, so pixel i's grey level is byte 2i. It is
    // copied into all four channels. Only the band rows are converted.
    std::vector<uint8_t> bgrx(pixels * 4);
    for (size_t i = 0; i < pixels; ++i)
        std::fill_n(bgrx.begin() + i * 4, 4, yuy2[i * 2]);
    return bgrx;
}

TEST_F(FrameSource, FramesCarryTheTimeTheyWereMade)
{
    for (const char *fourcc : {"MJPG", "YUY2"}) {
        const VideoFormat format{fourcc, 1920, 1080, {30}};
        const int bandHeight = PagePainter::bandHeight(format.height);
        // The before and after readings bracket the frame. The unsigned 16-bit difference
        // tolerates wrap-around: with before 0xFFFE, code 0x0001 and after 0x0002, the code is 3
        // past before and the span is 4, so the check passes.
        const uint16_t before = PagePainter::timecodeNow();
        const auto got = frames("timecode-test", format, 1);
        const uint16_t after = PagePainter::timecodeNow();
        ASSERT_EQ(got.size(), 1u) << fourcc;
        int w = 0, h = 0;
        const auto pixels = format.fourcc == "MJPG"
                                ? decode(got[0].data(), got[0].size(), &w, &h)
                                : lumaAsBgrx(got[0], size_t(format.width) * bandHeight);
        ASSERT_FALSE(pixels.empty()) << fourcc;
        const auto code = PagePainter::readTimecode(pixels.data(), format.width * 4, format.width,
                                                    bandHeight);
        ASSERT_TRUE(code) << fourcc;
        EXPECT_LE(uint16_t(*code - before), uint16_t(after - before)) << fourcc;
    }
}

TEST_F(FrameSource, UnknownFormatsAreRefused)
{
    // A format the source does not know, and a zero size, both give nullptr instead of an element.
    EXPECT_EQ(sim::createFrameSource("x", {"H264", 640, 480, {30}}), nullptr);
    EXPECT_EQ(sim::createFrameSource("x", {"MJPG", 0, 0, {30}}), nullptr);
}

} // namespace
