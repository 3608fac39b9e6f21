// SPDX-License-Identifier: GPL-2.0-or-later
// Generic register cameras: command and status registers and the I2C sensor bridge.
#include "families.h"

namespace kestrix::platform::sim {

namespace {
constexpr int kBridgeBase = 0x10D0;
constexpr int kSensorDevice = 0x30; // the image sensor's bus address
constexpr char kFirmwareText[] = "GV1.07";
constexpr uint8_t kSignature[] = {0x7D, 0xA2, 0x97, 0x47};
} // namespace

GenericFirmware::GenericFirmware(const DeviceConfig &config, bool signature)
    : RegisterFirmware(config, RegisterDialect::Generic)
    , signature_(signature)
{
}

// Checked in this order: status, firmware text, signature, the bridge's busy control read, the
// bridge registers, then plain memory.
uint16_t GenericFirmware::readRegister(int address)
{
    // Status bits are 0x04 for the lamp and 0x20 for 50 Hz, so a lit lamp at 50 Hz reads 0x24.
    if (address == 0x902)
        return (cam_.lamp ? 0x04 : 0) | (cam_.fiftyHz ? 0x20 : 0);
    // Six addresses cover the six characters of kFirmwareText and never reach its terminating NUL.
    if (address >= 0x903 && address <= 0x908)
        return uint8_t(kFirmwareText[address - 0x903]);
    if (address >= 0x90A && address <= 0x90D)
        return signature_ ? kSignature[address - 0x90A] : 0;
    // The first two control reads after a transfer starts hide bits 2 and 3, so a poller sees busy
    // twice before done; the other bridge registers are readable at once.
    if (address == kBridgeBase && busyPolls_ > 0) {
        --busyPolls_;
        return bridge_[0] & ~0x0C; // still transferring
    }
    if (address >= kBridgeBase && address < kBridgeBase + int(bridge_.size()))
        return bridge_[address - kBridgeBase];
    // Any other address reads back the last byte written there, or 0 if it was never written.
    auto it = ram_.find(address);
    return it == ram_.end() ? 0 : it->second;
}

void GenericFirmware::writeRegister(int address, int value)
{
    using O = CameraFunctions::Orientation;
    // Values here are codes, not bit masks, and unknown codes are ignored; writes to 0x900 and
    // 0x901 are not stored, so reading them gives 0.
    if (address == 0x900) {
        switch (value) {
        case 1: ++cam_.autoFocuses; break;
        case 2: ++cam_.autoTunes; break;
        case 4: cam_.fiftyHz = false; break;
        case 12: cam_.fiftyHz = true; break;
        case 0x10: cam_.orientation = O::Upright; break;
        case 0x70: cam_.orientation = O::Rotated; break;
        case 0x50: cam_.orientation = O::Flipped; break;
        case 0x30: cam_.orientation = O::Mirrored; break;
        default: break;
        }
        return;
    }
    if (address == 0x901) {
        switch (value) {
        case 1: cam_.lamp = false; break;
        case 3: cam_.lamp = true; break;
        case 4: cam_.textMode = false; break;
        case 12: cam_.textMode = true; break;
        default: break;
        }
        return;
    }
    // The written byte is kept, so the control register reads back 0x10 until the transfer
    // replaces it.
    if (address >= kBridgeBase && address < kBridgeBase + int(bridge_.size())) {
        bridge_[address - kBridgeBase] = uint8_t(value);
        if (address == kBridgeBase + 7 && value == 0x10)
            startBridgeTransfer();
        return;
    }
    ram_[address] = uint8_t(value);
}

// Runs the transfer the control register describes; the status shows done
// (bit 2) after two busy polls, with bit 3 for a device that did not answer.
void GenericFirmware::startBridgeTransfer()
{
    const uint8_t command = bridge_[0];
    // Bits 4-6 hold the byte count and the low nibble the operation; for example 0x32 is a read
    // with a count of 3.
    const int count = (command >> 4) & 0x07;
    busyPolls_ = 2;
    // A transfer to any other bus address ends with done plus no-answer (0x0C), and the two busy
    // polls still come first.
    if (bridge_[1] != kSensorDevice) {
        bridge_[0] = 0x04 | 0x08;
        return;
    }
    // Only a count of 2 fills the high byte. For example, a sensor value of 0x1234 gives bytes 5
    // and 6 as 0x12 and 0x34, while any other count gives 0x00 and 0x34.
    if ((command & 0x0F) == 0x02) { // read `count` bytes from the pointer
        const uint16_t v = sensor_[sensorPointer_];
        bridge_[5] = count == 2 ? uint8_t(v >> 8) : 0;
        bridge_[6] = uint8_t(v);
    } else { // write count - 1 data bytes; none sets the pointer only
        // Each write first moves the pointer to byte 2. A count of 2 then stores byte 3, and a
        // count of 3 stores bytes 3 and 4 as one big-endian word.
        sensorPointer_ = bridge_[2];
        if (count == 2)
            sensor_[sensorPointer_] = bridge_[3];
        else if (count == 3)
            sensor_[sensorPointer_] = uint16_t((bridge_[3] << 8) | bridge_[4]);
    }
    bridge_[0] = 0x04;
}

GenericReceiverFirmware::GenericReceiverFirmware(const DeviceConfig &config)
    : GenericFirmware(config, false)
    , links_(config.wireless)
{
}

// Reached only for requests the generic register dialect does not claim.
int GenericReceiverFirmware::onOtherRequest(XuRequest &request)
{
    return answerWirelessList(links_, request);
}

} // namespace kestrix::platform::sim
