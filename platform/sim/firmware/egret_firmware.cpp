// SPDX-License-Identifier: GPL-2.0-or-later
// Egret: one-shot key registers, the capability register and zoom; standby is mass storage.
#include "families.h"

#include <algorithm>

namespace kestrix::platform::sim {

namespace {
constexpr uint16_t kCapabilities = 0x01FF; // every key and every automatic choice
}

EgretFirmware::EgretFirmware(const DeviceConfig &config)
    : RegisterFirmware(config, RegisterDialect::Egret)
    , capabilities_(config.capabilities < 0 ? kCapabilities : uint16_t(config.capabilities))
{
}

uint16_t EgretFirmware::readRegister(int address)
{
    switch (address) {
    case 9: return cam_.powered ? 1 : 0;
    case 10: return cam_.lamp ? 1 : 0;
    case 13: return cam_.textMode ? 1 : 0;
    case 18: return capabilities_;
    case 19: return uint16_t(cam_.zoom);
    default: return 0;
    }
}

void EgretFirmware::writeRegister(int address, int value)
{
    if (address == 19) {
        cam_.zoom = std::clamp(value, 0, 255);
        return;
    }
    if (value != 1)
        return;
    switch (address) {
    case 9: // power key: the Egret sleeps as a mass-storage device
        cam_.powered = false;
        cam_.storageMode = true;
        break;
    case 10: cam_.lamp = !cam_.lamp; break;
    case 11: cam_.freezeKey = !cam_.freezeKey; break;
    case 12: cam_.cycleOrientation(); break;
    case 13: cam_.textMode = !cam_.textMode; break;
    case 14: ++cam_.sourceSelections; break;
    case 15: ++cam_.modeSelections; break;
    case 16: ++cam_.autoTunes; break;
    case 17: ++cam_.autoFocuses; break;
    default: break;
    }
}

void EgretFirmware::onStoragePowerOn()
{
    cam_.powered = true;
    cam_.storageMode = false;
}

} // namespace kestrix::platform::sim
