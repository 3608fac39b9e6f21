// SPDX-License-Identifier: GPL-2.0-or-later
// The extension units and controls each emulated camera family declares, as its descriptors would.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

namespace kestrix::uvcemu {

struct XuControl {
    uint8_t selector;
    uint16_t length; // what GET_LEN answers; every other request must be this size
};

struct XuUnit {
    uint8_t unitId;
    std::array<uint8_t, 16> guid; // as the unit descriptor holds it
    std::vector<XuControl> controls;
};

// The units of a camera with these USB ids; wirelessLinks > 0 makes it a
// wireless receiver, productBehindLink the product id its dock reports.
std::vector<XuUnit> extensionUnitsFor(uint16_t vendorId, uint16_t productId, int wirelessLinks,
                                      bool ploverLink);

// The raw USB descriptors (device, then one configuration with a
// VideoControl interface holding the units), as sysfs' "descriptors" shows them.
std::vector<uint8_t> usbDescriptors(uint16_t vendorId, uint16_t productId, uint16_t revision,
                                    const std::vector<XuUnit> &units);

} // namespace kestrix::uvcemu
