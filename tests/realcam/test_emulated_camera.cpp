// SPDX-License-Identifier: GPL-2.0-or-later
// The capture library on the linux platform against the emulated uvcvideo camera: what a real camera hits.
// Each suite needs its own scenario (KESTRIX_UVC_SCENARIO, set by ctest per suite).
#include "plexo.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <cstring>
#include <string>
#include <thread>
#include <utility>

#include <sys/wait.h>

namespace {

// The preview's renderer counts the frames it was handed; a bounded wait for
// the first few, not a measure of speed.
bool framesArrive(int wanted)
{
    const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    while (std::chrono::steady_clock::now() < giveUp) {
        int frames = 0;
        GetFrameRate(&frames);
        if (frames >= wanted)
            return true;
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    return false;
}

int formatIndex(const char *wanted)
{
    int count = 0;
    char text[32];
    for (int i = 0; GetResolutionInfo(&count, text, i) == PLEXO_S_OK && i < count; ++i)
        if (std::strcmp(text, wanted) == 0)
            return i;
    return -1;
}

std::string currentFormat()
{
    int index = -1;
    int count = 0;
    char text[32] = {};
    if (GetCurrentResolutionInfo(&index) != PLEXO_S_OK || GetResolutionInfo(&count, text, index))
        return {};
    return text;
}

class EmulatedCamera : public testing::Test
{
protected:
    void SetUp() override { ASSERT_EQ(GetDirectXObject(0, 0), PLEXO_S_OK); }
    void TearDown() override { ReleaseDirectXObject(); }
    // A fresh graph waiting for its chain, as the program rebuilds it.
    static void rebuild()
    {
        ReleaseDirectXObject();
        ASSERT_EQ(GetDirectXObject(0, 0), PLEXO_S_OK);
        UninitializePreviewVideo();
    }
};

// Many UVC cameras list YUYV first: the MJPEG chains must still get MJPEG.
using YuyvFirst = EmulatedCamera;

TEST_F(YuyvFirst, MjpegChainsStreamMjpeg)
{
    ASSERT_EQ(InitializePreviewVideo_MJPG_Simple(0, 0), PLEXO_S_OK);
    ASSERT_EQ(StartPreviewVideo(), PLEXO_S_OK);
    EXPECT_TRUE(framesArrive(3));
    EXPECT_EQ(currentFormat(), "MJPG,640x480");
    rebuild();
    ASSERT_EQ(InitializePreviewVideo_MJPG(0, 0), PLEXO_S_OK);
    ASSERT_EQ(StartPreviewVideo(), PLEXO_S_OK);
    EXPECT_TRUE(framesArrive(3));
}

// An H.264 format first in the list must not hide the camera.
using H264First = EmulatedCamera;

TEST_F(H264First, CameraIsFoundAndStreamsTheChosenFormat)
{
    int count = 0;
    char text[32];
    ASSERT_EQ(GetResolutionInfo(&count, text, 0), PLEXO_S_OK);
    EXPECT_STREQ(text, "H264,1920x1080");
    const int mjpeg = formatIndex("MJPG,1024x768");
    ASSERT_GE(mjpeg, 0);
    ASSERT_EQ(InitializePreviewVideo_SetStreamFormat_Simple(mjpeg, 30, 0, 0), PLEXO_S_OK);
    ASSERT_EQ(StartPreviewVideo(), PLEXO_S_OK);
    EXPECT_TRUE(framesArrive(3));
    EXPECT_EQ(currentFormat(), "MJPG,1024x768");
}

// The main program asks model 6 for 20, 10, 6 or 5 frames per second; the
// Heron offers 30 and 15.
using Heron = EmulatedCamera;

TEST_F(Heron, RatesTheCameraLacksStillStream)
{
    for (int fps : {20, 10, 6, 5}) {
        SCOPED_TRACE(fps);
        ASSERT_EQ(InitializePreviewVideo_SetStreamFormat_Simple(formatIndex("MJPG,1024x768"), fps, 0, 0),
                  PLEXO_S_OK);
        ASSERT_EQ(StartPreviewVideo(), PLEXO_S_OK);
        EXPECT_TRUE(framesArrive(3));
        rebuild();
    }
}

// Focus with no automatic mode, exposure with one (scenario focus-manual).
using Controls = EmulatedCamera;

TEST_F(Controls, ManualFocusWithoutAnAutomaticSwitch)
{
    ASSERT_EQ(SetFocusValue(120, 0), PLEXO_S_OK);
    int value = 0, minimum = 0, maximum = 0, defaultValue = 0, flags = 0;
    ASSERT_EQ(QueryFocusRange(&value, &minimum, &maximum, &defaultValue, &flags), PLEXO_S_OK);
    EXPECT_EQ(value, 120);
    EXPECT_EQ(maximum, 255);
    EXPECT_EQ(flags, 2); // manual
    EXPECT_NE(SetFocusValue(120, 1), PLEXO_S_OK); // there is no automatic focus to switch on
}

// Exposure "Off" sends 0 manual: the kernel clamps it to the range's bottom.
TEST_F(Controls, ExposureBelowTheRangeIsClamped)
{
    ASSERT_EQ(SetExposureValue(0, 0), PLEXO_S_OK);
    int value = 0, minimum = 0, maximum = 0, defaultValue = 0, flags = 0;
    ASSERT_EQ(QueryExposureRange(&value, &minimum, &maximum, &defaultValue, &flags), PLEXO_S_OK);
    EXPECT_EQ(value, minimum);
    EXPECT_EQ(value, 3);
    EXPECT_EQ(flags, 2);
    ASSERT_EQ(SetExposureValue(5000, 0), PLEXO_S_OK);
    ASSERT_EQ(QueryExposureRange(&value, &minimum, &maximum, &defaultValue, &flags), PLEXO_S_OK);
    EXPECT_EQ(value, 2047);
}

// The wireless dock's wide property ids reach it (scenario wireless-plover).
using Plover = EmulatedCamera;

TEST_F(Plover, RegistersAndFocusModeReachTheDock)
{
    // Register 9 is the lamp: written 0 or 1, read 0 or 2.
    for (auto [lamp, reads] : {std::pair{0, 0}, std::pair{1, 2}}) {
        ASSERT_EQ(WriteToASIC_Plover_Heron(9, lamp), PLEXO_S_OK);
        char value = -1;
        ASSERT_EQ(ReadFromASIC_Plover_Heron(9, &value), PLEXO_S_OK);
        EXPECT_EQ(value, reads);
    }
    EXPECT_EQ(SetPloverFocusMode(1), PLEXO_S_OK);
    EXPECT_EQ(SetPloverFocusMode(0), PLEXO_S_OK);
}

// Three docks, only the first accepted (scenario wireless-three): the list
// control has one length, which uvcvideo insists on.
TEST(Receiver, FindsTheAcceptedDockBehindOthers)
{
    int present = -1, product6003 = -1;
    EXPECT_EQ(WirelessDeviceList(&present, &product6003), PLEXO_S_OK);
    EXPECT_EQ(present, 1);
    EXPECT_EQ(product6003, 1);
}

// The camera disk's vendor commands need CAP_SYS_RAWIO; the emulated kernel
// refuses them to this process as to any user's (scenario camera-disk).
TEST(Storage, VendorCommandsGoThroughTheHelper)
{
    char path[PLEXO_DRIVE_PATH_SIZE] = {};
    ASSERT_EQ(MSDC_GetDriveName(path), 0);
    EXPECT_STREQ(path, "/dev/sdb");
    int state = -1;
    EXPECT_EQ(MSDC_QueryPower(path, &state), 0);
    EXPECT_EQ(state, 1);
    EXPECT_EQ(MSDC_PowerOn(path), 0);
    EXPECT_EQ(MSDC_PowerOff(path), 0);
    EXPECT_EQ(MSDC_SwitchToCamera(path), 0);
}

// The helper does its four commands on the camera's disk and nothing else.
TEST(Storage, HelperRefusesAnythingElse)
{
    const std::string helper = MSDC_HELPER;
    const struct {
        const char *arguments;
        int exitCode;
    } cases[] = {
        {"/dev/sdb query-power", 0},
        {"/dev/sdc query-power", 3},         // a disk that is not the camera
        {"/dev/sdb eject", 64},              // not one of its commands
        {"/dev/sdb/../sda power-off", 64},   // not a whole-disk path
        {"/etc/passwd camera", 64},
        {"/dev/sdq power-on", 1},            // no such disk
    };
    for (const auto &c : cases) {
        const std::string command = helper + " " + c.arguments + " >/dev/null 2>&1";
        const int status = std::system(command.c_str());
        ASSERT_TRUE(WIFEXITED(status)) << c.arguments;
        EXPECT_EQ(WEXITSTATUS(status), c.exitCode) << c.arguments;
    }
}

} // namespace
