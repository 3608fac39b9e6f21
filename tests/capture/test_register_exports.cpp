// SPDX-License-Identifier: GPL-2.0-or-later
// Register exports on a graph camera: no camera, failures and their lines, firmware round trips.
#include "firmware_version.h"
#include "graph_camera.h"
#include "recording_camera.h"

#include "platform/log.h"
#include "plexo.h"
#include "sim/firmware/families.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

using namespace kestrix::platform;

namespace {

// Fixture that collects log lines but attaches no camera in SetUp, so each test chooses between no
// camera, a plain RecordingCamera, or one driven by simulated firmware.
class RegisterExports : public ::testing::Test
{
protected:
    void SetUp() override
    {
        setLogSink([this](const std::string &line) { lines.push_back(line); });
    }
    void TearDown() override
    {
        plexo::setGraphCamera(nullptr);
        setLogSink({});
    }
    // Builds a RecordingCamera, optionally driven by firmware that the test keeps on its own
    // stack, and makes it the graph camera. The returned pointer lets tests set failWith or
    // inspect requests.
    std::shared_ptr<RecordingCamera> attach(sim::Firmware *firmware = nullptr)
    {
        auto camera = std::make_shared<RecordingCamera>(firmware);
        plexo::setGraphCamera(camera);
        return camera;
    }
    std::vector<std::string> lines;
};

// Only the vendor and product ids are filled in; every other field keeps its default.
sim::DeviceConfig specFor(uint16_t productId)
{
    sim::DeviceConfig config;
    config.vendorId = 0x1D4D;
    config.productId = productId;
    return config;
}

} // namespace

// With no camera every export returns 0 and leaves its output unchanged. Only two of the five
// calls log the missing-filter line, and the exact list pins that.
TEST_F(RegisterExports, WithoutCameraNothingIsSentAndValuesStay)
{
    EXPECT_EQ(WriteToASIC(0x900, 4), 0);
    EXPECT_EQ(WriteToASIC_Egret(9, 1), 0);
    unsigned char byte = 0x5A;
    EXPECT_EQ(ReadFromASIC(0x902, &byte), 0);
    EXPECT_EQ(byte, 0x5A);
    short word = 0x1234;
    EXPECT_EQ(ReadFromASIC_Egret(18, &word), 0);
    EXPECT_EQ(word, 0x1234);
    EXPECT_EQ(WriteToSensor(0x30, 1, 2, 1), 0);
    EXPECT_EQ(lines, (std::vector<std::string>{"g_pSrcFilter == NULL", "g_pSrcFilter == NULL"}));
}

// With failWith set, each request fails. -EIO comes back as 0x80004005 from the Heron and Plover
// exports, three calls produce these four lines in this order, and the failed read leaves c as
// 'x'.
TEST_F(RegisterExports, FailuresReturnTheErrorWithTheirLines)
{
    auto camera = attach();
    camera->failWith = -EIO;
    EXPECT_EQ(unsigned(WriteToASIC_Heron(8, 1)), 0x80004005u);
    EXPECT_EQ(unsigned(WriteToASIC_Plover_Heron(8, 1)), 0x80004005u);
    char c = 'x';
    EXPECT_EQ(unsigned(ReadFromASIC_Plover_Heron(9, &c)), 0x80004005u);
    EXPECT_EQ(c, 'x');
    EXPECT_EQ(lines, (std::vector<std::string>{"pKsControl->KsProperty fail !!!", "hr= 0x80004005",
                                                "g_pKsControl1->ksProperty fail !!!",
                                                "g_pksContrl->ksproperty fail !!!!"}));
    camera->failWith = -ENOENT; // no unit with that property set
    // -ENOENT maps to a different code than -EIO, and a null output pointer on a read gives
    // PLEXO_E_POINTER.
    EXPECT_EQ(unsigned(WriteToASIC(0x900, 4)), 0x80070492u);
    EXPECT_EQ(ReadFromASIC(0x902, nullptr), PLEXO_E_POINTER);
}

// UVC selectors are 8 bits: the dock's wide ids travel on selectors of the generic unit.
TEST_F(RegisterExports, WideIdsTravelOnTheirMappedSelectors)
{
    auto camera = attach();
    ASSERT_EQ(SetPloverFocusMode(1), 0);
    ASSERT_EQ(WriteToASIC_Plover_Heron(9, 1), 0);
    ASSERT_EQ(WriteToASIC_Egret(19, 0x1FF), 0);
    // Each export sends one request on a fixed selector. The data is the address as two bytes,
    // then the value: 9 and 1 become {9,0,1,0}, while Egret's 0x1FF keeps only its low byte 0xFF.
    ASSERT_EQ(camera->requests.size(), 3u);
    EXPECT_EQ(camera->requests[0].selector, 3);
    EXPECT_EQ(camera->requests[0].data, (std::vector<uint8_t>{0, 0, 1, 0}));
    EXPECT_EQ(camera->requests[1].selector, 2);
    EXPECT_EQ(camera->requests[1].data, (std::vector<uint8_t>{9, 0, 1, 0}));
    EXPECT_EQ(camera->requests[2].selector, 14);
    EXPECT_EQ(camera->requests[2].data, (std::vector<uint8_t>{19, 0, 0xFF, 0})); // value is one byte
}

