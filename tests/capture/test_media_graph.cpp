// SPDX-License-Identifier: GPL-2.0-or-later
// The media graph on the simulated Heron: formats, preview, frame tap, recording.
#include "graph/stream_formats.h"
#include "plexo.h"
#include "plexo_view.h"

#include <gtest/gtest.h>

#include <tuple>

#include <chrono>
#include <cstdio>
#include <string>
#include <thread>
#include <vector>

// The cases give 10,000,000 / fps, truncated, for 30 and 15 (333333 and 666666). For 100 the
// result is the second argument, 500000, and for 0 it is 0.
TEST(StreamFormats, FrameTimeRule)
{
    struct Case {
        int fps;
        long long expected;
    } cases[] = {{30, 333333}, {15, 666666}, {100, 500000}, {0, 0}};
    for (const Case &c : cases)
        EXPECT_EQ(plexo::frameTimeFor(c.fps, 500000), c.expected) << c.fps;
}

TEST(StreamFormats, ResolutionStrings)
{
    kestrix::platform::VideoFormat f{"MJPG", 1280, 720, {30}};
    // The string is the format's code, a comma, then width x height.
    EXPECT_EQ(plexo::resolutionString(f), "MJPG,1280x720");
    EXPECT_TRUE(plexo::isListedWidth(1280));
    EXPECT_FALSE(plexo::isListedWidth(352));
}

TEST(MediaGraph, NoGraphAnswers)
{
    int w = 0, h = 0, code = 0;
    // Without a graph, the call fails but still fills in 640x480, and the graph-event call reports
    // PLEXO_E_POINTER.
    EXPECT_EQ(GetNativeVideoSize(&w, &h, &code), PLEXO_E_FAIL);
    EXPECT_EQ(w, 640);
    EXPECT_EQ(h, 480);
    EXPECT_EQ(OnHandleGraphEvent(), PLEXO_E_POINTER);
}

