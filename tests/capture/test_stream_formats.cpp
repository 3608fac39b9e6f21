// SPDX-License-Identifier: GPL-2.0-or-later
// Stream format selection against a camera whose capability list has odd entries.
#include "graph/graph_state.h"
#include "graph_camera.h"
#include "graph/stream_formats.h"
#include "platform/log.h"
#include "plexo.h"
#include "plexo_view.h"

#include <gst/gst.h>
#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <thread>
#include <vector>

namespace {

using kestrix::platform::VideoFormat;

// Capabilities as some cameras report them: a 0 x 0 entry and a CIF size.
class OddCamera final : public kestrix::platform::Camera
{
public:
    // Only the name is set; the other two fields are empty.
    const kestrix::platform::SourceInfo &info() const override { return m_info; }
    std::vector<VideoFormat> formats() const override
    {
        // Indexes 0 to 7: 640x480, 1280x720, YUY2 352x288, the 0x0 entry, 800x600, 1024x768
        // offering 30/15/10 fps, MJPG 1920x1080, and H264 1920x1080.
        return {{"MJPG", 640, 480, {30, 15}}, {"MJPG", 1280, 720, {30}}, {"YUY2", 352, 288, {30}},
                {"MJPG", 0, 0, {30}},         {"MJPG", 800, 600, {30}},  {"MJPG", 1024, 768, {30, 15, 10}},
                {"MJPG", 1920, 1080, {30}},   {"H264", 1920, 1080, {30}}};
    }
    // Every control and extension-unit request fails with -1, since these tests only exercise
    // formats and the source.
    int queryControl(kestrix::platform::ControlId, kestrix::platform::ControlRange *) override { return -1; }
    int getControl(kestrix::platform::ControlId, kestrix::platform::ControlValue *) override { return -1; }
    int setControl(kestrix::platform::ControlId, const kestrix::platform::ControlValue &) override { return -1; }
    int extensionUnit(kestrix::platform::XuRequest &) override { return -1; }
    GstElement *createSourceElement(const VideoFormat &format) override
    {
        // Records the first rate of the format it is given. The tests read it to see which rate
        // the selection settled on.
        lastRate = format.framesPerSecond.at(0);
        // Without sourceCaps, the bare test source streams whatever the chain negotiates. With
        // them, a capsfilter fixes the format, size and rate.
        if (sourceCaps.empty())
            return gst_element_factory_make("videotestsrc", nullptr);
        const std::string description = "videotestsrc ! capsfilter caps=" + sourceCaps;
        return gst_parse_bin_from_description(description.c_str(), TRUE, nullptr);
    }
    int lastRate = 0;
    std::string sourceCaps; // what the source streams; empty: whatever the chain takes

private:
    kestrix::platform::SourceInfo m_info{"Odd camera", "", ""};
};

class StreamFormats : public testing::Test
{
protected:
    void SetUp() override
    {
        openGraph();
        // Captures log lines so that logged() can look for exact messages.
        kestrix::platform::setLogSink([this](const std::string &line) { lines.push_back(line); });
    }
    void openGraph()
    {
        // The graph object must exist before the camera is installed. openGraph is also called to
        // rebuild the graph between cases.
        ASSERT_EQ(GetDirectXObject(0, 0), PLEXO_S_OK);
        auto owned = std::make_unique<OddCamera>();
        camera = owned.get();
        plexo::setGraphCamera(std::move(owned));
    }
    void TearDown() override
    {
        kestrix::platform::setLogSink({});
        // The sink captures this fixture, so it is cleared before the fixture goes away.
        ReleaseDirectXObject();
    }
    bool logged(const std::string &line) const
    {
        return std::find(lines.begin(), lines.end(), line) != lines.end();
    }
    OddCamera *camera = nullptr;
    std::vector<std::string> lines;
};

TEST_F(StreamFormats, ResolutionStringsAndInvalidWidths)
{
    int count = 0;
    char text[32];
    // The count covers all eight entries, unusable ones included. Index 2, the YUY2 352x288 entry,
    // reads "Invalid", and index 8 lies past the end.
    ASSERT_EQ(GetResolutionInfo(&count, text, 1), PLEXO_S_OK);
    EXPECT_EQ(count, 8);
    EXPECT_STREQ(text, "MJPG,1280x720");
    ASSERT_EQ(GetResolutionInfo(&count, text, 2), PLEXO_S_OK);
    EXPECT_STREQ(text, "Invalid");
    ASSERT_EQ(GetResolutionInfo(&count, text, 7), PLEXO_S_OK);
    EXPECT_STREQ(text, "H264,1920x1080");
    EXPECT_EQ(GetResolutionInfo(&count, text, 8), PLEXO_E_INVALIDARG);
}

TEST_F(StreamFormats, ZeroSizeCapabilityRetriesTwiceTheIndex)
{
    // Index 3 is the 0x0 entry, so selection retries at twice that index. That is 6, MJPG
    // 1920x1080, which becomes the current format.
    ASSERT_EQ(plexo::selectStreamFormat(3, 100, true, false), PLEXO_S_OK);
    EXPECT_TRUE(logged("New Format :: MJPG,1920x1080"));
    int index = -1;
    ASSERT_EQ(GetCurrentResolutionInfo(&index), PLEXO_S_OK);
    EXPECT_EQ(index, 6);
}

TEST_F(StreamFormats, OutOfRangeIndexFallsBackToTheFirst)
{
    // Index 42 does not exist: both failure lines are logged and selection falls back to entry 0.
    // Entry 0 offers 15 fps, so the asked rate is streamed.
    ASSERT_EQ(SetStreamFormat(42, 15), PLEXO_S_OK);
    EXPECT_TRUE(logged("g_pConfig->GetStreamCaps fail"));
    EXPECT_TRUE(logged("pdvi->AvgTimePerFrame fail"));
    EXPECT_EQ(camera->lastRate, 15);
    int index = -1;
    GetCurrentResolutionInfo(&index);
    EXPECT_EQ(index, 0);
}

TEST_F(StreamFormats, RateHundredKeepsTheCapabilityRate)
{
    // A rate of 100 keeps the capability's own rate, and entry 5 lists 30 first. A rate of 10 is
    // offered, so it is used as asked.
    ASSERT_EQ(SetStreamFormat(5, 100), PLEXO_S_OK);
    EXPECT_EQ(camera->lastRate, 30);
    ASSERT_EQ(SetStreamFormat(5, 10), PLEXO_S_OK);
    EXPECT_EQ(camera->lastRate, 10);
}

// A camera has a few discrete intervals per size; asking for another rate must
// not reach the caps, where it would fail the negotiation at start.
TEST_F(StreamFormats, UnofferedRateTakesTheNearestInterval)
{
    const struct {
        int asked;
        int streamed;
    } cases[] = {{20, 30}, {12, 15}, {6, 10}, {5, 10}, {60, 30}};
    for (const auto &c : cases) {
        lines.clear();
        ASSERT_EQ(SetStreamFormat(5, c.asked), PLEXO_S_OK) << c.asked;
        EXPECT_EQ(camera->lastRate, c.streamed) << c.asked;
        EXPECT_TRUE(logged("frame rate " + std::to_string(c.asked) + " fps not offered by MJPG,1024x768, using "
                           + std::to_string(c.streamed) + " fps"))
            << c.asked;
    }
}

// Formats the chains cannot decode are listed but never streamed.
TEST_F(StreamFormats, UnusableFormatKeepsTheCurrentSource)
{
    ASSERT_EQ(SetStreamFormat(5, 100), PLEXO_S_OK);
    // Reset so that a 0 afterwards proves no new source element was made.
    camera->lastRate = 0;
    // Entry 7 is H264: SetFormat fails and entry 5 stays current.
    EXPECT_EQ(SetStreamFormat(7, 30), PLEXO_E_FAIL);
    EXPECT_TRUE(logged("g_pConfig->SetFormat fail"));
    EXPECT_EQ(camera->lastRate, 0);
    int index = -1;
    ASSERT_EQ(GetCurrentResolutionInfo(&index), PLEXO_S_OK);
    EXPECT_EQ(index, 5);
}

// The rate is the one the source negotiated, fractions kept (7.5 fps is a frame
// interval of 2/15 s), not the whole number the graph asked for; a variable rate
// (0/1) is unknown.
TEST_F(StreamFormats, StreamFrameRateIsTheNegotiatedOne)
{
    const struct {
        const char *rate;
        PlexoResult result;
        int numerator, denominator;
    } cases[] = {{"15/2", PLEXO_S_OK, 15, 2}, {"30000/1001", PLEXO_S_OK, 30000, 1001},
                 {"0/1", PLEXO_E_FAIL, 0, 1}};
    for (const auto &c : cases) {
        // Each case pins the source rate on entry 2, YUY2 352x288.
        camera->sourceCaps = std::string("video/x-raw,format=YUY2,width=352,height=288,framerate=")
                             + c.rate;
        // Rate 100 keeps the capability's rate in the request; the capsfilter decides what
        // actually flows.
        ASSERT_EQ(InitializePreviewVideo_SetStreamFormat_Simple(2, 100, 0, 0), PLEXO_S_OK) << c.rate;
        ASSERT_EQ(StartPreviewVideo(), PLEXO_S_OK) << c.rate;
        // Room for one 352x288 frame at four bytes a pixel.
        std::vector<unsigned char> frame(352 * 288 * 4);
        int got = 0;
        // Polls up to 500 times at 10 ms intervals, about 5 s, until a frame arrives, so the rate
        // has been negotiated before it is read.
        for (int i = 0; i < 500 && !got; ++i) {
            CaptureStillImageToFile2(frame.data(), &got);
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        EXPECT_EQ(got, 1) << c.rate;
        int num = -1, den = -1;
        // A 0/1 variable rate counts as failure, but the call still writes 0 and 1.
        EXPECT_EQ(GetStreamFrameRate(&num, &den), c.result) << c.rate;
        EXPECT_EQ(num, c.numerator) << c.rate;
        EXPECT_EQ(den, c.denominator) << c.rate;
        StopPreviewVideo();
        UninitializePreviewVideo();
        // The graph is torn down fully and rebuilt, so each case negotiates from scratch with its
        // own caps.
        ReleaseDirectXObject();
        openGraph();
    }
}

} // namespace
