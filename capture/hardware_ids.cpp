// SPDX-License-Identifier: GPL-2.0-or-later
// The USB hardware-id scan behind EnumOstrelDeviceType and EnumOstrelDeviceModel.
#include "hardware_ids.h"

#include "device_models.h"
#include "platform/device_bus.h"

#include <cstring>

namespace plexo {

std::vector<std::string> boundedHardwareIds(const std::vector<std::string> &ids)
{
    // The list as the device reports it: strings with their terminators, then
    // an empty string, all within 512 bytes.
    char list[hardwareIdListBytes] = {};
    size_t used = 0;
    for (const auto &id : ids) {
        if (id.empty())
            break; // an empty string ends the list
        if (used + id.size() + 2 > sizeof list)
            break;
        std::memcpy(list + used, id.c_str(), id.size() + 1);
        used += id.size() + 1;
    }

    std::vector<std::string> strings;
    for (size_t at = 0; at < used && strings.size() < maxHardwareIds;) {
        const size_t length = strnlen(list + at, used - at);
        if (length <= maxHardwareIdLength)
            strings.emplace_back(list + at, length);
        at += length + 1;
    }
    return strings;
}

int scanHardwareIds(kestrix::platform::DeviceBus *bus, IdScan scan, int *value)
{
    std::vector<kestrix::platform::UsbDeviceInfo> devices;
    if (!bus || bus->listUsbDevices(&devices) < 0)
        return 1;
    for (const auto &device : devices) {
        for (const auto &id : boundedHardwareIds(device.hardwareIds)) {
            const int match = scan == IdScan::DeviceType ? deviceTypeForHardwareId(id.c_str())
                                                         : modelForHardwareId(id.c_str());
            if (match >= 0) {
                *value = match;
                return 0;
            }
        }
    }
    *value = 0;
    return 2;
}

} // namespace plexo
