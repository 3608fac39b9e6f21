// SPDX-License-Identifier: GPL-2.0-or-later
// An opened simulated disk and USB device: requests go to the device's firmware.
#pragma once

#include "platform/disk.h"
#include "platform/usb_device.h"

#include <string>

namespace kestrix::platform::sim {

class SimBus;

// Must not outlive the bus; a device unplugged or out of storage mode answers -ENODEV.
class SimDisk : public Disk
{
public:
    SimDisk(SimBus &bus, std::string deviceId);
    int scsi(ScsiRequest &request) override;

private:
    SimBus &bus_;
    std::string deviceId_;
};

class SimUsbDevice : public UsbDevice
{
public:
    SimUsbDevice(SimBus &bus, std::string deviceId);
    int control(UsbControlRequest &request) override;

private:
    SimBus &bus_;
    std::string deviceId_;
};

} // namespace kestrix::platform::sim
