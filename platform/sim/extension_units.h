// SPDX-License-Identifier: GPL-2.0-or-later
// The extension units and controls each simulated camera declares, and uvcvideo's rules for them.
#pragma once

#include "platform/types.h"

#include <array>
#include <cstdint>
#include <vector>

namespace kestrix::platform::sim {

struct DeviceConfig;

struct XuControl {
    uint8_t selector;
    uint16_t length; // what GET_LEN answers; every other request must be this size
};

struct XuUnit {
    uint8_t unitId;
    std::array<uint8_t, 16> guid; // as the unit descriptor holds it
    std::vector<XuControl> controls;
};

// The units a scenario device declares, by its family (its USB ids, the
// wireless links of a receiver).
std::vector<XuUnit> extensionUnitsOf(const DeviceConfig &config);

// What uvcvideo does with a request before the device sees it: -ENOENT for a
// unit or control the device does not declare, GET_LEN and GET_INFO answered
// from the declaration, -ENOBUFS for any other request whose size is not the
// control's length. 1 when the request must go on to the device.
int checkExtensionUnitRequest(const std::vector<XuUnit> &units, XuRequest &request);

} // namespace kestrix::platform::sim
