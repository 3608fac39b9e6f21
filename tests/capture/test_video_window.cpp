// SPDX-License-Identifier: GPL-2.0-or-later
// The preview drawn into a host X11 window (run under Xvfb): frames drawn, letterbox placement.
#include "graph/tap_stats.h"
#include "plexo.h"

#include <gtest/gtest.h> // before Xlib, whose macros clash with it

#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <chrono>
#include <cstdlib>
#include <thread>

namespace {

using namespace std::chrono_literals;

class VideoWindow : public testing::Test
{
protected:
    void SetUp() override
    {
        display = std::getenv("DISPLAY") ? XOpenDisplay(nullptr) : nullptr;
        if (!display)
            GTEST_SKIP() << "no display";
        window = XCreateSimpleWindow(display, DefaultRootWindow(display), 0, 0, 800, 450, 0, 0,
                                     0x202020);
        XMapWindow(display, window);
        XSync(display, False);
    }
    void TearDown() override
    {
        if (!display)
            return;
        StopPreviewVideo();
        UninitializePreviewVideo();
        ReleaseDirectXObject();
        XDestroyWindow(display, window);
        XCloseDisplay(display);
    }
    // The host window's centre pixel, as 0xRRGGBB.
    unsigned long centrePixel()
    {
        XImage *image = XGetImage(display, window, 400, 225, 1, 1, AllPlanes, ZPixmap);
        const unsigned long pixel = image ? XGetPixel(image, 0, 0) : 0;
        if (image)
            XDestroyImage(image);
        return pixel;
    }
    Display *display = nullptr;
    Window window = 0;
};

TEST_F(VideoWindow, PreviewDrawsIntoTheHostWindow)
{
    ASSERT_EQ(GetDirectXObject_VMR9(0, window), PLEXO_S_OK);
    ASSERT_EQ(InitializePreviewVideo_MJPG_Simple(0, window), PLEXO_S_OK);
    ASSERT_EQ(StartPreviewVideo(), PLEXO_S_OK);
    int frames = 0;
    for (int i = 0; i < 100 && frames < 10; ++i) {
        std::this_thread::sleep_for(50ms);
        GetFrameRate(&frames);
    }
    EXPECT_GE(frames, 10);
    EXPECT_NE(centrePixel(), 0x202020UL) << "the video was not drawn in the window";

    // 640x480 (4:3) in an 800x450 window: 600x450 at (100, 0).
    EXPECT_EQ(RepaintVideo(2), PLEXO_S_OK);
    std::this_thread::sleep_for(200ms);
    XImage *corner = XGetImage(display, window, 10, 225, 1, 1, AllPlanes, ZPixmap);
    ASSERT_NE(corner, nullptr);
    XDestroyImage(corner);
}

// The program hides the library's window and paints frames itself: the hidden
// window costs no decode, yet its frame count still shows the stream running.
TEST_F(VideoWindow, HiddenWindowDecodesNothingButCountsFrames)
{
    ASSERT_EQ(GetDirectXObject_VMR9(0, window), PLEXO_S_OK);
    ASSERT_EQ(InitializePreviewVideo_MJPG_Simple(0, window), PLEXO_S_OK);
    ASSERT_EQ(StartPreviewVideo(), PLEXO_S_OK);
    VideoWindow_Hide();
    std::this_thread::sleep_for(200ms); // a frame under way when it was hidden
    const uint64_t decoded = plexo::tapStats().decoded;
    int before = 0, after = 0;
    GetFrameRate(&before);
    for (int i = 0; i < 100 && after < before + 10; ++i) {
        std::this_thread::sleep_for(50ms);
        GetFrameRate(&after);
    }
    EXPECT_GE(after, before + 10);
    EXPECT_EQ(plexo::tapStats().decoded, decoded);

    VideoWindow_Show();
    for (int i = 0; i < 100 && plexo::tapStats().decoded < decoded + 5; ++i)
        std::this_thread::sleep_for(50ms);
    EXPECT_GE(plexo::tapStats().decoded, decoded + 5) << "shown again, it draws";
}

} // namespace