namespace {
// Polls the still capture up to 500 times, 10 ms apart (about 5 s), until one call reports a
// frame. The buffer holds width * height pixels of 4 bytes.
bool frameArrives(int width, int height)
{
    std::vector<unsigned char> frame(size_t(width) * height * 4);
    int got = 0;
    for (int i = 0; i < 500 && !got; ++i) {
        CaptureStillImageToFile2(frame.data(), &got);
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    return got == 1;
}
} // namespace

// The rate of the stream that runs, which is not the usual 30 fps at the camera's
// larger raw sizes; nothing without a running stream.
TEST(MediaGraph, StreamFrameRateOfTheRunningStream)
{
    // The outputs start at -1 to show that even a failed call writes 0/1. A null for either output
    // returns PLEXO_E_POINTER instead.
    int num = -1, den = -1;
    EXPECT_EQ(GetStreamFrameRate(&num, &den), PLEXO_E_FAIL) << "no graph";
    EXPECT_EQ(num, 0);
    EXPECT_EQ(den, 1);
    EXPECT_EQ(GetStreamFrameRate(nullptr, &den), PLEXO_E_POINTER);
    EXPECT_EQ(GetStreamFrameRate(&num, nullptr), PLEXO_E_POINTER);

    // Heron: format 0 is MJPG 640x480 at 30 fps, 8 YUY2 800x600 at 10, 11 YUY2 1920x1080 at 5.
    const struct {
        int formatIndex, width, height, fps;
    } cases[] = {{0, 640, 480, 30}, {8, 800, 600, 10}, {11, 1920, 1080, 5}};
    for (const auto &c : cases) {
        ASSERT_EQ(GetDirectXObject(0, 0), PLEXO_S_OK);
        ASSERT_EQ(InitializePreviewVideo_SetStreamFormat_Simple(c.formatIndex, 100, 0, 0), PLEXO_S_OK);
        num = den = -1;
        // The format is set but preview has not started, so the query fails and resets the
        // outputs.
        EXPECT_EQ(GetStreamFrameRate(&num, &den), PLEXO_E_FAIL) << c.formatIndex << " not started";
        EXPECT_EQ(num, 0);
        EXPECT_EQ(den, 1);
        ASSERT_EQ(StartPreviewVideo(), PLEXO_S_OK);
        // Asked at once, before the source may have negotiated, and after a frame.
        ASSERT_EQ(GetStreamFrameRate(&num, &den), PLEXO_S_OK) << c.formatIndex;
        // Asked right after the start, only the ratio num / den has to equal the rate. Once a
        // frame has arrived, the rate is reported as fps/1.
        EXPECT_EQ(num, c.fps * den) << c.formatIndex;
        EXPECT_TRUE(frameArrives(c.width, c.height)) << c.formatIndex;
        ASSERT_EQ(GetStreamFrameRate(&num, &den), PLEXO_S_OK) << c.formatIndex;
        EXPECT_EQ(num, c.fps) << c.formatIndex;
        EXPECT_EQ(den, 1) << c.formatIndex;
        StopPreviewVideo();
        EXPECT_EQ(GetStreamFrameRate(&num, &den), PLEXO_E_FAIL) << c.formatIndex << " stopped";
        // Tearing down in the reverse order of setup leaves no graph, so the next case starts from
        // scratch.
        UninitializePreviewVideo();
        ReleaseDirectXObject();
    }
}

// Every preview chain builds on the camera's MJPEG and on its YUY2 formats and
// delivers frames of the stream's size to the tap.
struct Chain {
    const char *name;
    // Every chain is called with the format index, and the chains with no format of their own
    // ignore it.
    PlexoResult (*build)(int formatIndex);
};

// Each of the six chains runs with each of formats 0 and 7, giving twelve instances.
class PreviewChains : public testing::TestWithParam<std::tuple<Chain, int>>
{
};

TEST_P(PreviewChains, DeliverFrames)
{
    const auto [chain, formatIndex] = GetParam();
    ASSERT_EQ(GetDirectXObject(0, 0), PLEXO_S_OK);
    // The chains without a format of their own run the camera's current one.
    ASSERT_EQ(SetStreamFormat(formatIndex, 100), PLEXO_S_OK);
    ASSERT_EQ(chain.build(formatIndex), PLEXO_S_OK) << chain.name;
    ASSERT_EQ(StartPreviewVideo(), PLEXO_S_OK);
    int w = 0, h = 0, code = 0;
    GetNativeVideoSize(&w, &h, &code);
    // Both formats are 640x480, so every instance expects that native size.
    EXPECT_EQ(w, 640);
    EXPECT_EQ(h, 480);
    std::vector<unsigned char> frame(size_t(w) * h * 4);
    int got = 0;
    for (int i = 0; i < 500 && !got; ++i) {
        CaptureStillImageToFile2(frame.data(), &got);
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    EXPECT_EQ(got, 1) << chain.name;
    StopPreviewVideo();
    UninitializePreviewVideo();
    ReleaseDirectXObject();
}

// The two Advance entries differ only in the third argument: 1 for the zoom chain and 0 for the
// other.
const Chain kChains[] = {
    {"InitializePreviewVideo", [](int) { return InitializePreviewVideo(0, 0); }},
    {"InitializePreviewVideo_Simple", [](int) { return InitializePreviewVideo_Simple(0, 0); }},
    {"InitializePreviewVideo_SetStreamFormat",
     [](int i) { return InitializePreviewVideo_SetStreamFormat(i, 100, 0, 0); }},
    {"InitializePreviewVideo_SetStreamFormat_Simple",
     [](int i) { return InitializePreviewVideo_SetStreamFormat_Simple(i, 100, 0, 0); }},
    {"InitializePreviewVideo_SetStreamFormat_Advance_zoom",
     [](int i) { return InitializePreviewVideo_SetStreamFormat_Advance(i, 100, 1, 0, 0); }},
    {"InitializePreviewVideo_SetStreamFormat_Advance",
     [](int i) { return InitializePreviewVideo_SetStreamFormat_Advance(i, 100, 0, 0, 0); }},
};

// Heron: format 0 is MJPG 640x480, format 7 YUY2 640x480.
INSTANTIATE_TEST_SUITE_P(Chains, PreviewChains,
                         testing::Combine(testing::ValuesIn(kChains), testing::Values(0, 7)));

// The MJPEG-only chains on the camera's MJPEG format.
TEST(MediaGraph, MjpegChainsDeliverFrames)
{
    // The unary plus turns each captureless lambda into a function pointer, so both give the
    // initializer list one element type.
    for (auto build : {+[] { return InitializePreviewVideo_MJPG(0, 0); },
                       +[] { return InitializePreviewVideo_MJPG_Simple(0, 0); }}) {
        ASSERT_EQ(GetDirectXObject(0, 0), PLEXO_S_OK);
        ASSERT_EQ(build(), PLEXO_S_OK);
        ASSERT_EQ(StartPreviewVideo(), PLEXO_S_OK);
        std::vector<unsigned char> frame(640 * 480 * 4);
        int got = 0;
        for (int i = 0; i < 500 && !got; ++i) {
            CaptureStillImageToFile2(frame.data(), &got);
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        EXPECT_EQ(got, 1);
        StopPreviewVideo();
        UninitializePreviewVideo();
        ReleaseDirectXObject();
    }
}

TEST(MediaGraph, PreviewDeliversFramesOnceAndRecordsAnAvi)
{
    ASSERT_EQ(GetDirectXObject(0, 0), PLEXO_S_OK);
    int count = 0;
    char text[32];
    ASSERT_EQ(GetResolutionInfo(&count, text, 2), PLEXO_S_OK);
    EXPECT_STREQ(text, "MJPG,1024x768");
    ASSERT_EQ(InitializePreviewVideo_SetStreamFormat_Simple(2, 30, 0, 0), PLEXO_S_OK);
    // A second chain while one exists returns OK, but the format index set by the first stays 2.
    EXPECT_EQ(InitializePreviewVideo_MJPG(0, 0), PLEXO_S_OK) << "second chain does nothing";
    int index = -1;
    EXPECT_EQ(GetCurrentResolutionInfo(&index), PLEXO_S_OK);
    EXPECT_EQ(index, 2);
    ASSERT_EQ(StartPreviewVideo(), PLEXO_S_OK);
    EXPECT_EQ(StartPreviewVideo(), PLEXO_S_OK);

    int w = 0, h = 0, code = 0;
    ASSERT_EQ(GetNativeVideoSize(&w, &h, &code), PLEXO_S_OK);
    EXPECT_EQ(code, 4);
    std::vector<unsigned char> frame(size_t(w) * h * 4);
    int got = 0;
    for (int i = 0; i < 500 && !got; ++i) {
        CaptureStillImageToFile2(frame.data(), &got);
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    ASSERT_EQ(got, 1);
    // The frame is upright in the store's bottom-up order: the last row holds
    // the top of the picture, the dark counter band.
    const unsigned char *top = frame.data() + (size_t(h) - 1) * w * 4;
    // The top row's RGB sum must stay below 192, which is dark, while the bottom row must not be
    // black.
    EXPECT_LT(top[0] + top[1] + top[2], 3 * 64);
    const unsigned char *bottom = frame.data();
    EXPECT_GT(bottom[0] + bottom[1] + bottom[2], 0);

    const std::string path = testing::TempDir() + "plexo-record.avi";
    const std::wstring wide(path.begin(), path.end());
    ASSERT_EQ(StartCaptureVideo(wide.c_str(), nullptr, nullptr), PLEXO_S_OK);
    // Recording for 2 s leaves a margin over the duration check of more than 1.0 s.
    std::this_thread::sleep_for(std::chrono::seconds(2));
    EXPECT_EQ(StopCaptureVideo(), PLEXO_S_OK);
    EXPECT_EQ(StopPreviewVideo(), PLEXO_S_OK);
    // Stopped, no frame comes: what is left is handed out once, then nothing.
    CaptureStillImageToFile2(frame.data(), &got);
    CaptureStillImageToFile2(frame.data(), &got);
    EXPECT_EQ(got, 0);
    std::vector<unsigned char> still(frame.size(), 0);
    EXPECT_EQ(CaptureStillImageToFile(still.data()), PLEXO_S_OK);
    EXPECT_TRUE(still == frame) << "the still copy is the newest frame";
    UninitializePreviewVideo();
    EXPECT_EQ(ReleaseDirectXObject(), PLEXO_S_OK);

    // With csv=p=0, ffprobe prints the stream's codec and width on one line and the duration on
    // the last line.
    const std::string command = "ffprobe -v error -select_streams v -show_entries "
                                "stream=codec_name,width:format=duration -of csv=p=0 '"
                                + path + "' 2>&1";
    FILE *pipe = popen(command.c_str(), "r");
    ASSERT_NE(pipe, nullptr);
    char line[256] = {};
    std::string output;
    while (fgets(line, sizeof line, pipe))
        output += line;
    pclose(pipe);
    EXPECT_NE(output.find("mjpeg,1024"), std::string::npos) << output;
    double duration = 0;
    // Searching back from size() - 2 skips the final newline, so the search lands on the newline
    // before the last line, where the duration is.
    const auto comma = output.rfind('\n', output.size() - 2);
    duration = std::atof(output.c_str() + (comma == std::string::npos ? 0 : comma + 1));
    EXPECT_GT(duration, 1.0) << output;
    std::remove(path.c_str());
}
