// SPDX-License-Identifier: GPL-2.0-or-later
// The real device bus: GStreamer's device monitor for sources, sysfs for USB facts.
#pragma once

#include "linux/sysfs_reader.h"
#include "platform/device_bus.h"

namespace kestrix::platform {

class LinuxBus : public DeviceBus
{
public:
    explicit LinuxBus(std::string sysfsRoot);

    // A fixed name that identifies this DeviceBus implementation among the platform backends.
    const char *backendName() const override { return "linux"; }
    int listSources(SourceCategory category, std::vector<SourceInfo> *sources) override;
    int listUsbDevices(std::vector<UsbDeviceInfo> *devices) override;
    int listDisks(std::vector<DiskInfo> *disks) override;
    int listMixers(std::vector<MixerInfo> *mixers) override;
    std::unique_ptr<Camera> openCamera(const SourceInfo &source, int *error) override;
    std::unique_ptr<Disk> openDisk(const std::string &node, int *error) override;
    std::unique_ptr<UsbDevice> openUsbDevice(uint16_t vendorId, uint16_t productId,
                                             int *error) override;
    std::unique_ptr<Mixer> openMixer(const std::string &name, int *error) override;

private:
    // The sysfs reader holds its own root, and every USB and block-device path it reads is built
    // below that root.
    SysfsReader sysfs_;
};

} // namespace kestrix::platform
