// SPDX-License-Identifier: GPL-2.0-or-later
// Camera JPEG frames decoded on demand: decoded only when read, the right way up,
// once per reader, alike on every thread.
#include "graph/lazy_jpeg.h"
#include "graph/tap_stats.h"
#include "jpeg_frames.h"

#include <gst/gst.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <thread>
#include <vector>

using namespace plexo;

namespace {
// Row r starts r * kWidth * 4 bytes into a full-size frame of 4-byte pixels. The size_t cast makes
// the product be computed in size_t rather than int.
uint8_t *rowOf(std::vector<uint8_t> &frame, int row)
{
    return frame.data() + size_t(row) * kWidth * 4;
}

// Each test gets a fresh lazy buffer over one JPEG whose top is red and bottom blue, as the mapped
// and bottom-up reads below confirm. The tap counters keep running across the whole process, so
// the fixture records them and decoded() and copied() report only this test's work.
class LazyJpeg : public ::testing::Test
{
protected:
    void SetUp() override
    {
        gst_init(nullptr, nullptr);
        jpeg = jpegOf(kRed, kBlue);
        GstBuffer *camera = gst_buffer_new_memdup(jpeg.data(), jpeg.size());
        buffer = newLazyJpegBuffer(camera, kWidth, kHeight);
        // The lazy buffer holds on to the camera data itself, as the last test's reference counts
        // show, so the fixture can drop its own reference at once.
        gst_buffer_unref(camera);
        ASSERT_NE(buffer, nullptr);
        // The baseline is taken after the lazy buffer exists, so making it never counts as a
        // decode in any test.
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
    // The first read of an undecoded buffer decodes straight into out with the rows reversed, so
    // nothing is copied. Row 0 holds the picture's blue bottom, and the end of the last row holds
    // its red top.
    ASSERT_EQ(writeLazyJpegBottomUp(buffer, out.data()), LazyWrite::Written);
    EXPECT_TRUE(near(rowOf(out, 0), kBlue)) << "first row is the picture's bottom";
    EXPECT_TRUE(near(rowOf(out, kHeight - 1) + 4 * (kWidth - 1), kRed));
    EXPECT_EQ(decoded(), 1u);
    EXPECT_EQ(copied(), 0u);
    // The buffer itself stays undecoded: a second reader decodes again.
    ASSERT_EQ(writeLazyJpegBottomUp(buffer, out.data()), LazyWrite::Written);
    EXPECT_EQ(decoded(), 2u);
}

// The expected divisor is the largest of 1, 2, 4 and 8 whose rounded-up scaled size still covers
// both minimums. For 1920x1080, 240x135 fits at 8 (240x135) but 241 needs 4 (480x270). A 1921-wide
// frame at 8 rounds up to 241, so 8 still covers. An area the frame cannot cover, and a zero or
// negative minimum, both give 1.
TEST(CoveringDivisor, SmallestDecoderScaleThatStillCoversTheArea)
{
    struct Case {
        int width, height, minWidth, minHeight, divisor;
    };
    const Case cases[] = {
        {1920, 1080, 800, 450, 2},  {2048, 1536, 800, 600, 2}, {1920, 1080, 960, 540, 2},
        {1920, 1080, 961, 540, 1},  {1920, 1080, 240, 135, 8}, {1920, 1080, 241, 135, 4},
        {1921, 1080, 241, 135, 8},  // sizes round up
        {640, 480, 1600, 1200, 1},  {640, 480, 0, 0, 1},        {640, 480, 80, -1, 1},
    };
    for (const Case &c : cases)
        EXPECT_EQ(coveringDivisor(c.width, c.height, c.minWidth, c.minHeight), c.divisor)
            << c.width << "x" << c.height << " into " << c.minWidth << "x" << c.minHeight;
}

TEST_F(LazyJpeg, ViewReaderDecodesStraightToTheCoveringSize)
{
    int width = 0, height = 0;
    // With a quarter-size minimum, the divisor is 4, and the reported size is exactly a quarter.
    // The pixels are packed as width * height * 4 bytes, bottom row first.
    ASSERT_EQ(writeLazyJpegCoveringBottomUp(buffer, out.data(), out.size(), kWidth / 4,
                                            kHeight / 4, &width, &height),
              LazyWrite::Written);
    ASSERT_EQ(width, kWidth / 4);
    ASSERT_EQ(height, kHeight / 4);
    EXPECT_TRUE(near(out.data(), kBlue)) << "first row is the picture's bottom";
    EXPECT_TRUE(near(out.data() + size_t(width) * height * 4 - 4, kRed));
    EXPECT_EQ(decoded(), 1u);

    // Too small a buffer: nothing written, and the size it needed told.
    std::vector<uint8_t> small(size_t(width) * height * 4 - 1, 0xAB);
    // A buffer one byte short fails and leaves every byte unchanged, but width and height are
    // still set to the size it would need. It does not decode either: the count reaches only 2
    // later, one for the first write and one for the map.
    EXPECT_EQ(writeLazyJpegCoveringBottomUp(buffer, small.data(), small.size(), kWidth / 4,
                                            kHeight / 4, &width, &height),
              LazyWrite::Failed);
    EXPECT_EQ(width * height * 4, int(small.size()) + 1);
    EXPECT_EQ(std::count(small.begin(), small.end(), 0xAB), ptrdiff_t(small.size()));

    // Once mapped, the decoded pixels are copied whole rather than decoded again.
    GstMapInfo map;
    // Mapping decodes the frame at full size into the buffer. From then on, the covering writer
    // copies those full-size pixels instead of decoding at the smaller scale, and it reports
    // kWidth x kHeight.
    ASSERT_TRUE(gst_buffer_map(buffer, &map, GST_MAP_READ));
    gst_buffer_unmap(buffer, &map);
    ASSERT_EQ(writeLazyJpegCoveringBottomUp(buffer, out.data(), out.size(), kWidth / 4,
                                            kHeight / 4, &width, &height),
              LazyWrite::Written);
    EXPECT_EQ(width, kWidth);
    EXPECT_EQ(height, kHeight);
    EXPECT_TRUE(near(rowOf(out, kHeight - 1), kRed));
    EXPECT_EQ(decoded(), 2u);
}

TEST_F(LazyJpeg, MappedFrameIsDecodedOnceThenCopiedOut)
{
    GstMapInfo map;
    // A map yields the full frame top-down. A second map reuses the pixels from the first, so the
    // decode count stays at 1. The bottom-up write that follows only copies, and the loop checks
    // that row r equals mapped row kHeight - 1 - r.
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
    // The extra reference leaves the buffer shared, so gst_buffer_make_writable hands back a
    // separate copy. Zeroing that copy's write-mapped pixels must leave the fixture's buffer still
    // decoding to red on top.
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

// Elements copy buffers to change their metadata: the copy must not decode.
TEST_F(LazyJpeg, CopiedBuffersShareTheFrameUndecoded)
{
    // Copying the buffer does not decode. A read through the copy decodes once. The map through
    // the copy then decodes the frame they share, so the later read of the original only copies,
    // and the counts end at 2 decodes and 1 copy.
    GstBuffer *copy = gst_buffer_copy(buffer);
    EXPECT_EQ(decoded(), 0u);
    ASSERT_EQ(writeLazyJpegBottomUp(copy, out.data()), LazyWrite::Written);
    EXPECT_EQ(decoded(), 1u);
    EXPECT_TRUE(near(rowOf(out, 0), kBlue));

    // A map through the copy decodes the shared frame once for both.
    GstMapInfo map;
    ASSERT_TRUE(gst_buffer_map(copy, &map, GST_MAP_READ));
    EXPECT_TRUE(near(map.data, kRed));
    gst_buffer_unmap(copy, &map);
    gst_buffer_unref(copy);
    ASSERT_EQ(writeLazyJpegBottomUp(buffer, out.data()), LazyWrite::Written);
    EXPECT_EQ(decoded(), 2u);
    EXPECT_EQ(copied(), 1u);
}

TEST_F(LazyJpeg, TruncatedDataStillGivesAWholePicture)
{
    // Half of the JPEG data still yields Written and a successful map, so a reader always gets a
    // whole frame. A buffer not made by newLazyJpegBuffer returns NotLazy instead, leaving the
    // caller to handle it another way.
    GstBuffer *half = gst_buffer_new_memdup(jpeg.data(), jpeg.size() / 2);
    GstBuffer *cut = newLazyJpegBuffer(half, kWidth, kHeight);
    gst_buffer_unref(half);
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
    // Four threads each write their own result 20 times while another thread maps and unmaps 20
    // times. All four results must match, and they must be bottom-up.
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


// A camera may send its frame in pieces. When the frame holds the only reference
// to the camera's buffer, reading it must not join the pieces in place: readers
// on other threads use the same buffer at the same time.
TEST_F(LazyJpeg, CameraBufferInPiecesIsReadWithoutChangingIt)
{
    const size_t half = jpeg.size() / 2;
    // The two halves of the JPEG are wrapped as read-only memories. The camera buffer takes over
    // head's reference. The extra reference on tail lets the test see whether tail is still held
    // by anything once the camera buffer is dropped.
    GstMemory *head = gst_memory_new_wrapped(GST_MEMORY_FLAG_READONLY, jpeg.data(), half, 0, half,
                                             nullptr, nullptr);
    GstMemory *tail = gst_memory_new_wrapped(GST_MEMORY_FLAG_READONLY, jpeg.data() + half,
                                             jpeg.size() - half, 0, jpeg.size() - half, nullptr,
                                             nullptr);
    GstBuffer *camera = gst_buffer_new();
    gst_buffer_append_memory(camera, head);
    gst_buffer_append_memory(camera, gst_memory_ref(tail));
    GstBuffer *frame = newLazyJpegBuffer(camera, kWidth, kHeight);
    gst_buffer_unref(camera);
    ASSERT_NE(frame, nullptr);

    ASSERT_EQ(writeLazyJpegBottomUp(frame, out.data()), LazyWrite::Written);
    EXPECT_TRUE(near(rowOf(out, 0), kBlue));
    GstMapInfo map;
    ASSERT_TRUE(gst_buffer_map(frame, &map, GST_MAP_READ));
    EXPECT_TRUE(near(map.data, kRed));
    gst_buffer_unmap(frame, &map);
    // A count of 2 means the frame still holds the camera's buffer with tail in it, as the
    // trailing message words it. If the pieces had been merged in place, the buffer would have let
    // tail go.
    EXPECT_EQ(GST_MINI_OBJECT_REFCOUNT_VALUE(tail), 2) << "the camera's buffer was joined in place";

    gst_buffer_unref(frame);
    // Releasing the frame leaves only the test's own reference.
    EXPECT_EQ(GST_MINI_OBJECT_REFCOUNT_VALUE(tail), 1);
    gst_memory_unref(tail);
}
