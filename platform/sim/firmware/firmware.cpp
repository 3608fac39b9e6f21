// SPDX-License-Identifier: GPL-2.0-or-later
// Shared firmware behaviour: locking, keys, power and the mass-storage disk's commands.
#include "firmware.h"

#include "sim/scenario.h"

#include <algorithm>
#include <cerrno>
#include <cstring>

namespace kestrix::platform::sim {

namespace {

// Fixed-width, space-padded inquiry text.
void putInquiryText(uint8_t *out, size_t width, const std::string &text)
{
    // Longer text is cut to the width; shorter text is padded with spaces and gets no terminating
    // zero.
    std::memset(out, ' ', width);
    std::memcpy(out, text.data(), std::min(width, text.size()));
}

// Sense data for a rejected command: illegal request, invalid command operation code.
void illegalRequest(ScsiRequest &request)
{
    std::memset(request.sense, 0, sizeof request.sense);
    // Fixed-format sense data: response code 0x70, sense key 5 (illegal request), additional
    // length 10, and additional sense code 0x20 (invalid command operation code).
    request.sense[0] = 0x70;
    request.sense[2] = 0x05;
    request.sense[7] = 10;
    request.sense[12] = 0x20;
    request.status = 0x02; // check condition
}

} // namespace

void CameraFunctions::cycleOrientation()
{
    // The cycle runs Upright, Rotated, Flipped, Mirrored, then back to Upright.
    orientation = Orientation((int(orientation) + 1) % 4);
}

Firmware::Firmware(const DeviceConfig &config)
    : diskVendor_(config.diskVendor)
    , diskModel_(config.diskModel)
{
    cam_.powered = config.powered;
    cam_.storageMode = config.startsInStorage;
}

int Firmware::extensionUnit(XuRequest &request)
{
    std::lock_guard lock(mutex_);
    // In mass-storage mode, extension-unit requests get -ENODEV before any family sees them. USB
    // control requests below reach the family in either mode.
    if (cam_.storageMode)
        return -ENODEV;
    return onExtensionUnit(request);
}

int Firmware::usbControl(UsbControlRequest &request)
{
    std::lock_guard lock(mutex_);
    return onUsbControl(request);
}

int Firmware::pressKey(const std::string &key)
{
    std::lock_guard lock(mutex_);
    // Keys that onKey does not handle give -EINVAL; the base class handles only "power", by
    // toggling it.
    return onKey(key) ? 0 : -EINVAL;
}

bool Firmware::onKey(const std::string &key)
{
    if (key == "power") {
        cam_.powered = !cam_.powered;
        return true;
    }
    return false;
}

void Firmware::setPowered(bool on)
{
    std::lock_guard lock(mutex_);
    cam_.powered = on;
}

void Firmware::setStorageMode(bool storage)
{
    std::lock_guard lock(mutex_);
    cam_.storageMode = storage;
}

int Firmware::scsi(ScsiRequest &request)
{
    std::lock_guard lock(mutex_);
    // Cleared first so a check condition from an earlier command does not carry over.
    request.status = 0;
    if (!cam_.storageMode)
        return -ENODEV;
    const uint8_t opcode = request.cdb[0];
    // Opcodes 0xFC-0xFF are rejected as an illegal request when vendorCommands_ is off, as
    // PlainDiskFirmware sets it.
    if (opcode >= 0xFC && !vendorCommands_) {
        illegalRequest(request);
        return -EIO;
    }
    switch (opcode) {
    case 0x12: { // inquiry
        uint8_t data[36] = {};
        data[1] = 0x80; // removable
        data[2] = 0x02;
        data[3] = 0x02;
        // The additional length counts the bytes after byte 4: 36 - 5 = 31.
        data[4] = sizeof data - 5;
        putInquiryText(data + 8, 8, diskVendor_);
        putInquiryText(data + 16, 16, diskModel_);
        putInquiryText(data + 32, 4, "1.00");
        if (!request.data)
            return -EINVAL;
        // At most 36 bytes are copied; a shorter buffer receives only its first request.size
        // bytes.
        std::memcpy(request.data, data, std::min<size_t>(request.size, sizeof data));
        return 0;
    }
    case 0xFF: // back to video mode
        cam_.storageMode = false;
        return 0;
    case 0xFE:
        // This call is virtual and runs with the lock held; the Egret's version also leaves mass
        // storage.
        onStoragePowerOn();
        return 0;
    case 0xFD:
        cam_.powered = false;
        return 0;
    case 0xFC: { // power state, 4 bytes little-endian
        if (!request.data || request.size < 4)
            return -EINVAL;
        const uint32_t state = cam_.powered ? 1 : 0;
        std::memcpy(request.data, &state, 4);
        return 0;
    }
    default:
        illegalRequest(request);
        return -EIO;
    }
}

FirmwareOutward Firmware::outward() const
{
    std::lock_guard lock(mutex_);
    FirmwareOutward out;
    out.powered = cam_.powered;
    out.storageMode = cam_.storageMode;
    using O = CameraFunctions::Orientation;
    // Upright gives rotation 0 with neither flip nor mirror; each other orientation sets exactly
    // one of the three fields.
    out.rotation = cam_.orientation == O::Rotated ? 180 : 0;
    out.flip = cam_.orientation == O::Flipped;
    out.mirror = cam_.orientation == O::Mirrored;
    out.lamp = cam_.lamp;
    out.textMode = cam_.textMode;
    return out;
}

CameraFunctions Firmware::functions() const
{
    std::lock_guard lock(mutex_);
    // The copy is taken under the lock, so it is a consistent snapshot of all fields.
    return cam_;
}

} // namespace kestrix::platform::sim
