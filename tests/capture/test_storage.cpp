// SPDX-License-Identifier: GPL-2.0-or-later
// Mass storage and power: SG_IO requests byte for byte, the MSDC, CAM and OldModel exports on the simulator.
#include "linux/scsi_disk.h"
#include "linux/usb_vendor_device.h"
#include "old_model.h"
#include "sim_scenario.h"
#include "storage_requests.h"

#include "plexo.h"

#include <sys/stat.h>

#include <cstring>
#include <filesystem>
#include <fstream>

using namespace kestrix::platform;
using plexo::StorageCommand;

// Each command must give a 10-byte CDB whose first byte is its opcode. The direction and transfer
// length must match what the command returns: only Inquiry (36 bytes) and QueryPower (4 bytes)
// read data.
TEST(StorageRequests, SgIoHeadersOfEachCommand)
{
    struct Case {
        StorageCommand command;
        std::vector<uint8_t> cdb;
        int direction;
        unsigned length;
    };
    const Case cases[] = {
        {StorageCommand::Inquiry, {0x12, 0, 0, 0, 0x24, 0, 0, 0, 0, 0}, SG_DXFER_FROM_DEV, 36},
        {StorageCommand::SwitchToCamera, {0xFF, 0, 0, 0, 0, 0, 0, 0, 0, 0}, SG_DXFER_NONE, 0},
        {StorageCommand::PowerOn, {0xFE, 0, 0, 0, 0, 0, 0, 0, 0, 0}, SG_DXFER_NONE, 0},
        {StorageCommand::PowerOff, {0xFD, 0, 0, 0, 0, 0, 0, 0, 0, 0}, SG_DXFER_NONE, 0},
        {StorageCommand::QueryPower, {0xFC, 0, 0, 0, 0x04, 0, 0, 0, 0, 0}, SG_DXFER_FROM_DEV, 4},
    };
    for (const Case &c : cases) {
        // Sized for the largest reply, the 36-byte inquiry.
        uint8_t data[36] = {};
        ScsiRequest request = plexo::storageRequest(c.command, data);
        const sg_io_hdr_t h = buildSgIoHeader(request);
        EXPECT_EQ(h.interface_id, 'S');
        EXPECT_EQ(h.dxfer_direction, c.direction);
        EXPECT_EQ(h.cmd_len, 10);
        EXPECT_EQ(std::vector<uint8_t>(h.cmdp, h.cmdp + h.cmd_len), c.cdb);
        EXPECT_EQ(h.mx_sb_len, 32);
        EXPECT_EQ(h.sbp, request.sense);
        EXPECT_EQ(h.dxfer_len, c.length);
        // Commands without data must leave dxferp null rather than point at the unused buffer.
        EXPECT_EQ(h.dxferp, c.length ? static_cast<void *>(data) : nullptr);
        EXPECT_EQ(h.timeout, 2000u);
        // The request holds 16 CDB bytes, and the six past the ten that are used must stay zero.
        EXPECT_EQ(std::vector<uint8_t>(request.cdb + 10, request.cdb + 16), std::vector<uint8_t>(6, 0));
    }
}

// A clean header gives 0. A check-condition status (0x02) gives -EIO, and so does a driver-sense
// status with sense bytes written. A host status such as 0x01 gives -ENODEV.
TEST(StorageRequests, SgIoOutcomes)
{
    ScsiRequest request;
    sg_io_hdr_t h{};
    EXPECT_EQ(sgIoResult(h, request), 0);
    h.status = 0x02;
    h.sb_len_wr = 18;
    EXPECT_EQ(sgIoResult(h, request), -EIO);
    h = {};
    h.host_status = 0x01;
    EXPECT_EQ(sgIoResult(h, request), -ENODEV);
    h = {};
    h.driver_status = 0x08; // driver sense
    h.sb_len_wr = 14;
    EXPECT_EQ(sgIoResult(h, request), -EIO);
}

TEST(StorageRequests, OldModelSetupPackets)
{
    // 64 bytes, matching the length 0x40 that the query packet carries in its last two bytes.
    uint8_t answer[64];
    // Setup packets are laid out as bmRequestType, bRequest, then little-endian wValue, wIndex and
    // wLength. 0xC0 marks a vendor request that reads from the device. The query uses request 0xFE
    // and asks for 64 bytes, while SetPower(1) uses request 0x01 with wValue 1 and no data.
    EXPECT_EQ(usbSetupPacket(plexo::oldModelQueryPower(answer)),
              (std::array<uint8_t, 8>{0xC0, 0xFE, 0, 0, 0, 0, 0x40, 0}));
    EXPECT_EQ(usbSetupPacket(plexo::oldModelSetPower(1)),
              (std::array<uint8_t, 8>{0xC0, 0x01, 0x01, 0, 0, 0, 0, 0}));
}

namespace {
// Two removable disks that both start in storage mode. The stick comes first, so a lookup that
// took the first disk would return the wrong drive; only the camera reports the Ostrel vendor.
const char kTwoDisks[] = "scenario two removable disks\n"
                         "device stick\n  name Stick\n  usb 0951:1666\n  storage 0951:1666\n"
                         "  start storage\n  disk-vendor Kingston\n  disk-model DataTraveler\n"
                         "device camera\n  name Ostrel Egret\n  usb 1d4d:6005\n  storage 1d4d:6015\n"
                         "  start storage\n  disk-vendor Ostrel\n  disk-model Egret Storage\n"
                         "  format MJPG 30 640x480\n";
}

