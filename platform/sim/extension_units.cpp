// SPDX-License-Identifier: GPL-2.0-or-later
// The extension units and controls each simulated camera declares, and uvcvideo's rules for them.
#include "sim/extension_units.h"

#include "sim/scenario.h"

#include <algorithm>
#include <cerrno>
#include <cstring>

namespace kestrix::platform::sim {

namespace {

using Guid = std::array<uint8_t, 16>;

// The property sets of the firmware models (firmware/), bytes as the descriptor holds them.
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

// Bytes per device record in the receiver's list control, selector 64.
constexpr uint16_t wirelessRecordSize = 272;

} // namespace

std::vector<XuUnit> extensionUnitsOf(const DeviceConfig &config)
{
    const uint16_t vendorId = config.vendorId, productId = config.productId;
    const int wirelessLinks = int(config.wireless.size());
    // Set if any link reports product 0x6003; such a receiver also declares selectors 2 and 3.
    bool ploverLink = false;
    for (const WirelessLink &link : config.wireless)
        ploverLink = ploverLink || link.productId == 0x6003;
    // The receiver, as its firmware model is chosen; its list control is as
    // long as the list it holds.
    if (wirelessLinks > 0 || config.friendlyName == "Ostrel Wireless Wren") {
        // At least one record is declared, so a receiver with no links has a 272-byte list control
        // and one with three links has an 816-byte control.
        const int records = std::max(wirelessLinks, 1);
        XuUnit unit{1, genericSet, {{1, 4}, {48, 4}, {64, uint16_t(records * wirelessRecordSize)}}};
        if (ploverLink)
            unit.controls.insert(unit.controls.end(), {{2, 4}, {3, 4}});
        return {unit};
    }
    // The receiver test runs first, so a device with wireless links gets the receiver unit
    // whatever its own USB ids are.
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
    if (vendorId == 0x04FC && (productId == 0x0156 || productId == 0x0260))
        return {{5, presenterSdkSet, {{1, 4}, {2, 4}, {3, 4}, {4, 4}}},
                {6, configObjectSet, {{1, 4}, {2, 4}}}};
    // Any other device declares no units, so every request to it gets -ENOENT.
    return {};
}

int checkExtensionUnitRequest(const std::vector<XuUnit> &units, XuRequest &request)
{
    const XuUnit *unit = nullptr;
    // The loop does not stop at the first match, so if GUIDs or selectors repeat, the last one
    // declared is used. Units are found by GUID, not by unitId.
    for (const XuUnit &u : units)
        if (std::memcmp(u.guid.data(), request.guid, 16) == 0)
            unit = &u;
    if (!unit)
        return -ENOENT;
    const XuControl *control = nullptr;
    for (const XuControl &c : unit->controls)
        if (c.selector == request.selector)
            control = &c;
    if (!control)
        return -ENOENT;
    // This is checked after the lookup, so an undeclared unit or control gets -ENOENT even when
    // there is no buffer.
    if (!request.data)
        return -EFAULT;
    switch (request.query) {
    case XuQuery::GetLen:
        if (request.size != 2)
            return -ENOBUFS;
        // The length is written little-endian: 816 (0x0330) becomes 0x30 then 0x03.
        request.data[0] = uint8_t(control->length);
        request.data[1] = uint8_t(control->length >> 8);
        return 0;
    case XuQuery::GetInfo:
        if (request.size != 1)
            return -ENOBUFS;
        // In UVC's info bitmap, bit 0 means GET is supported and bit 1 means SET is supported.
        request.data[0] = 0x03; // get and set
        return 0;
    case XuQuery::SetCur:
    case XuQuery::GetCur:
    case XuQuery::GetMin:
    case XuQuery::GetMax:
    case XuQuery::GetRes:
    case XuQuery::GetDef:
        // Only the size is checked here; 1 tells the caller to pass the request on to the
        // firmware.
        return request.size == control->length ? 1 : -ENOBUFS;
    }
    // Reached only for a query value outside the enumeration.
    return -EINVAL;
}

} // namespace kestrix::platform::sim
