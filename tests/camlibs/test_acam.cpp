// SPDX-License-Identifier: GPL-2.0-or-later
// ACamDll on the simulated key-pad camera: the bounded search and the sensor registers.
#include "ACamDll.h"
#include "acam_search.h"
#include "sim_scenario.h"

using kestrix::platform::sim::DeviceState;

namespace {

// Tests the ALC_ functions on simulated buses built from scenario text or named scenarios. They
// cover the search for the key-pad camera with acamSelectKeypadCamera, reading its vendor and
// product ids, and reading and writing sensor registers. The simulated firmware turns those
// registers into power, lamp and flip state. TearDown uninitialises the library and removes the
// bus after each test, including a test that stops at a failed assertion.
class Acam : public ::testing::Test
{
protected:
    void TearDown() override
    {
        ALC_UnInitialize();
        kestrix::platform::setBus(nullptr);
    }
};

// The value starts as 0xBEEF, so a read that reports success without writing stands out. The read
// is expected to succeed, for one register.
unsigned short readRegister(int reg)
{
    unsigned short value = 0xBEEF;
    EXPECT_NE(ALC_ReadSensorRegister(reg, &value, 1), 0) << "register " << reg;
    return value;
}

} // namespace

TEST_F(Acam, SearchFindsTheKeypadCameraBehindAnother)
{
    installScenarioText("scenario two cameras\n"
                        "device webcam\n  name Web Camera\n  usb 046d:0821\n  format MJPG 30 640x480\n"
                        "device keypad\n  name Key-Pad\n  usb 1d4d:6001\n  format MJPG 30 640x480\n");
    ALC_Initialize();
    int next = 0;
    ASSERT_EQ(acamSelectKeypadCamera(&next), 1);
    EXPECT_EQ(next, 2); // index 0 was checked as selected, then 0 and 1 were selected in turn
    unsigned short vid = 0, pid = 0;
    EXPECT_EQ(ALC_GetPIDVID(&vid, &pid), 1);
    EXPECT_EQ(vid, 0x1D4D);
    EXPECT_EQ(pid, 0x6001);
    EXPECT_EQ(readRegister(22), 0xFF);
}

TEST_F(Acam, SearchWithoutTheCameraEnds)
{
    // Neither scenario has the key-pad camera. Each search returns 0, and a second call with the
    // same counter also returns 0.
    for (const char *scenario : {"none", "generic"}) {
        installScenario(scenario);
        ALC_Initialize();
        int next = 0;
        EXPECT_EQ(acamSelectKeypadCamera(&next), 0) << scenario;
        EXPECT_EQ(acamSelectKeypadCamera(&next), 0) << scenario; // the counter goes on
        unsigned short value = 0;
        // With no camera selected, register reads fail.
        EXPECT_EQ(ALC_ReadSensorRegister(9, &value, 1), 0);
        ALC_UnInitialize();
    }
}

TEST_F(Acam, RegistersDriveTheCamera)
{
    auto *bus = installScenario("keypad");
    ASSERT_NE(bus, nullptr);
    ALC_Initialize();
    int next = 0;
    ASSERT_EQ(acamSelectKeypadCamera(&next), 1);
    auto firmware = bus->firmware("camera");
    ASSERT_NE(firmware, nullptr);

    EXPECT_EQ(readRegister(9), 1);
    ASSERT_NE(ALC_WriteSensorRegister(9, 255, 1), 0); // standby
    EXPECT_EQ(readRegister(9), 255);
    DeviceState state;
    ASSERT_EQ(bus->state("camera", &state), 0);
    EXPECT_FALSE(state.powered);
    ASSERT_NE(ALC_WriteSensorRegister(37, 200, 1), 0); // ignored in standby
    ASSERT_NE(ALC_WriteSensorRegister(9, 1, 1), 0);
    // The write made during standby did not land.
    EXPECT_NE(readRegister(37), 200);

    // With power back on, the same writes now hold.
    ASSERT_NE(ALC_WriteSensorRegister(37, 200, 1), 0);
    ASSERT_NE(ALC_WriteSensorRegister(35, 17, 1), 0);
    EXPECT_EQ(readRegister(37), 200);
    EXPECT_EQ(readRegister(35), 17);
    ASSERT_NE(ALC_WriteSensorRegister(13, 255, 1), 0);
    ASSERT_NE(ALC_WriteSensorRegister(18, 255, 1), 0);
    ASSERT_NE(ALC_WriteSensorRegister(18, 255, 1), 0);
    const auto out = firmware->outward();
    EXPECT_FALSE(out.lamp);
    EXPECT_TRUE(out.flip); // two turns of the rotate key: upright, 180, flip

    // The power key on the camera itself shows in register 9.
    ASSERT_EQ(bus->setPower("camera", false), 0);
    // Turning the camera off from the bus shows in register 9 as 255, the same value written for
    // standby.
    EXPECT_EQ(readRegister(9), 255);
}

TEST_F(Acam, ArgumentsAndAbsentCamera)
{
    auto *bus = installScenario("keypad");
    ALC_Initialize();
    unsigned short value = 7;
    // A null output is refused, and so is a negative register index.
    EXPECT_EQ(ALC_ReadSensorRegister(9, nullptr, 1), 0);
    EXPECT_EQ(ALC_ReadSensorRegister(9, &value, 2), 0); // only single registers
    EXPECT_EQ(ALC_WriteSensorRegister(-1, 1, 1), 0);
    // While the camera is unplugged, reads fail and leave the output at 7.
    ASSERT_EQ(bus->setPlugged("camera", false), 0);
    EXPECT_EQ(ALC_ReadSensorRegister(9, &value, 1), 0);
    EXPECT_EQ(value, 7);
    ASSERT_EQ(bus->setPlugged("camera", true), 0);
    EXPECT_NE(ALC_ReadSensorRegister(9, &value, 1), 0); // reopened after the replug
    // After selecting index 5, GetPIDVID fails and still writes zero to both ids, replacing the
    // 1s.
    ALC_SetDeviceIdx(5);
    unsigned short vid = 1, pid = 1;
    EXPECT_EQ(ALC_GetPIDVID(&vid, &pid), 0);
    EXPECT_EQ(vid, 0);
    EXPECT_EQ(pid, 0);
}
