// SPDX-License-Identifier: GPL-2.0-or-later
// A USB device taking control transfers through libusb (usbfs).
#pragma once

#include "platform/usb_device.h"

#include <array>
#include <memory>
#include <string>

struct libusb_context;
struct libusb_device_handle;

namespace kestrix::platform {

// The 8-byte setup packet a control request puts on the wire.
std::array<uint8_t, 8> usbSetupPacket(const UsbControlRequest &request);

class LinuxUsbDevice : public UsbDevice
{
public:
    static std::unique_ptr<LinuxUsbDevice> openIds(uint16_t vendorId, uint16_t productId, int *error);
    // path: a usbfs device file, "/dev/bus/usb/001/004".
    static std::unique_ptr<LinuxUsbDevice> openFile(const std::string &path, int *error);
    LinuxUsbDevice(libusb_context *context, libusb_device_handle *handle, int fd);
    ~LinuxUsbDevice() override;
    int control(UsbControlRequest &request) override;

private:
    libusb_context *context_;
    libusb_device_handle *handle_;
    int fd_; // owned when the device was opened from its file
};

} // namespace kestrix::platform
