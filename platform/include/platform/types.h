// SPDX-License-Identifier: GPL-2.0-or-later
// Plain value types the device platform hands across its interface.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace kestrix::platform {

// What a bus lists as a capture source, in enumeration order.
enum class SourceCategory {
    Video, // "Video Capture Sources"
    Audio, // "Audio Capture Sources"
};

struct SourceInfo {
    std::string friendlyName;
    // "usb#vid_1d4d&pid_6003#<bus position>#<node>" for USB devices, so the
    // accepted-prefix rules of the capture library apply to every backend.
    // Empty when the device is not on USB.
    std::string devicePath;
    std::string node; // backend's own handle, e.g. "/dev/video0"
};

struct UsbDeviceInfo {
    uint16_t vendorId = 0;
    uint16_t productId = 0;
    uint16_t revision = 0;     // bcdDevice
    std::string product;       // USB product string (carries the firmware text)
    std::string busPosition;   // e.g. "1-1.2"
    // "USB\Vid_1D4D&Pid_6003&Rev_0100", "USB\Vid_1D4D&Pid_6003", the fullest first.
    std::vector<std::string> hardwareIds;
};

// A removable SCSI disk, named by its device node.
struct DiskInfo {
    std::string node;   // "/dev/sdb"
    std::string vendor; // inquiry vendor field as sysfs shows it
    std::string model;
    bool removable = false;
};

struct MixerInfo {
    std::string name; // the sound device's product name
    std::string id;   // backend handle, e.g. "hw:1"
};

// A stream format of a camera; frame rates in whole frames per second,
// fastest first.
struct VideoFormat {
    std::string fourcc; // "MJPG", "YUY2"
    int width = 0;
    int height = 0;
    std::vector<int> framesPerSecond;
};

// Standard picture and camera controls.
enum class ControlId {
    Brightness,
    Contrast,
    Hue,
    Saturation,
    Sharpness,
    Gamma,
    ColorEnable,
    WhiteBalance, // temperature, with an automatic switch
    Backlight,
    Gain,
    Exposure, // absolute, with an automatic switch
    Focus,    // absolute, with an automatic switch
    PowerLineFrequency,
};

struct ControlRange {
    int minimum = 0;
    int maximum = 0;
    int step = 1;
    int defaultValue = 0;
    bool hasAuto = false; // the control offers an automatic mode
};

struct ControlValue {
    int value = 0;
    bool automatic = false;
};

// UVC extension-unit request: the unit is found by its GUID (or given as
// unitId when non-zero), the selector names the control.
enum class XuQuery : uint8_t {
    SetCur = 0x01,
    GetCur = 0x81,
    GetMin = 0x82,
    GetMax = 0x83,
    GetRes = 0x84,
    GetLen = 0x85,
    GetInfo = 0x86,
    GetDef = 0x87,
};

struct XuRequest {
    uint8_t guid[16] = {}; // little-endian GUID bytes as the unit descriptor holds them
    uint8_t unitId = 0;
    uint8_t selector = 0;
    XuQuery query = XuQuery::GetCur;
    uint8_t *data = nullptr;
    uint16_t size = 0;
};

// SCSI command through SG_IO (or the simulator).
enum class ScsiDirection { None, FromDevice, ToDevice };

struct ScsiRequest {
    uint8_t cdb[16] = {};
    uint8_t cdbLength = 6;
    ScsiDirection direction = ScsiDirection::None;
    uint8_t *data = nullptr;
    uint32_t size = 0;
    uint8_t sense[32] = {};
    uint8_t status = 0;       // SCSI status byte, 0 = good
    unsigned timeoutMs = 5000;
};

// USB control transfer on the default endpoint.
struct UsbControlRequest {
    uint8_t requestType = 0;
    uint8_t request = 0;
    uint16_t value = 0;
    uint16_t index = 0;
    uint8_t *data = nullptr;
    uint16_t size = 0;
    unsigned timeoutMs = 1000;
};

} // namespace kestrix::platform
