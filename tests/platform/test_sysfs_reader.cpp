// SPDX-License-Identifier: GPL-2.0-or-later
// The sysfs reader on small fixture trees shaped like the kernel's.
#include "linux/sysfs_reader.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <fstream>

using kestrix::platform::DiskInfo;
using kestrix::platform::SysfsReader;
using kestrix::platform::UsbDeviceInfo;
namespace fs = std::filesystem;

namespace {

// Each test gets a fresh temporary root, which TearDown removes whole. controller is the PCI host
// directory under which the USB devices are built.
class SysfsTree : public testing::Test
{
protected:
    void SetUp() override
    {
        // mkdtemp replaces the six X characters in place, so afterwards the string holds the
        // created directory's name. This needs a writable buffer, which data() gives.
        std::string pattern = testing::TempDir() + "sysfs-XXXXXX";
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        root = pattern;
        controller = root / "devices/pci0000:00/0000:00:14.0";
    }
    void TearDown() override { fs::remove_all(root); }

    void write(const fs::path &file, const std::string &text)
    {
        fs::create_directories(file.parent_path());
        // A trailing newline is added, as kernel attributes have, so the reader must strip it.
        std::ofstream(file) << text << "\n";
    }

    // A USB device at bus position `name` under `parent`, listed in bus/usb/devices.
    fs::path usbDevice(const fs::path &parent, const std::string &name, const char *vendor,
                       const char *product, const char *revision, const char *productName)
    {
        // The device directory nests inside its parent's, as hubs do in sysfs. bus/usb/devices
        // only gets a relative symlink to it, so the reader must follow links.
        const fs::path dir = parent / name;
        write(dir / "idVendor", vendor);
        write(dir / "idProduct", product);
        write(dir / "bcdDevice", revision);
        // A null productName leaves out the product attribute, like a device without that string.
        if (productName)
            write(dir / "product", productName);
        fs::create_directories(root / "bus/usb/devices");
        fs::create_directory_symlink(fs::relative(dir, root / "bus/usb/devices"),
                                     root / "bus/usb/devices" / name);
        return dir;
    }

    // A video4linux node on interface 1.0 of a USB device, as the kernel links it.
    void videoNode(const fs::path &device, const std::string &node)
    {
        // The interface directory is the device name plus ":1.0", for example "1-2:1.0".
        const fs::path interface = device / (device.filename().string() + ":1.0");
        const fs::path nodeDir = interface / "video4linux" / node;
        fs::create_directories(nodeDir);
        write(interface / "bInterfaceClass", "0e");
        // Resolved from video4linux/<node>, three levels up is the device directory, so the device
        // link lands on the interface, as the kernel's does.
        fs::create_directory_symlink("../../../" + interface.filename().string(),
                                     nodeDir / "device");
        fs::create_directories(root / "class/video4linux");
        fs::create_directory_symlink(fs::relative(nodeDir, root / "class/video4linux"),
                                     root / "class/video4linux" / node);
    }

    fs::path root;
    fs::path controller;
};

} // namespace

TEST_F(SysfsTree, CameraGivesIdsDevicePathAndHardwareIds)
{
    const fs::path usb1 = usbDevice(controller, "usb1", "1d6b", "0002", "0601", "xHCI Host Controller");
    const fs::path camera = usbDevice(usb1, "1-2", "1d4d", "6003", "0100",
                                      "Heron Document Camera ZUD-H1.02");
    videoNode(camera, "video0");

    SysfsReader reader(root.string());
    UsbDeviceInfo info;
    ASSERT_EQ(reader.usbDeviceOfVideoNode("video0", &info), 0);
    EXPECT_EQ(info.vendorId, 0x1d4d);
    EXPECT_EQ(info.productId, 0x6003);
    EXPECT_EQ(info.revision, 0x0100);
    EXPECT_EQ(info.product, "Heron Document Camera ZUD-H1.02");
    EXPECT_EQ(info.busPosition, "1-2");
    // Hex ids are uppercased in hardware ids, so 1d4d becomes 1D4D, and the revision appears only
    // in the first.
    EXPECT_EQ(info.hardwareIds,
              (std::vector<std::string>{"USB\\Vid_1D4D&Pid_6003&Rev_0100", "USB\\Vid_1D4D&Pid_6003"}));
    // The device path joins the lowercase vid and pid, the bus position and the node path with
    // '#'.
    EXPECT_EQ(SysfsReader::devicePath(info, "/dev/video0"), "usb#vid_1d4d&pid_6003#1-2#/dev/video0");

    // An absent node gives -ENOENT, and a name that climbs out of its directory is refused with
    // -EINVAL.
    EXPECT_EQ(reader.usbDeviceOfVideoNode("video7", &info), -ENOENT);
    EXPECT_EQ(reader.usbDeviceOfVideoNode("../video0", &info), -EINVAL);
}

