// SPDX-License-Identifier: GPL-2.0-or-later
// Recording abused as a careless caller would: stops after a pause, starts without a
// chain, failing compressors, format changes while running, paths over the limit.
#include "recording_fixture.h"

#include "../support/bounded_call.h"

#include <gst/gst.h>
#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <sys/mount.h>
#include <sys/stat.h>
#include <thread>
#include <vector>

namespace {

using namespace std::chrono_literals;

// An encoder that passes a quick trial and refuses the eleventh frame without a
// word, as a hardware encoder that loses its device does.
struct FailingEncoder {
    GstElement element;
    GstPad *sink;
    GstPad *src;
    int frames;
};
struct FailingEncoderClass {
    GstElementClass parent;
};
G_DEFINE_TYPE(FailingEncoder, failing_encoder, GST_TYPE_ELEMENT)

GstStaticPadTemplate failingSink = GST_STATIC_PAD_TEMPLATE("sink", GST_PAD_SINK, GST_PAD_ALWAYS,
                                                           GST_STATIC_CAPS("video/x-raw"));
GstStaticPadTemplate failingSrc = GST_STATIC_PAD_TEMPLATE("src", GST_PAD_SRC, GST_PAD_ALWAYS,
                                                          GST_STATIC_CAPS("image/jpeg"));

GstFlowReturn failingChain(GstPad *, GstObject *parent, GstBuffer *buffer)
{
    auto *self = reinterpret_cast<FailingEncoder *>(parent);
    if (++self->frames > 10) {
        gst_buffer_unref(buffer);
        return GST_FLOW_NOT_NEGOTIATED;
    }
    return gst_pad_push(self->src, buffer);
}

gboolean failingEvent(GstPad *pad, GstObject *parent, GstEvent *event)
{
    auto *self = reinterpret_cast<FailingEncoder *>(parent);
    if (GST_EVENT_TYPE(event) != GST_EVENT_CAPS)
        return gst_pad_event_default(pad, parent, event);
    GstCaps *caps = nullptr;
    gst_event_parse_caps(event, &caps);
    GstCaps *out = gst_caps_copy(caps);
    gst_structure_set_name(gst_caps_get_structure(out, 0), "image/jpeg");
    gst_structure_remove_fields(gst_caps_get_structure(out, 0), "format", "colorimetry",
                                "chroma-site", "interlace-mode", nullptr);
    gst_event_unref(event);
    const gboolean ok = gst_pad_push_event(self->src, gst_event_new_caps(out));
    gst_caps_unref(out);
    return ok;
}

void failing_encoder_class_init(FailingEncoderClass *klass)
{
    auto *element = GST_ELEMENT_CLASS(klass);
    gst_element_class_add_static_pad_template(element, &failingSink);
    gst_element_class_add_static_pad_template(element, &failingSrc);
    gst_element_class_set_static_metadata(element, "Test encoder failing part-way",
                                          "Codec/Encoder/Video", "fails on frame 11", "tests");
}

void failing_encoder_init(FailingEncoder *self)
{
    self->sink = gst_pad_new_from_static_template(&failingSink, "sink");
    gst_pad_set_chain_function(self->sink, failingChain);
    gst_pad_set_event_function(self->sink, failingEvent);
    gst_element_add_pad(GST_ELEMENT(self), self->sink);
    self->src = gst_pad_new_from_static_template(&failingSrc, "src");
    gst_pad_use_fixed_caps(self->src);
    gst_element_add_pad(GST_ELEMENT(self), self->src);
}

// Registered before anything lists the compressors (the list is built once).
class FailingEncoderInstalled : public testing::Environment
{
public:
    void SetUp() override
    {
        gst_init(nullptr, nullptr);
        ASSERT_TRUE(gst_element_register(nullptr, "failingenc", GST_RANK_NONE,
                                         failing_encoder_get_type()));
    }
};
const auto *const installed = testing::AddGlobalTestEnvironment(new FailingEncoderInstalled);

bool exists(const std::string &path)
{
    struct stat st;
    return stat(path.c_str(), &st) == 0;
}

// True when a new frame reaches the frame store within a few seconds.
bool framesArrive()
{
    int width = 0, height = 0, code = 0;
    GetNativeVideoSize(&width, &height, &code);
    std::vector<unsigned char> frame(size_t(std::max(width, 2048)) * std::max(height, 1536) * 4);
    int got = 0;
    CaptureStillImageToFile2(frame.data(), &got); // the one waiting from before
    for (int tries = 0; tries < 300; ++tries) {
        std::this_thread::sleep_for(20ms);
        CaptureStillImageToFile2(frame.data(), &got);
        if (got)
            return true;
    }
    return false;
}

struct Stop {
    const char *name;
    PlexoResult (*call)();
};

// Every stop after PauseStream hung with the library's lock held, leaving unfinished headers.
TEST_F(Recording, EveryStopAfterAPauseReturnsAndClosesTheFile)
{
    const Stop stops[] = {
        {"StopCaptureVideo", StopCaptureVideo},
        {"StopPreviewVideo", StopPreviewVideo},
        {"ReleaseDirectXObject", ReleaseDirectXObject},
        {"ChangePreviewState(1)", [] { int state = 0; return ChangePreviewState(1, &state); }},
    };
    for (const Stop &stop : stops) {
        SCOPED_TRACE(stop.name);
        startPreview("heron", false);
        ASSERT_EQ(StartCaptureVideo(wide(path).c_str(), nullptr, nullptr), PLEXO_S_OK);
        std::this_thread::sleep_for(1s);
        ASSERT_EQ(PauseStream(), PLEXO_S_OK);
        EXPECT_EQ(boundedCall(stop.name, stop.call), PLEXO_S_OK);
        EXPECT_EQ(boundedCall("StopCaptureVideo", StopCaptureVideo), PLEXO_S_OK);
        const Probe p = probe(path);
        EXPECT_EQ(p.streams, "video:mjpeg");
        EXPECT_GT(p.duration, 0.3);
        TearDown();
    }
}

// The format changed under a running preview left a dead graph behind a 0.
TEST_F(Recording, FormatChangeWhileRunningNeverLeavesADeadGraph)
{
    startPreview("heron", true);
    const PlexoResult changed = SetStreamFormat(1, 100);
    EXPECT_TRUE(framesArrive()) << "SetStreamFormat returned 0x" << std::hex << changed;
    ASSERT_EQ(StartCaptureVideo(wide(path).c_str(), nullptr, nullptr), PLEXO_S_OK);
    std::this_thread::sleep_for(1s);
    StopCaptureVideo();
    EXPECT_GT(probe(path).duration, 0.3);
}

// A compressor that is offered but cannot take 1080p: the start fails, nothing is left
// behind, and the preview goes on.
TEST_F(Recording, CompressorFailingAtStartLeavesThePreviewRunning)
{
    startPreview("heron", true, 5); // MJPG 1920x1080, decoded before the Smart Tee
    EXPECT_NE(StartCaptureVideo(wide(path).c_str(), "libav H.263 / H.263-1996 encoder", nullptr),
              PLEXO_S_OK);
    EXPECT_FALSE(exists(path));
    EXPECT_TRUE(framesArrive());
    EXPECT_EQ(OnHandleGraphEvent(), PLEXO_S_OK) << "the camera's stream failed";
    // The graph still records.
    ASSERT_EQ(StartCaptureVideo(wide(path).c_str(), "JPEG image encoder", nullptr), PLEXO_S_OK);
    std::this_thread::sleep_for(1s);
    StopCaptureVideo();
    EXPECT_GT(probe(path).duration, 0.3);
}

// A branch failing after the start: the event poll reports it, the preview goes on.
TEST_F(Recording, CompressorFailingLaterIsReportedAndThePreviewGoesOn)
{
    startPreview("heron", true);
    ASSERT_EQ(StartCaptureVideo(wide(path).c_str(), "Test encoder failing part-way", nullptr),
              PLEXO_S_OK);
    PlexoResult event = PLEXO_S_OK;
    for (int tries = 0; tries < 100 && event == PLEXO_S_OK; ++tries) {
        std::this_thread::sleep_for(50ms);
        event = OnHandleGraphEvent();
    }
    EXPECT_NE(event, PLEXO_S_OK);
    EXPECT_TRUE(framesArrive());
    EXPECT_EQ(OnHandleGraphEvent(), PLEXO_S_OK) << "the camera's stream failed as well";
}

// Starting without a chain to record from wrote an empty AVI and returned 0.
TEST_F(Recording, StartWithoutAChainIsRefusedAndWritesNothing)
{
    int error = 0;
    kestrix::platform::setBus(kestrix::platform::createBus("sim", "heron", &error));
    ASSERT_EQ(GetDirectXObject(0, 0), PLEXO_S_OK);
    EXPECT_NE(StartCaptureVideo(wide(path).c_str(), nullptr, nullptr), PLEXO_S_OK);
    EXPECT_FALSE(exists(path));
    ReleaseDirectXObject();

    startPreview("heron", false);
    EXPECT_EQ(BreakPinConnection(), PLEXO_S_OK);
    EXPECT_NE(StartCaptureVideo(wide(path).c_str(), nullptr, nullptr), PLEXO_S_OK);
    EXPECT_FALSE(exists(path));
}

// A path over the limit was cut short, so the file landed under another name.
TEST_F(Recording, PathOverTheLimitIsRefused)
{
    startPreview("heron", false);
    const std::string dir = testing::TempDir();
    const std::string longPath = dir + std::string(300 - dir.size() - 4, 'x') + ".avi";
    const std::string cut = longPath.substr(0, 255);
    EXPECT_NE(StartCaptureVideo(wide(longPath).c_str(), nullptr, nullptr), PLEXO_S_OK);
    std::this_thread::sleep_for(300ms);
    StopCaptureVideo();
    EXPECT_FALSE(exists(cut));
    EXPECT_FALSE(exists(longPath));
    std::remove(cut.c_str());
}

} // namespace

