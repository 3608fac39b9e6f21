// SPDX-License-Identifier: GPL-2.0-or-later
// GetVideoFileSize and GrabVideoThumbnail on a file whose header lies about its picture size.
#include "plexo.h"

#include <gst/gst.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <iterator>
#include <string>
#include <unistd.h>
#include <vector>

namespace {

using Bytes = std::vector<uint8_t>;

void put(Bytes &bytes, size_t at, uint32_t value, int size)
{
    for (int i = 0; i < size; ++i)
        bytes[at + i] = uint8_t(value >> (8 * i));
}

size_t find(const Bytes &bytes, const char *fourcc)
{
    return std::string(bytes.begin(), bytes.end()).find(fourcc);
}

Bytes run(const std::string &description, const std::string &path)
{
    GstElement *pipeline = gst_parse_launch((description + " ! filesink location=\"" + path + "\"").c_str(),
                                            nullptr);
    gst_element_set_state(pipeline, GST_STATE_PLAYING);
    GstBus *bus = gst_element_get_bus(pipeline);
    GstMessage *done = gst_bus_timed_pop_filtered(bus, 30 * GST_SECOND,
                                                  GstMessageType(GST_MESSAGE_EOS | GST_MESSAGE_ERROR));
    EXPECT_TRUE(done && GST_MESSAGE_TYPE(done) == GST_MESSAGE_EOS);
    if (done)
        gst_message_unref(done);
    gst_object_unref(bus);
    gst_element_set_state(pipeline, GST_STATE_NULL);
    gst_object_unref(pipeline);
    std::ifstream in(path, std::ios::binary);
    return Bytes{std::istreambuf_iterator<char>(in), {}};
}

uint32_t get32(const Bytes &bytes, size_t at)
{
    return uint32_t(bytes[at]) | uint32_t(bytes[at + 1]) << 8 | uint32_t(bytes[at + 2]) << 16
           | uint32_t(bytes[at + 3]) << 24;
}

// A 640x480 recording whose first frame is a 1280x960 picture: the headers and the
// later frames say 640x480, the first decoded picture is twice that.
std::string forgedFile()
{
    gst_init(nullptr, nullptr);
    const std::string path = testing::TempDir() + "forged-size-" + std::to_string(getpid()) + ".avi";
    Bytes avi = run("videotestsrc num-buffers=3 ! video/x-raw,width=640,height=480,framerate=10/1 ! "
                    "jpegenc ! avimux bigfile=false", path);
    const Bytes big = run("videotestsrc num-buffers=1 ! video/x-raw,width=1280,height=960 ! jpegenc",
                          path + ".jpg");
    unlink((path + ".jpg").c_str());
    // Splice the big picture in as the first frame chunk and shift what follows.
    const size_t movi = find(avi, "movi");
    const size_t first = movi + 4;
    const uint32_t oldSize = get32(avi, first + 4);
    const size_t oldLength = 8 + oldSize + (oldSize & 1);
    Bytes chunk(8 + big.size() + (big.size() & 1), 0);
    std::copy(avi.begin() + long(first), avi.begin() + long(first) + 4, chunk.begin());
    put(chunk, 4, uint32_t(big.size()), 4);
    std::copy(big.begin(), big.end(), chunk.begin() + 8);
    const long delta = long(chunk.size()) - long(oldLength);
    avi.erase(avi.begin() + long(first), avi.begin() + long(first + oldLength));
    avi.insert(avi.begin() + long(first), chunk.begin(), chunk.end());
    put(avi, 4, uint32_t(long(get32(avi, 4)) + delta), 4);
    put(avi, movi - 4, uint32_t(long(get32(avi, movi - 4)) + delta), 4);
    const size_t index = find(avi, "idx1");
    const uint32_t entries = get32(avi, index + 4) / 16;
    for (uint32_t k = 0; k < entries; ++k) {
        const size_t entry = index + 8 + 16 * k;
        if (k == 0)
            put(avi, entry + 12, uint32_t(big.size()), 4);
        else
            put(avi, entry + 8, uint32_t(long(get32(avi, entry + 8)) + delta), 4);
    }
    std::ofstream(path, std::ios::binary | std::ios::trunc)
        .write(reinterpret_cast<const char *>(avi.data()), std::streamsize(avi.size()));
    return path;
}

// The thumbnail wrote the whole 1280x960 frame into a buffer sized for the answer of
// GetVideoFileSize, which itself changed from run to run (a heap overrun under ASan).
TEST(VideoFiles, ThumbnailNeverWritesMoreThanTheToldSize)
{
    const std::string path = forgedFile();
    const std::wstring wide(path.begin(), path.end());
    int firstWidth = 0, firstHeight = 0;
    // The old answers changed from call to call: ask often, each time with a buffer of
    // exactly the told size and a guard after it that must stay untouched.
    for (int round = 0; round < 8; ++round) {
        SCOPED_TRACE(round);
        int width = 0, height = 0;
        GetVideoFileSize(path.c_str(), &width, &height);
        ASSERT_GT(width, 0);
        ASSERT_GT(height, 0);
        if (!round) {
            firstWidth = width;
            firstHeight = height;
        }
        EXPECT_EQ(width, firstWidth);
        EXPECT_EQ(height, firstHeight);
        const size_t told = size_t(width) * height * 4;
        std::vector<unsigned char> frame(told + 64, 0xA5);
        EXPECT_EQ(GrabVideoThumbnail(wide.c_str(), frame.data()), 1);
        for (size_t i = told; i < frame.size(); ++i)
            ASSERT_EQ(frame[i], 0xA5) << "written past the told size at " << i;
    }
    unlink(path.c_str());
}

} // namespace
