// SPDX-License-Identifier: GPL-2.0-or-later
// The raw USB descriptors of an emulated camera, as sysfs' "descriptors" attribute shows them.
#pragma once

#include "sim/extension_units.h"

#include <cstdint>
#include <vector>

namespace kestrix::uvcemu {

using platform::sim::XuControl;
using platform::sim::XuUnit;

// The device descriptor, then one configuration whose VideoControl interface
// holds the extension units.
std::vector<uint8_t> usbDescriptors(uint16_t vendorId, uint16_t productId, uint16_t revision,
                                    const std::vector<XuUnit> &units);

} // namespace kestrix::uvcemu
