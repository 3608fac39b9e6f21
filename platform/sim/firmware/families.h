// SPDX-License-Identifier: GPL-2.0-or-later
// The firmware of each simulated camera family.
#pragma once

#include "register_firmware.h"
#include "sim/scenario.h"

#include <map>
#include <vector>

namespace kestrix::platform::sim {

// Generic register cameras (1D4D:6000, 6006, 6007): command registers 0x900/0x901,
// status 0x902, firmware text 0x903-0x908, signature 0x90A-0x90D, sensor bridge.
class GenericFirmware : public RegisterFirmware
{
public:
    GenericFirmware(const DeviceConfig &config, bool signature);

protected:
    uint16_t readRegister(int address) override;
    void writeRegister(int address, int value) override;

private:
    void startBridgeTransfer();

    bool signature_;
    std::map<int, uint8_t> ram_;      // other addresses read back what was written
    std::array<uint8_t, 10> bridge_{}; // 0x10D0-0x10D9
    std::array<uint16_t, 256> sensor_{};
    int sensorPointer_ = 0;
    int busyPolls_ = 0;
};

// Heron (1D4D:6003) registers 1-15; the wireless dock with a product-6003 camera
// answers the same map through the Plover dialect.
class HeronFirmware : public RegisterFirmware
{
public:
    HeronFirmware(const DeviceConfig &config, RegisterDialect dialect);

protected:
    uint16_t readRegister(int address) override;
    void writeRegister(int address, int value) override;
    bool onKey(const std::string &key) override;
};

// Egret (1D4D:6005, 1D4D:6015 in mass storage): one-shot key registers 9-17,
// capability 18 (16 bits), zoom 19.
class EgretFirmware : public RegisterFirmware
{
public:
    explicit EgretFirmware(const DeviceConfig &config);

protected:
    uint16_t readRegister(int address) override;
    void writeRegister(int address, int value) override;
    void onStoragePowerOn() override;

private:
    uint16_t capabilities_;
};

// The wireless receiver: its device list (properties 48 and 64) and the camera
// behind it, Plover map for a product-6003 camera, else the generic map.
class PloverReceiverFirmware : public HeronFirmware
{
public:
    explicit PloverReceiverFirmware(const DeviceConfig &config);

protected:
    int onOtherRequest(XuRequest &request) override;

private:
    std::vector<WirelessLink> links_;
};

class GenericReceiverFirmware : public GenericFirmware
{
public:
    explicit GenericReceiverFirmware(const DeviceConfig &config);

protected:
    int onOtherRequest(XuRequest &request) override;

private:
    std::vector<WirelessLink> links_;
};

// Answers properties 48 (count) and 64 (records) of the generic set; -ENOENT otherwise.
int answerWirelessList(const std::vector<WirelessLink> &links, XuRequest &request);

// Key-pad camera (1D4D:6001), reached through the sensor library's property set.
class KeypadFirmware : public Firmware
{
public:
    explicit KeypadFirmware(const DeviceConfig &config);

protected:
    int onExtensionUnit(XuRequest &request) override;

private:
    uint16_t readRegister(int reg);
    void writeRegister(int reg, int value);
    int selected_ = -1;
    uint16_t capabilities_; // register 22 the low byte, 23 the high one
};

// Presenter (04FC:0156, 0260; 04FC:1000 in mass storage): the SDK's zoom,
// brightness, triggers and factory reset, and the driver's configuration object.
class PresenterFirmware : public Firmware
{
public:
    explicit PresenterFirmware(const DeviceConfig &config);

protected:
    int onExtensionUnit(XuRequest &request) override;
};

// Old model (04FC:0503): power and two commands as USB vendor requests.
class OldModelFirmware : public Firmware
{
public:
    explicit OldModelFirmware(const DeviceConfig &config);

protected:
    int onUsbControl(UsbControlRequest &request) override;
};

} // namespace kestrix::platform::sim
