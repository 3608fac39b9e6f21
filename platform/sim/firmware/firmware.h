// SPDX-License-Identifier: GPL-2.0-or-later
// A simulated camera's firmware: its registers, keys, power and mass-storage disk.
#pragma once

#include "platform/types.h"

#include <cstdint>
#include <memory>
#include <mutex>
#include <string>

namespace kestrix::platform::sim {

struct DeviceConfig;

// What the camera's state does outside its registers: the bus (power, mode)
// and the picture its source draws.
struct FirmwareOutward {
    bool powered = true;
    bool storageMode = false;
    int rotation = 0; // 0 or 180
    bool flip = false;
    bool mirror = false;
    bool lamp = true;
    bool textMode = false;

    bool operator==(const FirmwareOutward &) const = default;
};

// The functions every family shares; each family maps its registers onto them.
struct CameraFunctions {
    enum class Orientation { Upright, Rotated, Flipped, Mirrored };
    Orientation orientation = Orientation::Upright;
    bool lamp = true;
    bool textMode = false;
    bool fiftyHz = false;
    bool powered = true;
    bool storageMode = false;
    bool continuousFocus = false;
    int zoom = 0;
    int brightness = 128;
    int autoTunes = 0;
    int autoFocuses = 0;
    bool freezeKey = false;  // pressed, not yet acknowledged
    bool captureKey = false;
    int sourceSelections = 0;
    int modeSelections = 0;
    int lastMenuCommand = 0;
    int lastFirmwareCommand = 0;

    void cycleOrientation();
};

// One per simulated device; every call is safe from any thread. Results are 0
// (or a byte count for control transfers) or a negative errno value, as the
// platform's devices return them.
class Firmware
{
public:
    explicit Firmware(const DeviceConfig &config);
    virtual ~Firmware() = default;

    int extensionUnit(XuRequest &request);
    int scsi(ScsiRequest &request);
    int usbControl(UsbControlRequest &request);
    // Keys a family knows: "freeze", "capture", "power". -EINVAL for others.
    int pressKey(const std::string &key);
    // The device was powered from outside (its own power key, the control channel).
    void setPowered(bool on);
    void setStorageMode(bool storage);

    FirmwareOutward outward() const;
    CameraFunctions functions() const;

protected:
    // Called with the lock held.
    virtual int onExtensionUnit(XuRequest &) { return -ENOENT; }
    virtual int onUsbControl(UsbControlRequest &) { return -EPIPE; }
    virtual bool onKey(const std::string &key);
    // Power on through the disk's vendor command; the Egret also leaves mass storage.
    virtual void onStoragePowerOn() { cam_.powered = true; }

    CameraFunctions cam_;
    bool vendorCommands_ = true; // the camera's own disk commands 0xFC-0xFF
    std::string diskVendor_;
    std::string diskModel_;

private:
    mutable std::mutex mutex_;
};

// Any other removable disk: answers inquiry, rejects the cameras' vendor commands.
class PlainDiskFirmware : public Firmware
{
public:
    explicit PlainDiskFirmware(const DeviceConfig &config)
        : Firmware(config)
    {
        vendorCommands_ = false;
    }
};

// The firmware model for a scenario device, chosen by its USB ids (and, for the
// wireless receiver, the links it reports); null for devices without one.
std::unique_ptr<Firmware> makeFirmware(const DeviceConfig &config);

} // namespace kestrix::platform::sim
