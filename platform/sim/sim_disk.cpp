// SPDX-License-Identifier: GPL-2.0-or-later
// Simulated disk and USB device handles.
#include "sim/sim_disk.h"

#include "sim/sim_bus.h"

namespace kestrix::platform::sim {

SimDisk::SimDisk(SimBus &bus, std::string deviceId)
    : bus_(bus)
    , deviceId_(std::move(deviceId))
{
}

int SimDisk::scsi(ScsiRequest &request)
{
    // The bus checks that the device is plugged and in storage mode before its firmware sees the
    // request.
    return bus_.scsi(deviceId_, request);
}

SimUsbDevice::SimUsbDevice(SimBus &bus, std::string deviceId)
    : bus_(bus)
    , deviceId_(std::move(deviceId))
{
}

int SimUsbDevice::control(UsbControlRequest &request)
{
    // Goes through the bus's any-mode path, so it works in camera or storage mode while the device
    // is plugged.
    return bus_.usbControl(deviceId_, request);
}

} // namespace kestrix::platform::sim