// Heron firmware round trip. Addresses 1 to 7 read as characters spell the version text. Address
// 13 reads back the 1 written to it, and after these writes the firmware reports rotation 180. A
// key press raises address 11 to 1 until the host writes 0 there.
TEST_F(RegisterExports, HeronFirmwareRoundTrips)
{
    sim::HeronFirmware firmware(specFor(0x6003), sim::RegisterDialect::Heron);
    attach(&firmware);
    std::string text;
    for (int address = 1; address <= 7; ++address) {
        char c = 0;
        ASSERT_EQ(ReadFromASIC_Heron(address, &c), 0);
        text += c;
    }
    EXPECT_EQ(text, "HR1.05A");
    ASSERT_EQ(WriteToASIC_Heron(8, 3), 0);
    ASSERT_EQ(WriteToASIC_Heron(13, 1), 0);
    char v = 0;
    ASSERT_EQ(ReadFromASIC_Heron(13, &v), 0);
    EXPECT_EQ(v, 1); // 50 Hz
    EXPECT_EQ(firmware.outward().rotation, 180);
    ASSERT_EQ(firmware.pressKey("capture"), 0);
    ASSERT_EQ(ReadFromASIC_Heron(11, &v), 0);
    EXPECT_EQ(v, 1);
    ASSERT_EQ(WriteToASIC_Heron(11, 0), 0); // acknowledge
    ASSERT_EQ(ReadFromASIC_Heron(11, &v), 0);
    EXPECT_EQ(v, 0);
}

TEST_F(RegisterExports, SensorBridgeOnTheGenericFirmware)
{
    sim::GenericFirmware firmware(specFor(0x6000), true);
    attach(&firmware);
    // The sensor bridge returns 1 on success, for both two-byte and one-byte transfers at bus
    // address 0x30.
    EXPECT_EQ(WriteToSensor(0x30, 0x44, 0x1234, 2), 1);
    EXPECT_EQ(WriteToSensor(0x30, 0x45, 0x5A, 1), 1);
    short value = 0;
    EXPECT_EQ(ReadFromSensor(0x30, 0x44, &value, 2), 1);
    EXPECT_EQ(value, 0x1234);
    EXPECT_EQ(ReadFromSensor(0x30, 0x45, &value, 1), 1);
    EXPECT_EQ(value, 0x5A);
    value = 7;
    // A read from 0x31, where no device answers, returns 0 and leaves the output as it was.
    EXPECT_EQ(ReadFromSensor(0x31, 0x44, &value, 2), 0); // nobody at that bus address
    EXPECT_EQ(value, 7);
}

TEST_F(RegisterExports, GenericStatusFollowsCommands)
{
    sim::GenericFirmware firmware(specFor(0x6000), true);
    attach(&firmware);
    unsigned char status = 0;
    ASSERT_EQ(ReadFromASIC(0x902, &status), 0);
    // Status register 0x902 starts with bit 0x04 set. After writing 1 to 0x901 and 12 to 0x900 it
    // reads exactly 0x20, and the firmware's lamp is off.
    EXPECT_EQ(status & 0x04, 0x04); // lamp on
    ASSERT_EQ(WriteToASIC(0x901, 1), 0);
    ASSERT_EQ(WriteToASIC(0x900, 12), 0);
    ASSERT_EQ(ReadFromASIC(0x902, &status), 0);
    EXPECT_EQ(status, 0x20); // lamp off, 50 Hz
    EXPECT_FALSE(firmware.outward().lamp);
}

// extractFirmwareText copies the product name from "ZUD" to its end. A 63-character tail is cut to
// its first 35 characters. A name without "ZUD" returns false and keeps the buffer's earlier text.
// The buffer is '#'-filled and 4 bytes larger than kFirmwareTextSize, so the byte at that index
// staying '#' shows nothing was written there.
TEST(FirmwareText, TakesTheTextFromZudAndBoundsIt)
{
    struct Case {
        const char *product;
        const char *before;
        const char *after;
        bool found;
    };
    const std::string longTail(60, 'x');
    const std::string longProduct = "Camera ZUD" + longTail;
    const std::string cut = ("ZUD" + longTail).substr(0, 35);
    const Case cases[] = {
        {"Ostrel Document Camera ZUD1.07.2", "", "ZUD1.07.2", true},
        {longProduct.c_str(), "", cut.c_str(), true},
        {"Document Camera", "ZUD0.99", "ZUD0.99", false}, // no text: the old one stays
    };
    for (const Case &c : cases) {
        char buffer[plexo::kFirmwareTextSize + 4];
        std::memset(buffer, '#', sizeof buffer);
        std::strcpy(buffer, c.before);
        EXPECT_EQ(plexo::extractFirmwareText(c.product, buffer), c.found);
        EXPECT_STREQ(buffer, c.after);
        EXPECT_EQ(buffer[plexo::kFirmwareTextSize], '#'); // nothing written past the buffer
    }
}