TEST_F(SysfsTree, HubWithTwoDevicesListsEveryDeviceButNoInterfaces)
{
    const fs::path usb1 = usbDevice(controller, "usb1", "1d6b", "0002", "0601", nullptr);
    const fs::path hub = usbDevice(usb1, "1-1", "05e3", "0608", "8537", "USB2.0 Hub");
    const fs::path egret = usbDevice(hub, "1-1.1", "1d4d", "6005", "0200", "Egret");
    // A device without a product string is still listed.
    usbDevice(hub, "1-1.2", "04fc", "1000", "0100", nullptr);
    videoNode(egret, "video2");
    // Interfaces sit beside devices in bus/usb/devices and carry no ids.
    fs::create_directory_symlink(fs::relative(egret / "1-1.1:1.0", root / "bus/usb/devices"),
                                 root / "bus/usb/devices/1-1.1:1.0");

    SysfsReader reader(root.string());
    std::vector<UsbDeviceInfo> devices;
    ASSERT_EQ(reader.listUsbDevices(&devices), 0);
    // The count is four: the root hub, the hub and its two children. The interface link adds none.
    // The order matches sorting by name: "1-1", "1-1.1", "1-1.2", then "usb1".
    ASSERT_EQ(devices.size(), 4u);
    EXPECT_EQ(devices[0].busPosition, "1-1");
    EXPECT_EQ(devices[1].busPosition, "1-1.1");
    EXPECT_EQ(devices[1].hardwareIds[1], "USB\\Vid_1D4D&Pid_6005");
    EXPECT_EQ(devices[2].busPosition, "1-1.2");
    EXPECT_EQ(devices[2].hardwareIds[0], "USB\\Vid_04FC&Pid_1000&Rev_0100");
    EXPECT_EQ(devices[3].busPosition, "usb1");

    UsbDeviceInfo info;
    ASSERT_EQ(reader.usbDeviceOfVideoNode("video2", &info), 0);
    EXPECT_EQ(info.busPosition, "1-1.1");
    EXPECT_EQ(info.productId, 0x6005);
}

TEST_F(SysfsTree, UnreadableAttributeSkipsTheDeviceOrFailsTheLookup)
{
    const fs::path usb1 = usbDevice(controller, "usb1", "1d6b", "0002", "0601", nullptr);
    const fs::path good = usbDevice(usb1, "1-1", "1d4d", "6000", "0100", nullptr);
    const fs::path broken = usbDevice(usb1, "1-2", "1d4d", "6001", "0100", nullptr);
    // A read that fails even for root: the attribute is a directory.
    fs::remove(broken / "idProduct");
    fs::create_directory(broken / "idProduct");
    videoNode(broken, "video4");
    // A garbled id is not an id either.
    const fs::path garbled = usbDevice(usb1, "1-3", "1d4d", "60zz", "0100", nullptr);
    (void)good;
    (void)garbled;

    SysfsReader reader(root.string());
    std::vector<UsbDeviceInfo> devices;
    ASSERT_EQ(reader.listUsbDevices(&devices), 0);
    // Listing still succeeds, but only devices whose ids read and parse are kept. 1-2 has an
    // unreadable id and 1-3 a non-hex one, so 1-1 and usb1 remain.
    ASSERT_EQ(devices.size(), 2u);
    EXPECT_EQ(devices[0].busPosition, "1-1");
    EXPECT_EQ(devices[1].busPosition, "usb1");

    UsbDeviceInfo info;
    // A lookup, unlike a listing, fails with the read's own error, and reading a directory gives
    // EISDIR.
    EXPECT_EQ(reader.usbDeviceOfVideoNode("video4", &info), -EISDIR);
}

TEST_F(SysfsTree, MissingTreeIsAnErrorNotAnEmptyBus)
{
    SysfsReader reader((root / "absent").string());
    std::vector<UsbDeviceInfo> devices;
    EXPECT_EQ(reader.listUsbDevices(&devices), -ENOENT);
    std::vector<DiskInfo> disks;
    EXPECT_EQ(reader.listRemovableDisks(&disks), -ENOENT);
}

TEST_F(SysfsTree, RemovableDisksOnly)
{
    // Only sdb is expected: sda is not removable, and the partition sdb1 and loop0 must be left
    // out even though they report removable.
    write(root / "class/block/sda/removable", "0");
    write(root / "class/block/sdb/removable", "1");
    write(root / "class/block/sdb/device/vendor", "Ostrel  ");
    write(root / "class/block/sdb/device/model", "Egret Storage   ");
    write(root / "class/block/sdb1/removable", "1");
    write(root / "class/block/loop0/removable", "1");

    SysfsReader reader(root.string());
    std::vector<DiskInfo> disks;
    ASSERT_EQ(reader.listRemovableDisks(&disks), 0);
    ASSERT_EQ(disks.size(), 1u);
    EXPECT_EQ(disks[0].node, "/dev/sdb");
    // The node is /dev plus the block name. Padding spaces in vendor and model are trimmed along
    // with the newline.
    EXPECT_EQ(disks[0].vendor, "Ostrel");
    EXPECT_EQ(disks[0].model, "Egret Storage");
}
