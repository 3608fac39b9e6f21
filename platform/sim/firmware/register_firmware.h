// SPDX-License-Identifier: GPL-2.0-or-later
// Firmware answering the vendor register dialects: request decoding and latched reads.
#pragma once

#include "firmware.h"

#include <array>

namespace kestrix::platform::sim {

using Guid = std::array<uint8_t, 16>;

extern const Guid kGenericSet; // generic, Plover, sensor bridge, wireless list
extern const Guid kHeronSet;
extern const Guid kEgretSet;

enum class RegisterDialect {
    Generic, // selector 1; read = set {lo, hi, 0, FF} then get
    Heron,   // selector 5; read = set {0, 0, lo, hi} then get
    Egret,   // selector 14; as Heron, 16-bit answer
    Plover,  // property 0x200 on selector 2; read = one get carrying {0, 0, lo, hi}
};

// A firmware whose registers are reached through one dialect. Subclasses give
// the register map; unknown addresses read 0 and ignore writes.
class RegisterFirmware : public Firmware
{
public:
    RegisterFirmware(const DeviceConfig &config, RegisterDialect dialect);

protected:
    int onExtensionUnit(XuRequest &request) override;
    // Other property sets or selectors this device answers; -ENOENT when unknown.
    virtual int onOtherRequest(XuRequest &request);

    virtual uint16_t readRegister(int address) = 0;
    virtual void writeRegister(int address, int value) = 0;

    RegisterDialect dialect_;

private:
    bool matches(const XuRequest &request) const;
    int latchedAddress_ = -1; // address chosen by a read's first request
};

} // namespace kestrix::platform::sim
