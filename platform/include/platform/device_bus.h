// SPDX-License-Identifier: GPL-2.0-or-later
// The device platform: lists what is plugged in and opens it.
#pragma once

#include "platform/camera.h"
#include "platform/disk.h"
#include "platform/mixer.h"
#include "platform/types.h"
#include "platform/usb_device.h"

#include <memory>
#include <string>
#include <vector>

namespace kestrix::platform {

// One bus per process, chosen when the capture library loads. Listing calls
// return 0 or a negative errno value (the list is then empty); open calls
// return null and set *error when given. All calls may come from any thread.
class DeviceBus
{
public:
    virtual ~DeviceBus() = default;

    virtual const char *backendName() const = 0; // "linux", "sim"

    virtual int listSources(SourceCategory category, std::vector<SourceInfo> *sources) = 0;
    virtual int listUsbDevices(std::vector<UsbDeviceInfo> *devices) = 0;
    virtual int listDisks(std::vector<DiskInfo> *disks) = 0;
    virtual int listMixers(std::vector<MixerInfo> *mixers) = 0;

    // source is one entry of listSources(SourceCategory::Video).
    virtual std::unique_ptr<Camera> openCamera(const SourceInfo &source, int *error) = 0;
    // node is DiskInfo::node.
    virtual std::unique_ptr<Disk> openDisk(const std::string &node, int *error) = 0;
    // The first present device with these ids.
    virtual std::unique_ptr<UsbDevice> openUsbDevice(uint16_t vendorId, uint16_t productId,
                                                     int *error) = 0;
    // A USB device by its device file (the usbfs node "/dev/bus/usb/001/004";
    // the simulator's are "/dev/sim/usb/<device id>").
    virtual std::unique_ptr<UsbDevice> openUsbDeviceFile(const std::string &path, int *error) = 0;
    // id is MixerInfo::id.
    virtual std::unique_ptr<Mixer> openMixer(const std::string &id, int *error) = 0;
};

} // namespace kestrix::platform
