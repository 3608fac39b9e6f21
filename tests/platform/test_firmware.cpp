// SPDX-License-Identifier: GPL-2.0-or-later
// The simulator's firmware models: what each family's commands do to the camera and its picture.
#include "picture_state.h"
#include "sim_scenario.h"

#include "sim/firmware/families.h"

#include <cstring>

using namespace kestrix::platform;
using namespace kestrix::platform::sim;

namespace {

// One register write in a family's own wire form.
int write(SimBus &bus, const Guid &set, uint8_t selector, int address, int value)
{
    // Wire form: address low byte, address high byte, the value cut to one byte, then zero;
    // address 0x901 with value 12 sends {0x01, 0x09, 0x0C, 0x00}.
    uint8_t data[4] = {uint8_t(address), uint8_t(address >> 8), uint8_t(value), 0};
    XuRequest r;
    // The GUID is copied as 16 raw bytes.
    std::memcpy(r.guid, set.data(), 16);
    r.selector = selector;
    r.query = XuQuery::SetCur;
    r.data = data;
    r.size = 4;
    return bus.extensionUnit("camera", r);
}

} // namespace

TEST(Firmware, GenericCommandsTurnThePicture)
{
    struct Case {
        int address, value;
        int rotation;
        bool flip, mirror, lamp, text;
    };
    // The cases run in order on one bus, so each row checks the picture left by every write so
    // far, not by its own write alone.
    const Case cases[] = {
        {0x900, 0x70, 180, false, false, true, false},
        {0x900, 0x50, 0, true, false, true, false},
        {0x900, 0x30, 0, false, true, true, false},
        {0x900, 0x10, 0, false, false, true, false},
        {0x901, 1, 0, false, false, false, false},
        {0x901, 12, 0, false, false, false, true},
        {0x901, 3, 0, false, false, true, true},
        {0x901, 4, 0, false, false, true, false},
    };
    auto *bus = installScenario("generic");
    ASSERT_NE(bus, nullptr);
    for (const Case &c : cases) {
        ASSERT_EQ(write(*bus, kGenericSet, 1, c.address, c.value), 0);
        const PictureState picture = pictureState("camera");
        EXPECT_EQ(picture.rotation, c.rotation) << std::hex << c.address << " " << c.value;
        EXPECT_EQ(picture.flip, c.flip) << std::hex << c.value;
        EXPECT_EQ(picture.mirror, c.mirror) << std::hex << c.value;
        EXPECT_EQ(picture.lamp, c.lamp) << std::hex << c.value;
        EXPECT_EQ(picture.textMode, c.text) << std::hex << c.value;
    }
    // A wrong property set or selector is refused like a missing unit.
    EXPECT_EQ(write(*bus, kHeronSet, 5, 8, 1), -ENOENT);
    // The right property set with another selector is refused just the same.
    EXPECT_EQ(write(*bus, kGenericSet, 2, 0x900, 4), -ENOENT);
}

TEST(Firmware, EgretPowerKeyLeavesForMassStorageAndBack)
{
    auto *bus = installScenario("egret");
    // After this write the device reports storage mode, the storage product id and power off.
    ASSERT_EQ(write(*bus, kEgretSet, 14, 9, 1), 0);
    DeviceState state;
    ASSERT_EQ(bus->state("camera", &state), 0);
    EXPECT_EQ(state.mode, Mode::Storage);
    EXPECT_EQ(state.productId, 0x6015);
    EXPECT_FALSE(state.powered);
    EXPECT_FALSE(pictureState("camera").powered);
    // With the device in storage mode, extension-unit writes fail with -ENODEV.
    EXPECT_EQ(write(*bus, kEgretSet, 14, 10, 1), -ENODEV); // no video device now

    uint8_t none = 0;
    // This SCSI command to the storage-mode device brings it back into camera mode and powered.
    ScsiRequest powerOn;
    powerOn.cdb[0] = 0xFE;
    powerOn.cdbLength = 10;
    powerOn.data = &none;
    ASSERT_EQ(bus->scsi("camera", powerOn), 0);
    ASSERT_EQ(bus->state("camera", &state), 0);
    EXPECT_EQ(state.mode, Mode::Camera);
    EXPECT_TRUE(state.powered);
    EXPECT_TRUE(pictureState("camera").powered);
}

TEST(Firmware, HeronKeysLatchUntilAcknowledged)
{
    auto *bus = installScenario("heron");
    auto firmware = bus->firmware("camera");
    // A key press sets only its own latch; the capture latch stays clear.
    ASSERT_EQ(bus->pressKey("camera", "freeze"), 0);
    EXPECT_TRUE(firmware->functions().freezeKey);
    EXPECT_FALSE(firmware->functions().captureKey);
    // This write clears the latched freeze key.
    ASSERT_EQ(write(*bus, kHeronSet, 5, 10, 0), 0);
    EXPECT_FALSE(firmware->functions().freezeKey);
    ASSERT_EQ(write(*bus, kHeronSet, 5, 13, 1), 0);
    EXPECT_TRUE(firmware->functions().fiftyHz);
    ASSERT_EQ(write(*bus, kHeronSet, 5, 14, 1), 0);
    // Each such write counts one auto-focus, so a single write gives 1.
    EXPECT_EQ(firmware->functions().autoFocuses, 1);
}

TEST(Firmware, OnlyCameraDisksTakeVendorCommands)
{
    auto *bus = installScenarioText("scenario stick\ndevice camera\n  name Stick\n  usb 0951:1666\n"
                                    "  storage 0951:1666\n  start storage\n  disk-vendor Kingston\n");
    uint8_t answer[4] = {};
    ScsiRequest query;
    query.cdb[0] = 0xFC;
    query.cdbLength = 10;
    query.direction = ScsiDirection::FromDevice;
    query.data = answer;
    query.size = 4;
    // A plain disk refuses the vendor query with -EIO; status 0x02 is SCSI CHECK CONDITION and the
    // sense key is checked as well.
    EXPECT_EQ(bus->scsi("camera", query), -EIO);
    EXPECT_EQ(query.status, 0x02);
    EXPECT_EQ(query.sense[2], 0x05); // illegal request
}