namespace {

// A disk already full when the recording starts left an empty .avi behind.
TEST_F(Recording, FullDiskFromTheStartLeavesNoEmptyFile)
{
    const std::string mountPoint = testing::TempDir() + "plexo-full-from-start-" + std::to_string(getpid());
    mkdir(mountPoint.c_str(), 0700);
    if (mount("tmpfs", mountPoint.c_str(), "tmpfs", 0, "size=64k") != 0)
        GTEST_SKIP() << "mounting a small tmpfs is not allowed here";
    const std::string filler = mountPoint + "/filler";
    if (FILE *file = std::fopen(filler.c_str(), "wb")) {
        const std::vector<char> block(4096, 'x');
        while (std::fwrite(block.data(), 1, block.size(), file) == block.size()
               && std::fflush(file) == 0) {
        }
        std::fclose(file);
    }
    path = mountPoint + "/full.avi";
    startPreview("heron", false);
    const PlexoResult started = StartCaptureVideo(wide(path).c_str(), nullptr, nullptr);
    PlexoResult event = PLEXO_S_OK;
    for (int i = 0; started == PLEXO_S_OK && i < 100 && event == PLEXO_S_OK; ++i) {
        std::this_thread::sleep_for(50ms);
        event = OnHandleGraphEvent();
    }
    EXPECT_TRUE(started != PLEXO_S_OK || event == PlexoResult(0x80070070))
        << std::hex << started << " " << event;
    StopCaptureVideo();
    EXPECT_FALSE(exists(path));
    std::remove(filler.c_str());
    umount(mountPoint.c_str());
    rmdir(mountPoint.c_str());
}

} // namespace
