// SPDX-License-Identifier: GPL-2.0-or-later
// Library set-up, the no-op entries and video window placement.
#include "plexo.h"
#include "platform/log.h"
#include "graph/graph_state.h"
#include "state.h"
#include "video_window.h"

#include <gtest/gtest.h>

namespace {

// Stands in for the host window. It reports a fixed client size, records the last placement asked
// for and how many were asked for, and returns a chosen result.
class FakeVideoWindow : public plexo::VideoWindowPort
{
public:
    FakeVideoWindow(int width, int height) : width_(width), height_(height) {}
    // This always succeeds, so the placement depends on these two numbers alone.
    PlexoResult hostClientSize(int *width, int *height) override
    {
        *width = width_;
        *height = height_;
        return PLEXO_S_OK;
    }
    PlexoResult setWindowPosition(int left, int top, int width, int height) override
    {
        placed = {left, top, width, height};
        ++calls;
        return result;
    }
    plexo::Placement placed;
    int calls = 0;
    PlexoResult result = PLEXO_S_OK;

private:
    int width_, height_;
};

// Compares placements field by field for the expectations below.
bool operator==(const plexo::Placement &a, const plexo::Placement &b)
{
    return a.left == b.left && a.top == b.top && a.width == b.width && a.height == b.height;
}

} // namespace

// RepaintVideo fits a rectangle of the code's aspect into the client area and centres it. For code
// 5 in 1000x1000, the height is 1000*9/16 = 562 after truncation and the top is (1000-562)/2 =
// 219.
TEST(RepaintVideo, LetterboxesForTheResolutionCode)
{
    const struct {
        int code, width, height;
        plexo::Placement expected;
    } cases[] = {
        {5, 1000, 1000, {0, 219, 1000, 562}},
        {2, 1600, 900, {200, 0, 1200, 900}},
        {10, 1000, 1000, {0, 219, 1000, 562}},
        {6, 1600, 900, {80, 0, 1440, 900}},
        {8, 1000, 1000, {0, 100, 1000, 800}},
        {11, 1024, 768, {0, 0, 1024, 768}},
        // Unknown codes use 4:3.
        {0, 1000, 1000, {0, 125, 1000, 750}},
        {12, 1000, 1000, {0, 125, 1000, 750}},
        {-1, 1000, 1000, {0, 125, 1000, 750}},
        {1, 1600, 900, {200, 0, 1200, 900}},
        // Odd sizes: each half is truncated on its own.
        {5, 1001, 1001, {0, 219, 1001, 563}},
        {2, 0, 0, {0, 0, 0, 0}},
    };
    for (const auto &entry : cases) {
        SCOPED_TRACE(testing::Message() << "code " << entry.code << " in " << entry.width << "x"
                                        << entry.height);
        FakeVideoWindow window(entry.width, entry.height);
        // The window is reached through the graph's global state, so each case installs its own
        // and the test clears it before the fakes go out of scope.
        plexo::mediaGraph().videoWindow = &window;
        EXPECT_EQ(RepaintVideo(entry.code), PLEXO_S_OK);
        // Each repaint asks for exactly one placement.
        EXPECT_EQ(window.calls, 1);
        EXPECT_TRUE(window.placed == entry.expected)
            << window.placed.left << "," << window.placed.top << " " << window.placed.width
            << "x" << window.placed.height;
    }
    plexo::mediaGraph().videoWindow = nullptr;
}

TEST(RepaintVideo, HugeWindowDoesNotOverflow)
{
    // The expected height is 2000000000*9/16 = 1125000000. Its intermediate product exceeds a
    // 32-bit int.
    const plexo::Placement placement = plexo::letterbox(2000000000, 2000000000, 5);
    EXPECT_EQ(placement.width, 2000000000);
    EXPECT_EQ(placement.height, 1125000000);
}

TEST(RepaintVideo, WithoutVideoWindowDoesNothing)
{
    plexo::mediaGraph().videoWindow = nullptr;
    // With no window there is nothing to place, and the call still succeeds.
    EXPECT_EQ(RepaintVideo(5), PLEXO_S_OK);
}

TEST(RepaintVideo, PlacementFailureIsReturned)
{
    FakeVideoWindow window(800, 600);
    window.result = PLEXO_E_FAIL;
    plexo::mediaGraph().videoWindow = &window;
    // The window's failure comes back unchanged from RepaintVideo.
    EXPECT_EQ(RepaintVideo(2), PLEXO_E_FAIL);
    plexo::mediaGraph().videoWindow = nullptr;
}

TEST(VideoWindow, WindowlessCallsAlwaysFail)
{
    const PlexoRect rect = {0, 0, 640, 480};
    // Without a host window these calls fail for any rectangle, null included.
    EXPECT_EQ(OnResizeVideoWindow(&rect), PLEXO_E_FAIL);
    EXPECT_EQ(OnResizeVideoWindow(nullptr), PLEXO_E_FAIL);
    EXPECT_EQ(SetBorderColor(0x00FF00FF), PLEXO_E_FAIL);
}

TEST(LibrarySetUp, InitializeTestAndNoOps)
{
    std::vector<std::string> lines;
    // Captures log lines to check TestDLL's single line, then resets the sink before the next
    // steps.
    kestrix::platform::setLogSink([&](const std::string &line) { lines.push_back(line); });
    EXPECT_EQ(TestDLL(), 0);
    EXPECT_EQ(lines, std::vector<std::string>{"Enter PlexoDLL ---> Test !!!"});
    kestrix::platform::setLogSink({});

    // previewState starts at 0 only if no earlier test in this process has changed it.
    // InitializeDirectX then sets it to 1.
    EXPECT_EQ(plexo::mediaGraph().previewState, 0);
    EXPECT_EQ(InitializeDirectX(), PLEXO_S_OK);
    EXPECT_EQ(plexo::mediaGraph().previewState, 1);
    EXPECT_EQ(UninitializeDirectX(), PLEXO_S_OK);

    // The audio and microphone entries return 0 for any value, negative and very large ones
    // included.
    for (int value : {0, 1, -7, 1 << 30}) {
        EXPECT_EQ(AddAudioSource(value), 0);
        EXPECT_EQ(GetDirectXObject_Audio(value), 0);
        EXPECT_EQ(SetMicVolume_1(value), 0);
        EXPECT_EQ(GetMicVolume_1(value), 0);
    }
}
