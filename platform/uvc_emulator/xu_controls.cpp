// SPDX-License-Identifier: GPL-2.0-or-later
// The extension units and controls each emulated camera family declares, as its descriptors would.
#include "xu_controls.h"

namespace kestrix::uvcemu {

namespace {

using Guid = std::array<uint8_t, 16>;

// The property sets of the simulated firmware (platform/sim/firmware), bytes as stored.
const Guid genericSet = {0x70, 0x33, 0xF0, 0x28, 0x11, 0x63, 0x2E, 0x4A,
                         0xBA, 0x2C, 0x68, 0x90, 0xEB, 0x33, 0x40, 0x16};
const Guid heronSet = {0x5B, 0xEF, 0x79, 0xF6, 0xDF, 0x54, 0xFC, 0x4B,
                       0xB8, 0xCB, 0xCA, 0x7E, 0x89, 0xA5, 0x23, 0x3F};
const Guid egretSet = {0x82, 0x06, 0x61, 0x63, 0x70, 0x50, 0xAB, 0x49,
                       0xB8, 0xCC, 0xB3, 0x85, 0x5E, 0x8D, 0x22, 0x1D};
const Guid sensorSet = {0xD1, 0xE5, 0xC3, 0xA7, 0x2F, 0x4B, 0x8A, 0x4E,
                        0x9C, 0x61, 0x3D, 0x5F, 0x0B, 0x7E, 0x2A, 0x94};
const Guid presenterSdkSet = {0xC2, 0xF3, 0xA0, 0xD4, 0x15, 0x7B, 0x9E, 0x4C,
                              0x8E, 0x2A, 0x51, 0xB6, 0xC0, 0xD9, 0xE7, 0xF3};
const Guid configObjectSet = {0xB4, 0xC4, 0x2B, 0x61, 0x2C, 0x57, 0x22, 0x46,
                              0xAF, 0xE2, 0xA0, 0x7D, 0x3F, 0xD6, 0xF9, 0x86};

// The length of one record in the receiver's list control: with 3 links, selector 64 declares 816
// bytes.
constexpr uint16_t wirelessRecordSize = 272;

void put16(std::vector<uint8_t> &out, uint16_t value)
{
    out.push_back(uint8_t(value));
    out.push_back(uint8_t(value >> 8));
}

} // namespace

std::vector<XuUnit> extensionUnitsFor(uint16_t vendorId, uint16_t productId, int wirelessLinks,
                                      bool ploverLink)
{
    // wirelessLinks is tested before any ids, so a receiver always gets the single unit 1 on
    // genericSet, whatever its vendor and product.
    if (wirelessLinks > 0) {
        // The receiver's list control is as long as the list it holds.
        XuUnit unit{1, genericSet, {{1, 4}, {48, 4}, {64, uint16_t(wirelessLinks * wirelessRecordSize)}}};
        // The plover link adds selectors 2 and 3, four bytes each, to the same unit.
        if (ploverLink)
            unit.controls.insert(unit.controls.end(), {{2, 4}, {3, 4}});
        return {unit};
    }
    // Products of this vendor that are not listed break out of the switch and end with no units.
    if (vendorId == 0x1D4D) {
        switch (productId) {
        case 0x6000:
        case 0x6006:
        case 0x6007: return {{1, genericSet, {{1, 4}}}};
        case 0x6001: return {{4, sensorSet, {{1, 8}}}};
        case 0x6003: return {{3, heronSet, {{5, 4}}}};
        case 0x6005: return {{2, egretSet, {{14, 4}}}};
        default: break;
        }
    }
    // These two products declare two units, 5 and 6, in that order.
    if (vendorId == 0x04FC && (productId == 0x0156 || productId == 0x0260))
        return {{5, presenterSdkSet, {{1, 4}, {2, 4}, {3, 4}, {4, 4}}},
                {6, configObjectSet, {{1, 4}, {2, 4}}}};
    // Any other camera declares no extension units, so its descriptors hold only the VideoControl
    // and VideoStreaming interfaces.
    return {};
}

std::vector<uint8_t> usbDescriptors(uint16_t vendorId, uint16_t productId, uint16_t revision,
                                    const std::vector<XuUnit> &units)
{
    // The eight bytes here, the three 16-bit ids and the four bytes below make 18, the length in
    // the first byte.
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
        // Selector s sets bit (s-1)%8 of byte (s-1)/8, so selector 14 sets bit 5 of the second
        // byte. Selectors outside 1 to 16, such as 48 or 64, set no bit but stay among the unit's
        // controls.
        for (const XuControl &control : unit.controls)
            if (control.selector >= 1 && control.selector <= 16)
                controlBitmap[(control.selector - 1) / 8] |= uint8_t(1u << ((control.selector - 1) % 8));
        // Each unit descriptor has 4 header bytes, the 16 GUID bytes and 7 trailing bytes, which
        // makes the 27 in its first byte.
        body.insert(body.end(), {27, 0x24, 0x06, unit.unitId});
        body.insert(body.end(), unit.guid.begin(), unit.guid.end());
        body.insert(body.end(), {16, 1, 1, 2, controlBitmap[0], controlBitmap[1], 0});
    }
    // VideoStreaming interface, so the configuration looks whole.
    body.insert(body.end(), {9, 0x04, 1, 0, 0, 0x0E, 0x02, 0x00, 0});

    // The total counts the configuration header's own 9 bytes. With no units the body is 18 bytes,
    // so the total is 27; each unit adds 27.
    const uint16_t total = uint16_t(9 + body.size());
    out.insert(out.end(), {9, 0x02});
    put16(out, total);
    out.insert(out.end(), {2, 1, 0, 0x80, 250});
    out.insert(out.end(), body.begin(), body.end());
    return out;
}

} // namespace kestrix::uvcemu
