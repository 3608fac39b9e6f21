// SPDX-License-Identifier: GPL-2.0-or-later
// The USB hardware-id scan behind EnumOstrelDeviceType and EnumOstrelDeviceModel.
#pragma once

#include <string>
#include <vector>

namespace kestrix::platform {
class DeviceBus;
}

namespace plexo {

constexpr size_t hardwareIdListBytes = 512;
constexpr size_t maxHardwareIds = 32;
constexpr size_t maxHardwareIdLength = 63;

// Packs a device's ids as the 512-byte list the scan reads and splits it again
// into at most 32 strings of at most 63 characters; what does not fit is cut
// off, longer strings are dropped (no known id is that long).
std::vector<std::string> boundedHardwareIds(const std::vector<std::string> &ids);

enum class IdScan { DeviceType, Model };

// 0 with *value written when a known id was found, 2 with *value = 0 when
// none, 1 when the device list cannot be read (*value untouched).
int scanHardwareIds(kestrix::platform::DeviceBus *bus, IdScan scan, int *value);

} // namespace plexo
