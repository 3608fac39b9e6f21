// SPDX-License-Identifier: GPL-2.0-or-later
// Key-pad camera: sensor registers as the sensor library reaches them.
#include "families.h"

#include <algorithm>
#include <cerrno>
#include <cstring>

namespace kestrix::platform::sim {

namespace {
// {A7C3E5D1-4B2F-4E8A-9C61-3D5F0B7E2A94}: the sensor library's register set, selector 1.
// Set {op, 0, reg lo, reg hi, value lo, value hi, 0, 0} with op 1 write, 2 select;
// get answers {2, 0, reg lo, reg hi, value lo, value hi, 0, 0}.
const Guid kSensorRegisterSet = {0xD1, 0xE5, 0xC3, 0xA7, 0x2F, 0x4B, 0x8A, 0x4E,
                                 0x9C, 0x61, 0x3D, 0x5F, 0x0B, 0x7E, 0x2A, 0x94};
constexpr uint16_t kCapabilities = 0x0FFF; // every function key: registers 22 and 23
} // namespace

KeypadFirmware::KeypadFirmware(const DeviceConfig &config)
    : Firmware(config)
    , capabilities_(config.capabilities < 0 ? kCapabilities : uint16_t(config.capabilities))
{
}

int KeypadFirmware::onExtensionUnit(XuRequest &r)
{
    if (std::memcmp(r.guid, kSensorRegisterSet.data(), 16) != 0 || r.selector != 1)
        return -ENOENT;
    if (!r.data || r.size < 8)
        return -EINVAL;
    uint8_t *d = r.data;
    const int reg = d[2] | (d[3] << 8);
    if (r.query == XuQuery::SetCur) {
        if (d[0] == 1) {
            writeRegister(reg, d[4] | (d[5] << 8));
            return 0;
        }
        if (d[0] == 2) {
            selected_ = reg;
            return 0;
        }
        return -EINVAL;
    }
    if (r.query != XuQuery::GetCur || selected_ < 0)
        return -EPIPE;
    const uint16_t value = readRegister(selected_);
    std::memset(d, 0, r.size);
    d[0] = 2;
    d[2] = uint8_t(selected_);
    d[3] = uint8_t(selected_ >> 8);
    d[4] = uint8_t(value);
    d[5] = uint8_t(value >> 8);
    selected_ = -1;
    return 0;
}

uint16_t KeypadFirmware::readRegister(int reg)
{
    switch (reg) {
    case 9: return cam_.powered ? 1 : 255;
    case 13: return cam_.lamp ? 1 : 0;
    case 16: return cam_.textMode ? 1 : 0;
    case 18: return uint16_t(cam_.orientation);
    case 19: return uint16_t(cam_.lastMenuCommand);
    case 20: return uint16_t(cam_.lastFirmwareCommand);
    case 22: return capabilities_ & 0xFF;
    case 23: return capabilities_ >> 8;
    case 35: return uint16_t(cam_.zoom);
    case 37: return uint16_t(cam_.brightness);
    default: return 0;
    }
}

void KeypadFirmware::writeRegister(int reg, int value)
{
    if (reg == 9) {
        if (value == 1 || value == 255)
            cam_.powered = value == 1;
        return;
    }
    if (!cam_.powered)
        return; // in standby only the power register listens
    switch (reg) {
    case 10: if (value == 1) ++cam_.autoFocuses; break;
    case 11: if (value == 1) ++cam_.autoTunes; break;
    case 13: if (value == 255) cam_.lamp = !cam_.lamp; break;
    case 16: if (value == 255) cam_.textMode = !cam_.textMode; break;
    case 18: if (value == 255) cam_.cycleOrientation(); break;
    case 19: cam_.lastMenuCommand = value; break;
    case 20: cam_.lastFirmwareCommand = value; break;
    case 21: if (value == 255) ++cam_.modeSelections; break;
    case 35: cam_.zoom = std::clamp(value, 0, 255); break;
    case 37: cam_.brightness = std::clamp(value, 0, 255); break;
    default: break;
    }
}

} // namespace kestrix::platform::sim
