// SPDX-License-Identifier: GPL-2.0-or-later
// RepairVideoFile on recordings cut short, forged headers, and files it must not touch.
#include "graph/avi_chunks.h"
#include "plexo.h"

#include "../support/bounded_call.h"

#include <gst/gst.h>
#include <gtest/gtest.h>

#include <cstring>
#include <fcntl.h>
#include <fstream>
#include <iterator>
#include <string>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace {

using Bytes = std::vector<uint8_t>;

// Reads the whole file as bytes. A missing or unreadable file gives an empty vector, because the
// stream then yields nothing.
Bytes readFile(const std::string &path)
{
    std::ifstream in(path, std::ios::binary);
    return Bytes(std::istreambuf_iterator<char>(in), {});
}

// Replaces the file's contents. The temporary stream is flushed and closed at the end of the
// statement, so a read right after sees every byte.
void writeFile(const std::string &path, const Bytes &bytes)
{
    std::ofstream(path, std::ios::binary | std::ios::trunc)
        .write(reinterpret_cast<const char *>(bytes.data()), std::streamsize(bytes.size()));
}

// Writes value little-endian over four existing bytes, the way RIFF size fields are stored. The
// caller must keep at + 3 inside the vector.
void put32(Bytes &bytes, size_t at, uint32_t value)
{
    for (int i = 0; i < 4; ++i)
        bytes[at + i] = uint8_t(value >> (8 * i));
}

// Returns the offset of the first occurrence of the four characters anywhere in the file, header
// or frame data alike, or std::string::npos when they are absent.
size_t find(const Bytes &bytes, const char *fourcc)
{
    const std::string text(bytes.begin(), bytes.end());
    return text.find(fourcc);
}

// Parses the file with plexo::walkAvi, feeding it from an in-memory copy, and records a test
// failure when the walk fails.
plexo::AviLayout layoutOf(const std::string &path)
{
    const Bytes bytes = readFile(path);
    plexo::AviLayout layout;
    const plexo::ReadAt read = [&](uint64_t offset, uint8_t *out, size_t count) {
        // Refuses a read that starts past the end or runs past it. The check subtracts instead of
        // adding, so offset plus count cannot wrap.
        if (offset > bytes.size() || bytes.size() - offset < count)
            return false;
        std::copy_n(bytes.begin() + long(offset), count, out);
        return true;
    };
    // This is an EXPECT, not an ASSERT, because an ASSERT cannot be used in a function that
    // returns a value. The caller still gets whatever layout was filled in.
    EXPECT_TRUE(plexo::walkAvi(read, bytes.size(), &layout));
    return layout;
}

class AviRepair : public testing::Test
{
protected:
    // Records one finished reference AVI per process, shared by every test in the suite: 20 JPEG
    // frames of 64x48 at 10 per second, muxed by avimux. The cases below cut it at its idx1 index.
    static void SetUpTestSuite()
    {
        gst_init(nullptr, nullptr);
        whole = testing::TempDir() + "repair-whole-" + std::to_string(getpid()) + ".avi";
        const std::string pipeline = "videotestsrc num-buffers=20 ! video/x-raw,width=64,height=48,"
                                     "framerate=10/1 ! jpegenc ! avimux ! filesink location=\""
                                     + whole + "\"";
        GstElement *p = gst_parse_launch(pipeline.c_str(), nullptr);
        ASSERT_NE(p, nullptr);
        gst_element_set_state(p, GST_STATE_PLAYING);
        GstBus *bus = gst_element_get_bus(p);
        // Waits up to 30 seconds for end of stream or an error. Only end of stream means the muxer
        // finished the file before the pipeline is set to NULL.
        GstMessage *m = gst_bus_timed_pop_filtered(bus, 30 * GST_SECOND,
                                                   GstMessageType(GST_MESSAGE_EOS | GST_MESSAGE_ERROR));
        // A timeout leaves m null, and an error gives another message type. Both fail the suite's
        // set-up.
        ASSERT_TRUE(m && GST_MESSAGE_TYPE(m) == GST_MESSAGE_EOS);
        gst_message_unref(m);
        gst_object_unref(bus);
        gst_element_set_state(p, GST_STATE_NULL);
        gst_object_unref(p);
    }

    // The process id keeps runs of different builds from sharing one case file. Each test writes
    // its own bytes into it and never touches whole.
    void SetUp() override { path = testing::TempDir() + "repair-case-" + std::to_string(getpid()) + ".avi"; }
    void TearDown() override { unlink(path.c_str()); }

