// SPDX-License-Identifier: GPL-2.0-or-later
// The raw USB descriptors of an emulated camera, as sysfs' "descriptors" attribute shows them.
#include "usb_descriptors.h"

namespace kestrix::uvcemu {

namespace {

void put16(std::vector<uint8_t> &out, uint16_t value)
{
    out.push_back(uint8_t(value));
    out.push_back(uint8_t(value >> 8));
}

} // namespace

std::vector<uint8_t> usbDescriptors(uint16_t vendorId, uint16_t productId, uint16_t revision,
                                    const std::vector<XuUnit> &units)
{
    std::vector<uint8_t> out = {18, 0x01, 0x00, 0x02, 0xEF, 0x02, 0x01, 64};
    put16(out, vendorId);
    put16(out, productId);
    put16(out, revision);
    out.insert(out.end(), {1, 2, 0, 1});

    std::vector<uint8_t> body;
    // VideoControl interface, then one extension unit descriptor per unit.
    body.insert(body.end(), {9, 0x04, 0, 0, 1, 0x0E, 0x01, 0x00, 0});
    for (const XuUnit &unit : units) {
        uint8_t controlBitmap[2] = {};
        for (const XuControl &control : unit.controls)
            if (control.selector >= 1 && control.selector <= 16)
                controlBitmap[(control.selector - 1) / 8] |= uint8_t(1u << ((control.selector - 1) % 8));
        body.insert(body.end(), {27, 0x24, 0x06, unit.unitId});
        body.insert(body.end(), unit.guid.begin(), unit.guid.end());
        body.insert(body.end(), {16, 1, 1, 2, controlBitmap[0], controlBitmap[1], 0});
    }
    // VideoStreaming interface, so the configuration looks whole.
    body.insert(body.end(), {9, 0x04, 1, 0, 0, 0x0E, 0x02, 0x00, 0});

    const uint16_t total = uint16_t(9 + body.size());
    out.insert(out.end(), {9, 0x02});
    put16(out, total);
    out.insert(out.end(), {2, 1, 0, 0x80, 250});
    out.insert(out.end(), body.begin(), body.end());
    return out;
}

} // namespace kestrix::uvcemu