TEST(MassStorage, FindsTheCameraDiskAmongRemovableDisks)
{
    auto *bus = installScenarioText(kTwoDisks);
    ASSERT_NE(bus, nullptr);
    // A sentinel that shows whether a failing lookup leaves the buffer untouched; it is checked
    // again at the end.
    char path[PLEXO_DRIVE_PATH_SIZE] = "untouched";
    ASSERT_EQ(MSDC_GetDriveName(path), 0);
    EXPECT_STREQ(path, "/dev/sim/camera");
    unsigned char inquiry[36] = {};
    ASSERT_EQ(MSDC_GetInquireData(path, inquiry), 0);
    // The SCSI inquiry vendor field is bytes 8 to 15, padded with spaces to eight characters.
    EXPECT_EQ(std::string(reinterpret_cast<char *>(inquiry + 8), 8), "Ostrel  ");

    int state = 55;
    // Result codes used here: 2 when the disk rejects the vendor query, 1 when the device path
    // does not exist, and 0 on success. On failure the state is left unchanged.
    EXPECT_EQ(MSDC_QueryPower("/dev/sim/stick", &state), 2); // rejects 0xFC
    EXPECT_EQ(state, 55);
    EXPECT_EQ(MSDC_QueryPower("/dev/sim/nothing", &state), 1);
    ASSERT_EQ(MSDC_PowerOff(path), 0);
    ASSERT_EQ(MSDC_QueryPower(path, &state), 0);
    EXPECT_EQ(state, 0);
    // Powering the Egret on also moves it back to camera mode, which the bus state confirms.
    ASSERT_EQ(MSDC_PowerOn(path), 0); // the Egret wakes up as a camera
    sim::DeviceState device;
    ASSERT_EQ(bus->state("camera", &device), 0);
    EXPECT_EQ(device.mode, sim::Mode::Camera);
    EXPECT_TRUE(device.powered);

    // The generic scenario has no camera disk, so the lookup returns 1 and keeps the sentinel.
    installScenario("generic");
    std::strcpy(path, "untouched");
    EXPECT_EQ(MSDC_GetDriveName(path), 1);
    EXPECT_STREQ(path, "untouched");
}

// The CAM calls need the config object. Before it exists they return 1 and leave their outputs
// alone. Once the camera has switched to storage, the power query returns 2. After release,
// switching returns 1. The generic scenario answers 0 yet creates no object, and the none scenario
// answers 3.
TEST(ConfigObject, PresenterPowerAndMassStorage)
{
    auto *bus = installScenario("presenter");
    int power = 9;
    EXPECT_EQ(CAM_QueryPower(&power), 1); // before the object
    EXPECT_EQ(CAM_SetPower(0), 1);
    EXPECT_EQ(power, 9);
    ASSERT_EQ(CAM_GetConfigObject(), 0);
    ASSERT_EQ(CAM_QueryPower(&power), 0);
    EXPECT_EQ(power, 1);
    ASSERT_EQ(CAM_SetPower(0), 0);
    sim::DeviceState device;
    ASSERT_EQ(bus->state("camera", &device), 0);
    EXPECT_FALSE(device.powered);
    ASSERT_EQ(CAM_SwitchToMSDC(), 0);
    ASSERT_EQ(bus->state("camera", &device), 0);
    EXPECT_EQ(device.mode, sim::Mode::Storage);
    EXPECT_EQ(device.productId, 0x1000);
    EXPECT_EQ(CAM_QueryPower(&power), 2); // the camera left video mode
    EXPECT_EQ(CAM_ReleaseConfigObject(), 0);
    EXPECT_EQ(CAM_SwitchToMSDC(), 1);

    installScenario("generic");
    EXPECT_EQ(CAM_GetConfigObject(), 0); // no presenter: the object stays absent
    EXPECT_EQ(CAM_QueryPower(&power), 1);
    installScenario("none");
    EXPECT_EQ(CAM_GetConfigObject(), 3);
}

TEST(OldModel, NameFileAndVendorRequests)
{
    namespace fs = std::filesystem;
    // A private XDG_CONFIG_HOME for each process, so the name-file lookup reads only what this
    // test writes.
    const fs::path config = fs::temp_directory_path() / ("camctl-config-" + std::to_string(getpid()));
    fs::remove_all(config);
    setenv("XDG_CONFIG_HOME", config.c_str(), 1);
    // A settle time of zero keeps the power calls from waiting.
    plexo::setOldModelSettleMilliseconds(0);
    auto *bus = installScenario("oldmodel");
    int power = 42;
    // With no name file under the config directory, both calls return 1.
    EXPECT_EQ(OldModel_QueryPower(&power), 1); // no name file
    EXPECT_EQ(OldModel_SetPower(1), 1);

    fs::create_directories(config / "plexo");
    ::chmod((config / "plexo").c_str(), 0700);
    const fs::path file = config / "plexo/OSTRELPORTNAME.dat";
    // The trailing second line does not stop the device name on the first line from being used.
    std::ofstream(file) << "/dev/sim/usb/camera\nsecond line\n";
    ::chmod(file.c_str(), 0600);
    ASSERT_EQ(OldModel_QueryPower(&power), 0);
    EXPECT_EQ(power, 1);
    ASSERT_EQ(OldModel_SetPower(0), 0);
    sim::DeviceState device;
    ASSERT_EQ(bus->state("camera", &device), 0);
    EXPECT_FALSE(device.powered);
    ASSERT_EQ(OldModel_QueryPower(&power), 0);
    EXPECT_EQ(power, 0);

    ::chmod(file.c_str(), 0622); // anyone could plant a device name
    power = 42;
    EXPECT_EQ(OldModel_QueryPower(&power), 1);
    EXPECT_EQ(power, 42);
    ::chmod(file.c_str(), 0600);
    std::ofstream(file) << "/dev/sim/usb/missing\n";
    // A name pointing at a device that does not exist gives 2, unlike the 1 returned for a missing
    // file.
    EXPECT_EQ(OldModel_SetPower(1), 2);
    fs::remove_all(config);
}
