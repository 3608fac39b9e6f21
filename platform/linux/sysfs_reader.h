// SPDX-License-Identifier: GPL-2.0-or-later
// Reads USB facts and removable disks from sysfs below a given root.
#pragma once

#include "platform/types.h"

#include <string>
#include <vector>

namespace kestrix::platform {

// The root is "/sys" on a real system; tests pass a small fixture tree.
class SysfsReader
{
public:
    explicit SysfsReader(std::string root);

    // The USB device a video4linux node ("video0") belongs to, found by walking
    // up from class/video4linux/<node>/device. 0, -ENOENT when the node is not
    // on USB, or the error of reading an attribute.
    int usbDeviceOfVideoNode(const std::string &videoNode, UsbDeviceInfo *info) const;

    // The sysfs directory of that USB device.
    int usbDirectoryOfVideoNode(const std::string &videoNode, std::string *directory) const;

    // The raw descriptors of a USB device directory (its "descriptors" file).
    static int readDescriptors(const std::string &directory, std::vector<uint8_t> *bytes);

    // Every device under bus/usb/devices, by bus position; devices whose ids
    // cannot be read are left out.
    int listUsbDevices(std::vector<UsbDeviceInfo> *devices) const;

    // The video4linux nodes ("/dev/video0") with their "name" attribute, by node.
    int listVideoNodes(std::vector<SourceInfo> *nodes) const;

    // Removable SCSI disks under class/block ("sdb"), as "/dev/sdb".
    int listRemovableDisks(std::vector<DiskInfo> *disks) const;

    // Reads one USB device directory (idVendor, idProduct, bcdDevice, product).
    static int readUsbDevice(const std::string &directory, UsbDeviceInfo *info);

    // "USB\Vid_1D4D&Pid_6003&Rev_0100" then "USB\Vid_1D4D&Pid_6003".
    static std::vector<std::string> hardwareIds(const UsbDeviceInfo &info);

    // "usb#vid_1d4d&pid_6003#<bus position>#<node>"
    static std::string devicePath(const UsbDeviceInfo &info, const std::string &node);

private:
    std::string root_;
};

} // namespace kestrix::platform
