// SPDX-License-Identifier: GPL-2.0-or-later
// Finding a camera's UVC extension units in its raw USB descriptors.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace kestrix::platform {

struct ExtensionUnit {
    uint8_t unitId = 0;
    uint8_t guid[16] = {};
};

// Parses the descriptors as sysfs' "descriptors" attribute holds them (device
// descriptor, then every configuration); extension units are only taken from
// VideoControl interfaces. Malformed data ends the walk, never overruns it.
std::vector<ExtensionUnit> parseExtensionUnits(const uint8_t *data, size_t size);

} // namespace kestrix::platform
