// SPDX-License-Identifier: GPL-2.0-or-later
// GetVideoFileSize and GrabVideoThumbnail on a file whose header lies about its picture size.
#include "plexo.h"

#include <gst/gst.h>
#include <gtest/gtest.h>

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

// 1280x960 JPEG frames under headers that say 640x480.
std::string forgedFile()
{
    gst_init(nullptr, nullptr);
    const std::string path = testing::TempDir() + "forged-size-" + std::to_string(getpid()) + ".avi";
    const std::string description = "videotestsrc num-buffers=3 ! video/x-raw,width=1280,height=960,"
                                    "framerate=10/1 ! jpegenc ! avimux ! filesink location=\""
                                    + path + "\"";
    GstElement *pipeline = gst_parse_launch(description.c_str(), nullptr);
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
    Bytes bytes{std::istreambuf_iterator<char>(in), {}};
    in.close();
    const size_t avih = find(bytes, "avih") + 8;
    put(bytes, avih + 32, 640, 4);
    put(bytes, avih + 36, 480, 4);
    const size_t strh = find(bytes, "strh") + 8;
    put(bytes, strh + 52, 640, 2); // rcFrame right, bottom
    put(bytes, strh + 54, 480, 2);
    const size_t strf = find(bytes, "strf") + 8;
    put(bytes, strf + 4, 640, 4);
    put(bytes, strf + 8, 480, 4);
    std::ofstream(path, std::ios::binary | std::ios::trunc)
        .write(reinterpret_cast<const char *>(bytes.data()), std::streamsize(bytes.size()));
    return path;
}

// The thumbnail wrote the whole 1280x960 frame into a buffer sized for the answer of
// GetVideoFileSize, which itself changed from run to run (a heap overrun under ASan).
TEST(VideoFiles, ThumbnailNeverWritesMoreThanTheToldSize)
{
    const std::string path = forgedFile();
    int width = 0, height = 0;
    GetVideoFileSize(path.c_str(), &width, &height);
    ASSERT_GT(width, 0);
    ASSERT_GT(height, 0);
    for (int run = 0; run < 4; ++run) {
        int w = 0, h = 0;
        GetVideoFileSize(path.c_str(), &w, &h);
        EXPECT_EQ(w, width);
        EXPECT_EQ(h, height);
    }
    // Exactly the told size, with a guard after it that must stay untouched.
    std::vector<unsigned char> frame(size_t(width) * height * 4 + 64, 0xA5);
    const std::wstring wide(path.begin(), path.end());
    EXPECT_EQ(GrabVideoThumbnail(wide.c_str(), frame.data()), 1);
    for (size_t i = size_t(width) * height * 4; i < frame.size(); ++i)
        ASSERT_EQ(frame[i], 0xA5) << "written past the told size at " << i;
    std::vector<unsigned char> exact(size_t(width) * height * 4);
    EXPECT_EQ(GrabVideoThumbnail(wide.c_str(), exact.data()), 1);
    unlink(path.c_str());
}

} // namespace
