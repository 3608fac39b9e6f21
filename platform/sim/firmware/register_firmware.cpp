// SPDX-License-Identifier: GPL-2.0-or-later
// Decodes register writes and read pairs of the four dialects.
#include "register_firmware.h"

#include <cerrno>
#include <cstring>

namespace kestrix::platform::sim {

const Guid kGenericSet = {0x70, 0x33, 0xF0, 0x28, 0x11, 0x63, 0x2E, 0x4A,
                          0xBA, 0x2C, 0x68, 0x90, 0xEB, 0x33, 0x40, 0x16};
const Guid kHeronSet = {0x5B, 0xEF, 0x79, 0xF6, 0xDF, 0x54, 0xFC, 0x4B,
                        0xB8, 0xCB, 0xCA, 0x7E, 0x89, 0xA5, 0x23, 0x3F};
const Guid kEgretSet = {0x82, 0x06, 0x61, 0x63, 0x70, 0x50, 0xAB, 0x49,
                        0xB8, 0xCC, 0xB3, 0x85, 0x5E, 0x8D, 0x22, 0x1D};

namespace {
constexpr uint8_t kPloverSelector = 2; // the dock's property 0x200
}

RegisterFirmware::RegisterFirmware(const DeviceConfig &config, RegisterDialect dialect)
    : Firmware(config)
    , dialect_(dialect)
{
}

bool RegisterFirmware::matches(const XuRequest &r) const
{
    // Each dialect claims one GUID and selector. Generic and Plover share kGenericSet and differ
    // only in selector, 1 against 2.
    auto guidIs = [&](const Guid &g) { return std::memcmp(r.guid, g.data(), g.size()) == 0; };
    switch (dialect_) {
    case RegisterDialect::Generic:
        return guidIs(kGenericSet) && r.selector == 1;
    case RegisterDialect::Heron:
        return guidIs(kHeronSet) && r.selector == 5;
    case RegisterDialect::Egret:
        return guidIs(kEgretSet) && r.selector == 14;
    case RegisterDialect::Plover:
        return guidIs(kGenericSet) && r.selector == kPloverSelector;
    }
    return false;
}

int RegisterFirmware::onOtherRequest(XuRequest &)
{
    return -ENOENT;
}

int RegisterFirmware::onExtensionUnit(XuRequest &r)
{
    if (!matches(r))
        return onOtherRequest(r);
    if (!r.data || r.size < 4)
        return -EINVAL;
    uint8_t *d = r.data;
    const int lowAddress = d[0] | (d[1] << 8);
    const int highAddress = d[2] | (d[3] << 8);
    if (r.query == XuQuery::SetCur) {
        // A Generic set marks a read by 0xFF in byte 3, and the other dialects by low address 0.
        // For example, Heron {0, 0, 11, 0} latches register 11.
        const bool select = dialect_ == RegisterDialect::Generic ? d[3] == 0xFF : lowAddress == 0;
        // Plover never latches, so its set with low address 0 becomes a write of byte 2 to
        // register 0.
        if (select && dialect_ != RegisterDialect::Plover) {
            latchedAddress_ = dialect_ == RegisterDialect::Generic ? lowAddress : highAddress;
            return 0;
        }
        // Every dialect writes one byte, taken from byte 2. For example, Heron {9, 0, 1, 0} turns
        // the lamp on.
        writeRegister(lowAddress, d[2]);
        return 0;
    }
    if (r.query != XuQuery::GetCur)
        return -EINVAL;
    int address = latchedAddress_;
    // A Plover read carries its own address in bytes 2-3 and ignores the latch.
    if (dialect_ == RegisterDialect::Plover)
        address = highAddress;
    if (address < 0)
        return -EPIPE; // a get without its set: the control stalls
    const uint16_t value = readRegister(address);
    // The latch is cleared after one read, so each read needs its own set first.
    latchedAddress_ = -1;
    std::memset(d, 0, r.size);
    // Generic echoes the address in bytes 0-1. Every dialect puts the low value byte in byte 2,
    // and only Egret adds the high byte in byte 3.
    if (dialect_ == RegisterDialect::Generic) {
        d[0] = uint8_t(address);
        d[1] = uint8_t(address >> 8);
    }
    d[2] = uint8_t(value);
    if (dialect_ == RegisterDialect::Egret)
        d[3] = uint8_t(value >> 8);
    return 0;
}

} // namespace kestrix::platform::sim
