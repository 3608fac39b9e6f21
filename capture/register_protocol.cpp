// SPDX-License-Identifier: GPL-2.0-or-later
// Register dialects: headers, data bytes, read pairs and the sensor bridge.
#include "register_protocol.h"

#include <algorithm>

namespace plexo {

// Each set id is kept as 16 raw bytes, which headerBytes copies unchanged into the first 16 bytes
// of a request header.
const PropertySetId kGenericPropertySet = {0x70, 0x33, 0xF0, 0x28, 0x11, 0x63, 0x2E, 0x4A,
                                           0xBA, 0x2C, 0x68, 0x90, 0xEB, 0x33, 0x40, 0x16};
const PropertySetId kHeronPropertySet = {0x5B, 0xEF, 0x79, 0xF6, 0xDF, 0x54, 0xFC, 0x4B,
                                         0xB8, 0xCB, 0xCA, 0x7E, 0x89, 0xA5, 0x23, 0x3F};
const PropertySetId kEgretPropertySet = {0x82, 0x06, 0x61, 0x63, 0x70, 0x50, 0xAB, 0x49,
                                         0xB8, 0xCC, 0xB3, 0x85, 0x5E, 0x8D, 0x22, 0x1D};

namespace {

// Writes v least significant byte first, so 0x10000002 becomes 02 00 00 10 at out[0..3].
void putLe32(uint8_t *out, uint32_t v)
{
    for (int i = 0; i < 4; ++i)
        out[i] = uint8_t(v >> (8 * i));
}

// Sensor bridge registers.
enum : int {
    // The ten addresses must stay consecutive because readSensor reads kBridgeRegister + i for i
    // from 0 to 4, which is 0x10D2 to 0x10D6.
    kBridgeControl = 0x10D0,
    kBridgeDevice = 0x10D1,
    kBridgeRegister = 0x10D2,
    kBridgeWriteHigh = 0x10D3,
    kBridgeWriteLow = 0x10D4,
    kBridgeReadHigh = 0x10D5,
    kBridgeReadLow = 0x10D6,
    kBridgeStart = 0x10D7,
    kBridgeArm1 = 0x10D8,
    kBridgeArm2 = 0x10D9,
};
// These are status bits of kBridgeControl; bridgeFinished needs the done bit set and the error bit
// clear.
constexpr int kBridgeDone = 0x04;
constexpr int kBridgeError = 0x08;
// Polls are sent one after another with no delay, so this bounds the number of reads, not the
// time.
constexpr int kBridgePolls = 10;

// True only when the single set transfer returned 0; any error code counts as failure.
bool genericWrite(PropertyChannel &channel, int address, int value)
{
    return writeRegister(channel, Dialect::Generic, address, value) == 0;
}

// Polls the control register until the bridge says done; true when done without error.
bool bridgeFinished(PropertyChannel &channel)
{
    // The loop runs at least once; after 10 polls without the done bit the final check fails. For
    // example, a status of 0x0C (done and error) masks to 0x0C, which is not 0x04, so the result
    // is false.
    uint16_t status = 0;
    for (int i = 0; i < kBridgePolls; ++i) {
        if (readRegister(channel, Dialect::Generic, kBridgeControl, &status) != 0)
            return false;
        if (status & kBridgeDone)
            break;
    }
    return (status & (kBridgeDone | kBridgeError)) == kBridgeDone;
}

} // namespace

// Layout: bytes 0-15 are the set, 16-19 the id, 20-23 the flags, and 24-27 the node, written only
// in the 32-byte form; bytes 28-31 and the short form's tail stay zero.
std::array<uint8_t, 32> PropertyRequest::headerBytes() const
{
    std::array<uint8_t, 32> bytes{};
    std::copy(set.begin(), set.end(), bytes.begin());
    putLe32(&bytes[16], id);
    putLe32(&bytes[20], flags);
    if (headerLength >= 32)
        putLe32(&bytes[24], node);
    return bytes;
}

// The Plover variants leave node at 0 and use the 24-byte header, so headerBytes writes no node
// for them.
PropertyRequest dialectRequest(Dialect dialect, bool set)
{
    PropertyRequest r;
    r.flags = set ? kPropertyFlagsSet : kPropertyFlagsGet;
    switch (dialect) {
    case Dialect::Generic:
        r.set = kGenericPropertySet;
        r.id = 1;
        r.node = 1;
        break;
    case Dialect::Heron:
        r.set = kHeronPropertySet;
        r.id = 5;
        r.node = 3;
        break;
    case Dialect::Egret:
        r.set = kEgretPropertySet;
        r.id = 14;
        r.node = 2;
        break;
    case Dialect::Plover:
        r.set = kGenericPropertySet;
        r.id = 0x200;
        r.headerLength = 24;
        break;
    case Dialect::PloverFocus:
        r.set = kGenericPropertySet;
        r.id = 0x40000;
        r.headerLength = 24;
        break;
    }
    return r;
}

// The address is sent low byte first, then only the low byte of value. For example, address 0x10D3
// with value 0x1A5 gives {D3, 10, A5, 00}.
RegisterData writeData(int address, int value)
{
    return {uint8_t(address), uint8_t(address >> 8), uint8_t(value), 0};
}

// Generic puts the address in bytes 0-1 followed by 00 FF; every other dialect puts it in bytes
// 2-3 with zeros in front.
RegisterData readSelectData(Dialect dialect, int address)
{
    if (dialect == Dialect::Generic)
        return {uint8_t(address), uint8_t(address >> 8), 0x00, 0xFF};
    return {0, 0, uint8_t(address), uint8_t(address >> 8)};
}

// Only the low byte of mode is sent, in byte 2.
RegisterData focusModeData(int mode)
{
    return {0, 0, uint8_t(mode), 0};
}

// A write is a single set request with no read-back.
int32_t writeRegister(PropertyChannel &channel, Dialect dialect, int address, int value)
{
    RegisterData data = writeData(address, value);
    return channel.transfer(dialectRequest(dialect, true), data.data(), data.size());
}

int32_t readRegister(PropertyChannel &channel, Dialect dialect, int address, uint16_t *value)
{
    RegisterData data = readSelectData(dialect, address);
    // Plover reads with a single get that carries the select bytes; every other dialect first
    // sends a set that selects the address, then a get.
    if (dialect != Dialect::Plover) {
        if (int32_t hr = channel.transfer(dialectRequest(dialect, true), data.data(), data.size()))
            return hr;
        // The get reuses the buffer, so it is zeroed first and the select bytes are not sent
        // again.
        data = {0, 0, 0, 0};
    }
    // The answer is taken from the same buffer. For example, {00, 00, 34, 12} reads as 0x1234 for
    // Egret and as 0x34 for every other dialect.
    if (int32_t hr = channel.transfer(dialectRequest(dialect, false), data.data(), data.size()))
        return hr;
    *value = dialect == Dialect::Egret ? uint16_t(data[2] | (data[3] << 8)) : data[2];
    return 0;
}

int32_t setPloverFocusMode(PropertyChannel &channel, int mode)
{
    RegisterData data = focusModeData(mode);
    return channel.transfer(dialectRequest(Dialect::PloverFocus, true), data.data(), data.size());
}

// byteCount is clamped to 0-2. With n=2 the high byte goes to WriteHigh and the low byte to
// WriteLow; with n=1 the single byte goes to WriteHigh. The control value is ((n+1)<<4)|0x80, so
// n=2 gives 0xB0 and n=0 gives 0x90.
int writeSensor(PropertyChannel &channel, int device, int reg, int value, int byteCount)
{
    const int n = std::clamp(byteCount, 0, 2);
    int high = 0, low = 0;
    if (n == 2) {
        high = (value >> 8) & 0xFF;
        low = value & 0xFF;
    } else if (n == 1) {
        high = value & 0xFF;
    }
    // The steps are written in this order, with the arm registers first and start last. The first
    // failed write returns 0 and the remaining steps are not sent.
    const int sequence[][2] = {
        {kBridgeArm2, 1},
        {kBridgeArm1, 1},
        {kBridgeControl, ((n + 1) << 4) | 0x80},
        {kBridgeDevice, device},
        {kBridgeRegister, reg},
        {kBridgeWriteHigh, high},
        {kBridgeWriteLow, low},
        {kBridgeReadHigh, 0},
        {kBridgeReadLow, 0},
        {kBridgeStart, 0x10},
    };
    for (const auto &step : sequence) {
        if (!genericWrite(channel, step[0], step[1]))
            return 0;
    }
    // The writes alone are not enough; success also needs the bridge to report done without error.
    return bridgeFinished(channel) ? 1 : 0;
}

// A byteCount of 0 or less returns 0 without touching the bridge. The first transaction is a
// data-less writeSensor that sends reg; the second uses control (n<<4)|0x82, which is 0xA2 for
// n=2, with the register field left at 0.
int readSensor(PropertyChannel &channel, int device, int reg, int16_t *value, int byteCount)
{
    if (byteCount <= 0)
        return 0;
    const int n = std::min(byteCount, 2);
    if (!writeSensor(channel, device, reg, 0, 0))
        return 0;
    const int sequence[][2] = {
        {kBridgeArm2, 1},
        {kBridgeArm1, 1},
        {kBridgeControl, (n << 4) | 0x82},
        {kBridgeDevice, device},
        {kBridgeRegister, 0},
        {kBridgeWriteHigh, 0},
        {kBridgeWriteLow, 0},
        {kBridgeReadHigh, 0},
        {kBridgeReadLow, 0},
        {kBridgeStart, 0x10},
    };
    for (const auto &step : sequence) {
        if (!genericWrite(channel, step[0], step[1]))
            return 0;
    }
    if (!bridgeFinished(channel))
        return 0;
    // Five consecutive registers from kBridgeRegister are read, but only the last two are used.
    // The int16_t cast makes a two-byte answer of FF FE read as -2.
    uint16_t bytes[5] = {};
    for (int i = 0; i < 5; ++i) {
        if (readRegister(channel, Dialect::Generic, kBridgeRegister + i, &bytes[i]) != 0)
            return 0;
    }
    // bytes[3] is 0x10D5 (read high), bytes[4] is 0x10D6 (read low or only byte).
    *value = n == 2 ? int16_t((bytes[3] << 8) | bytes[4]) : int16_t(bytes[4]);
    // *value is written only after all five reads have succeeded.
    return 1;
}

} // namespace plexo
