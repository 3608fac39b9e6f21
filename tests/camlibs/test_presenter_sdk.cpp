// SPDX-License-Identifier: GPL-2.0-or-later
// DaroziroV2_SDK on the simulated presenter camera.
#include "DaroziroV2_SDK.h"
#include "sim_scenario.h"

#include <cerrno>

// Runs the PresenterV2 SDK calls against two presenter scenarios and two scenarios without the
// presenter camera. With the camera, zoom and brightness read back what was set, two trigger codes
// show in the firmware's lamp and auto-tune count, and factory reset returns zoom to 0 and the
// lamp to on. Without it, calls return -ENODEV and leave outputs untouched, and a null output
// returns -EINVAL. Each pass removes the bus.
TEST(PresenterSdk, ZoomBrightnessTriggersAndReset)
{
    for (const char *scenario : {"presenter", "presenter-0260"}) {
        auto *bus = installScenario(scenario);
        ASSERT_NE(bus, nullptr);
        auto firmware = bus->firmware("camera");
        ASSERT_NE(firmware, nullptr);
        int value = -1;
        ASSERT_EQ(PresenterV2_SDK_SetZoom(12), 0);
        ASSERT_EQ(PresenterV2_SDK_GetZoom(&value), 0);
        EXPECT_EQ(value, 12);
        ASSERT_EQ(PresenterV2_SDK_SetBrightness(70), 0);
        ASSERT_EQ(PresenterV2_SDK_GetBrightness(&value), 0);
        EXPECT_EQ(value, 70);
        ASSERT_EQ(PresenterV2_OneTrigger(48), 0);
        EXPECT_FALSE(firmware->outward().lamp);
        ASSERT_EQ(PresenterV2_OneTrigger(49), 0);
        EXPECT_EQ(firmware->functions().autoTunes, 1);
        ASSERT_EQ(PresenterV2_SDK_SetFactoryReset(), 0);
        ASSERT_EQ(PresenterV2_SDK_GetZoom(&value), 0);
        EXPECT_EQ(value, 0);
        EXPECT_TRUE(firmware->outward().lamp);
        kestrix::platform::setBus(nullptr);
    }
}

TEST(PresenterSdk, WithoutThePresenter)
{
    for (const char *scenario : {"generic", "presenter-msdc"}) {
        installScenario(scenario);
        int value = 33;
        EXPECT_EQ(PresenterV2_SDK_GetZoom(&value), -ENODEV) << scenario;
        EXPECT_EQ(value, 33);
        EXPECT_EQ(PresenterV2_SDK_SetBrightness(5), -ENODEV);
        EXPECT_EQ(PresenterV2_SDK_GetBrightness(nullptr), -EINVAL);
        kestrix::platform::setBus(nullptr);
    }
}