    // As a killed recorder leaves it: headers never finished, no index, a torn last frame.
    Bytes killedRecording() const
    {
        Bytes bytes = readFile(whole);
        // Drops the index together with the 100 bytes before it. That tears only the twentieth
        // frame, which is why the repair keeps 19.
        bytes.resize(find(bytes, "idx1") - 100);
        // Zeroes the RIFF size at offset 4, as a recorder that never finished its headers leaves
        // it.
        put32(bytes, 4, 0);
        // The movi list's size field sits four bytes before its type, and it is zeroed too.
        put32(bytes, find(bytes, "movi") - 4, 0);
        return bytes;
    }

    // Set once by SetUpTestSuite and only read after that. Being an inline static, it needs no
    // definition outside the class.
    static inline std::string whole;
    std::string path;
};

TEST_F(AviRepair, KilledRecordingBecomesWholeWithItsCompleteFrames)
{
    writeFile(path, killedRecording());
    EXPECT_EQ(RepairVideoFile(path.c_str()), PLEXO_S_OK);
    const plexo::AviLayout layout = layoutOf(path);
    // The repaired layout is checked against the repaired file's actual length.
    EXPECT_TRUE(plexo::aviIsWhole(layout, readFile(path).size()));
    ASSERT_EQ(layout.streams.size(), 1u);
    EXPECT_EQ(layout.streams[0].chunks, 19u); // the torn twentieth is dropped
    // A second call finds nothing to do and changes nothing.
    const Bytes repaired = readFile(path);
    EXPECT_EQ(RepairVideoFile(path.c_str()), PLEXO_S_OK);
    EXPECT_EQ(readFile(path), repaired);
}

// A header size near 4 GiB wrapped the 32-bit walk back onto itself: it looped for ever.
TEST_F(AviRepair, ForgedHeaderSizeEndsTheWalk)
{
    // Forges each of these header chunks in turn, starting from a fresh cut recording each time so
    // that one forgery never meets another.
    for (const char *chunk : {"avih", "strl", "hdrl", "strh"}) {
        SCOPED_TRACE(chunk);
        Bytes bytes = killedRecording();
        const size_t at = find(bytes, chunk);
        // A list's size sits before its type; a plain chunk's after its id.
        const bool listType = !std::strcmp(chunk, "strl") || !std::strcmp(chunk, "hdrl");
        // 0xFFFFFFF8 plus the 8-byte chunk header is exactly 2^32, so a 32-bit sum of offset,
        // header and size lands back on the same offset.
        put32(bytes, listType ? at - 4 : at + 4, 0xFFFFFFF8);
        writeFile(path, bytes);
        const int result = boundedCall("RepairVideoFile", [p = path] { return RepairVideoFile(p.c_str()); });
        // Either a repair or a refusal passes. The hex output shows any other code.
        EXPECT_TRUE(result == PLEXO_S_OK || result == int(0x8007000D)) << std::hex << result;
    }
}

TEST_F(AviRepair, FilesItMustNotTouchAreRefused)
{
    // A named pipe beside the case file. mkfifo fails if the name is already taken, and that stops
    // the test.
    const std::string fifo = path + ".fifo";
    ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
    const Bytes text = {'n', 'o', 't', ' ', 'a', 'v', 'i', '\n'};
    writeFile(path, text);
    const struct {
        std::string file;
        int expected;
    } cases[] = {
        {path, int(0x8007000D)},   // not an AVI: left as it was
        {fifo, int(0x8007000D)},   // would block on open
        {"/dev/zero", int(0x8007000D)},
        {path + ".missing", int(0x80070002)},
        {"", PLEXO_E_POINTER},
    };
    for (const auto &entry : cases) {
        SCOPED_TRACE(entry.file);
        const int result = boundedCall("RepairVideoFile", [f = entry.file] { return RepairVideoFile(f.c_str()); });
        EXPECT_EQ(result, entry.expected);
    }
    // A null pointer gets the same answer as the empty name.
    EXPECT_EQ(RepairVideoFile(nullptr), PLEXO_E_POINTER);
    // The refused text file must come out byte for byte as it went in.
    EXPECT_EQ(readFile(path), text);
    unlink(fifo.c_str());
}

// A recording still being written (here: held open by another descriptor) is not cut.
TEST_F(AviRepair, FileStillOpenForWritingIsLeftAlone)
{
    const Bytes killed = killedRecording();
    writeFile(path, killed);
    // A second descriptor opened for writing. While it stays open, the call returns 0x80070020 and
    // leaves the bytes as written.
    const int writer = open(path.c_str(), O_WRONLY | O_APPEND);
    ASSERT_GE(writer, 0);
    EXPECT_EQ(RepairVideoFile(path.c_str()), int(0x80070020));
    EXPECT_EQ(readFile(path), killed);
    // Once this descriptor closes, the same file repairs normally. That ties the refusal to the
    // open writer alone.
    close(writer);
    EXPECT_EQ(RepairVideoFile(path.c_str()), PLEXO_S_OK);
}

} // namespace
