// SPDX-License-Identifier: GPL-2.0-or-later
// Recording on the simulated cameras: each variant's file as ffprobe sees it, and cut-short files.
#include "recording_fixture.h"

#include "platform/sim.h"

#include <gst/gst.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstring>
#include <vector>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <sys/mount.h>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>

namespace {

using namespace std::chrono_literals;

struct Variant {
    const char *name;
    const char *scenario;
    bool decodeBeforeTee;
    const char *codec;
    const char *audio;
    const char *streams;
};

class RecordingVariants : public Recording, public testing::WithParamInterface<Variant>
{
};

TEST_P(RecordingVariants, FileHasTheStreamsAndTheLength)
{
    const Variant &v = GetParam();
    startPreview(v.scenario, v.decodeBeforeTee);
    ASSERT_EQ(StartCaptureVideo(wide(path).c_str(), v.codec, v.audio), PLEXO_S_OK);
    std::this_thread::sleep_for(2s);
    EXPECT_EQ(OnHandleGraphEvent(), PLEXO_S_OK);
    EXPECT_EQ(StopCaptureVideo(), PLEXO_S_OK);
    const Probe p = probe(path);
    EXPECT_EQ(p.streams, v.streams);
    EXPECT_GT(p.duration, 1.0);
    EXPECT_LT(p.duration, 3.0);
}

INSTANTIATE_TEST_SUITE_P(
    Variants, RecordingVariants,
    testing::Values(
        // The camera's own JPEG frames, as they are.
        Variant{"camera_frames", "heron", false, nullptr, nullptr, "video:mjpeg"},
        // Decoded before the Smart Tee: the file gets raw frames.
        Variant{"decoded", "heron", true, nullptr, nullptr, "video:rawvideo"},
        // A compressor by its friendly name.
        Variant{"compressed", "heron", false, "JPEG image encoder", nullptr, "video:mjpeg"},
        // The stored default names no compressor here: the camera's JPEG frames as they are,
        Variant{"unknown_codec", "heron", false, "Microsoft Video 1", nullptr, "video:mjpeg"},
        // or JPEG encoding where the stream was decoded: never raw video.
        Variant{"default_decoded", "heron", true, "Microsoft Video 1", nullptr, "video:mjpeg"},
        // Sound from the webcam's microphone, uncompressed.
        Variant{"with_sound", "webcam", false, nullptr, "USB HD Webcam Microphone",
                "video:mjpeg,audio:pcm_s16le"}),
    [](const testing::TestParamInfo<Variant> &info) { return std::string(info.param.name); });

TEST_F(Recording, HeldStreamStartsWithStartRecordVideo)
{
    startPreview("heron", false);
    ASSERT_EQ(StartCaptureVideo_UVC(wide(path).c_str(), nullptr, nullptr, 0), PLEXO_S_OK);
    std::this_thread::sleep_for(1500ms); // held: none of this is recorded
    ASSERT_EQ(StartRecordVideo(), PLEXO_S_OK);
    std::this_thread::sleep_for(1s);
    StopCaptureVideo();
    const Probe p = probe(path);
    EXPECT_EQ(p.streams, "video:mjpeg");
    EXPECT_GT(p.duration, 0.8);
    EXPECT_LT(p.duration, 2.6) << "frames from before StartRecordVideo were written";
}

// The file has no start offsets: sound let in before the first frame, or after
// it, would play out of step with the picture for the whole recording.
TEST_F(Recording, SoundStartsWithThePicture)
{
    struct Case {
        const char *name;
        bool held;
    };
    for (const Case &c : {Case{"immediate", false}, Case{"held", true}}) {
        SCOPED_TRACE(c.name);
        startPreview("webcam", false);
        const char *microphone = "USB HD Webcam Microphone";
        const std::wstring file = wide(path);
        ASSERT_EQ(c.held ? StartCaptureVideo_UVC(file.c_str(), nullptr, microphone, 0)
                         : StartCaptureVideo(file.c_str(), nullptr, microphone),
                  PLEXO_S_OK);
        std::this_thread::sleep_for(1s);
        if (c.held) {
            ASSERT_EQ(StartRecordVideo(), PLEXO_S_OK);
        }
        std::this_thread::sleep_for(2s);
        EXPECT_EQ(StopCaptureVideo(), PLEXO_S_OK);
        const double video = streamSeconds(path, "v");
        const double audio = streamSeconds(path, "a");
        EXPECT_GT(video, 1.5);
        EXPECT_NEAR(audio, video, 0.15);
        TearDown(); // the next case starts on a new graph
    }
}

TEST(RecordingCategories, CompressorsAreWhatTheAviFileTakes)
{
    const PlexoGuid videoCompressors = PLEXO_CATEGORY_VIDEO_COMPRESSORS;
    char names[4096] = {};
    ASSERT_EQ(EnumCategoryFilters(&videoCompressors, names, sizeof names), PLEXO_S_OK);
    std::vector<std::string> list;
    for (const char *p = names; *p; p += std::strlen(p) + 1)
        list.push_back(p);
    EXPECT_NE(std::find(list.begin(), list.end(), "JPEG image encoder"), list.end());
    // GStreamer's AVI writer cannot take Microsoft Video 1, so it is not offered.
    EXPECT_EQ(std::find(list.begin(), list.end(), "Microsoft Video 1"), list.end());

    PlexoCategoryInfo table[6];
    int count = 0;
    ASSERT_EQ(GetCategoryInfo(table, &count), PLEXO_S_OK);
    ASSERT_EQ(count, 6);
    EXPECT_STREQ(table[5].name, "Video Compressors");
    const auto *guid = reinterpret_cast<const PlexoGuid *>(uintptr_t(table[5].category));
    ASSERT_NE(guid, nullptr);
    EXPECT_EQ(std::memcmp(guid, &videoCompressors, sizeof videoCompressors), 0);
    // Callers step through the table by the documented row size.
    static_assert(sizeof(PlexoCategoryInfo) == 132);
    EXPECT_STREQ(reinterpret_cast<const char *>(table) + 5 * 132 + 4, "Video Compressors");
}

std::vector<std::string> categoryNames(const PlexoGuid &category)
{
    std::vector<char> names(65536);
    EXPECT_EQ(EnumCategoryFilters(&category, names.data(), int(names.size())), PLEXO_S_OK);
    std::vector<std::string> list;
    for (const char *p = names.data(); *p; p += std::strlen(p) + 1)
        list.push_back(p);
    return list;
}

// "libav ATSC A/52A (AC-3) encoder" came twice, so the second could never be chosen.
TEST(RecordingCategories, NamesInACategoryAreUnique)
{
    for (const PlexoGuid category : {PlexoGuid PLEXO_CATEGORY_VIDEO_COMPRESSORS,
                                     PlexoGuid PLEXO_CATEGORY_AUDIO_COMPRESSORS}) {
        std::vector<std::string> list = categoryNames(category);
        ASSERT_FALSE(list.empty());
        std::sort(list.begin(), list.end());
        EXPECT_EQ(std::adjacent_find(list.begin(), list.end()), list.end())
            << "named twice: " << *std::adjacent_find(list.begin(), list.end());
    }
}

// Installed here but unable to run (no OpenMAX hardware): it stopped the camera.
TEST(RecordingCategories, EncodersThatCannotRunAreNotListed)
{
    GstElementFactory *omx = gst_element_factory_find("avenc_h264_omx");
    if (!omx)
        GTEST_SKIP() << "the OpenMAX encoder is not installed";
    gst_object_unref(omx);
    const auto list = categoryNames(PLEXO_CATEGORY_VIDEO_COMPRESSORS);
    EXPECT_EQ(std::find(list.begin(), list.end(), "libav OpenMAX IL H.264 video encoder encoder"),
              list.end());
}

TEST_F(Recording, StartRecordVideoWithoutRecordingFails)
{
    EXPECT_EQ(StartRecordVideo(), PLEXO_E_FAIL);
}

TEST_F(Recording, UnpluggedCameraLeavesAPlayableFile)
{
    startPreview("heron", false);
    ASSERT_EQ(StartCaptureVideo(wide(path).c_str(), nullptr, nullptr), PLEXO_S_OK);
    std::this_thread::sleep_for(1s);
    auto *simulator = kestrix::platform::sim::simulator();
    ASSERT_NE(simulator, nullptr);
    ASSERT_EQ(simulator->setPlugged(simulator->deviceIds().at(0), false), 0);
    std::this_thread::sleep_for(300ms);
    EXPECT_EQ(OnHandleGraphEvent(), PLEXO_S_OK); // the lost camera ends the event loop
    StopCaptureVideo();
    const Probe p = probe(path);
    EXPECT_EQ(p.streams, "video:mjpeg");
    EXPECT_GT(p.duration, 0.3);
    EXPECT_LT(p.duration, 1.6) << "frames after the camera was unplugged";
}

TEST_F(Recording, ReleasingTheGraphClosesTheFile)
{
    startPreview("heron", false);
    ASSERT_EQ(StartCaptureVideo(wide(path).c_str(), nullptr, nullptr), PLEXO_S_OK);
    std::this_thread::sleep_for(1s);
    // No StopCaptureVideo: tearing the graph down must still finish the file.
    EXPECT_EQ(ReleaseDirectXObject(), PLEXO_S_OK);
    const Probe p = probe(path);
    EXPECT_EQ(p.streams, "video:mjpeg");
    EXPECT_GT(p.duration, 0.3);
}

TEST_F(Recording, RemovedFileIsReported)
{
    startPreview("heron", false);
    ASSERT_EQ(StartCaptureVideo(wide(path).c_str(), nullptr, nullptr), PLEXO_S_OK);
    std::this_thread::sleep_for(300ms);
    ASSERT_EQ(std::remove(path.c_str()), 0);
    EXPECT_EQ(OnHandleGraphEvent(), PlexoResult(0x80070002));
    EXPECT_EQ(OnHandleGraphEvent(), PLEXO_S_OK) << "the recording was closed when reported";
}

TEST_F(Recording, FullDiskIsReportedAndTheFileStaysPlayable)
{
    const std::string mountPoint = testing::TempDir() + "plexo-full-disk";
    mkdir(mountPoint.c_str(), 0700);
    if (mount("tmpfs", mountPoint.c_str(), "tmpfs", 0, "size=1m") != 0)
        GTEST_SKIP() << "mounting a small tmpfs is not allowed here";
    path = mountPoint + "/full.avi";
    startPreview("heron", false);
    ASSERT_EQ(StartCaptureVideo(wide(path).c_str(), nullptr, nullptr), PLEXO_S_OK);
    PlexoResult event = PLEXO_S_OK;
    for (int i = 0; i < 100 && event == PLEXO_S_OK; ++i) {
        std::this_thread::sleep_for(50ms);
        event = OnHandleGraphEvent();
    }
    EXPECT_EQ(event, PlexoResult(0x80070070));
    StopCaptureVideo();
    const Probe p = probe(path);
    EXPECT_EQ(p.streams, "video:mjpeg");
    EXPECT_GT(p.duration, 0.0);
    std::remove(path.c_str());
    umount(mountPoint.c_str());
    rmdir(mountPoint.c_str());
}

} // namespace
