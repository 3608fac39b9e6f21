// SPDX-License-Identifier: GPL-2.0-or-later
// Presenter model: the SDK's controls and the video driver's configuration object.
#include "families.h"

#include <algorithm>
#include <cerrno>
#include <cstring>

namespace kestrix::platform::sim {

namespace {
// {D4A0F3C2-7B15-4C9E-8E2A-51B6C0D9E7F3}: presenter SDK set. Selectors: 1 zoom,
// 2 brightness (4-byte value, get and set), 3 one-shot trigger (set, code in
// byte 0), 4 factory reset (set).
const Guid kPresenterSdkSet = {0xC2, 0xF3, 0xA0, 0xD4, 0x15, 0x7B, 0x9E, 0x4C,
                               0x8E, 0x2A, 0x51, 0xB6, 0xC0, 0xD9, 0xE7, 0xF3};
// {612BC4B4-572C-4622-AFE2-A07D3FD6F986}: the configuration object. Selectors:
// 1 switch to mass storage (set), 2 power state (4-byte value, get and set).
const Guid kConfigObjectSet = {0xB4, 0xC4, 0x2B, 0x61, 0x2C, 0x57, 0x22, 0x46,
                               0xAF, 0xE2, 0xA0, 0x7D, 0x3F, 0xD6, 0xF9, 0x86};
constexpr int kDefaultBrightness = 50;

// Reads 4 bytes in host order; memcpy avoids an unaligned read.
int32_t valueOf(const uint8_t *d)
{
    int32_t v;
    std::memcpy(&v, d, 4);
    return v;
}
} // namespace

PresenterFirmware::PresenterFirmware(const DeviceConfig &config)
    : Firmware(config)
{
    // A new device and a factory reset both start from the same brightness.
    cam_.brightness = kDefaultBrightness;
}

int PresenterFirmware::onExtensionUnit(XuRequest &r)
{
    const bool sdk = std::memcmp(r.guid, kPresenterSdkSet.data(), 16) == 0;
    const bool config = std::memcmp(r.guid, kConfigObjectSet.data(), 16) == 0;
    if (!sdk && !config)
        return -ENOENT;
    // Every selector on both sets needs at least 4 bytes, even the trigger, which reads only byte
    // 0.
    if (!r.data || r.size < 4)
        return -EINVAL;
    const bool set = r.query == XuQuery::SetCur;
    if (!set && r.query != XuQuery::GetCur)
        return -EINVAL;
    int32_t out = 0;
    if (config) {
        switch (r.selector) {
        case 1:
            if (!set)
                return -EINVAL;
            // Any value other than 1 is accepted and has no effect.
            if (valueOf(r.data) == 1)
                cam_.storageMode = true;
            return 0;
        case 2:
            if (set)
                cam_.powered = valueOf(r.data) != 0;
            else
                out = cam_.powered ? 1 : 0;
            break;
        default:
            return -ENOENT;
        }
    } else {
        switch (r.selector) {
        case 1:
            // A set clamps the value, so 300 stores 255; out is written back only on a get.
            if (set)
                cam_.zoom = std::clamp(valueOf(r.data), 0, 255);
            out = cam_.zoom;
            break;
        case 2:
            if (set)
                cam_.brightness = std::clamp(valueOf(r.data), 0, 255);
            out = cam_.brightness;
            break;
        case 3:
            if (!set)
                return -EINVAL;
            // Code 48 toggles the lamp and 49 counts an auto tune; other codes succeed and do
            // nothing.
            if (r.data[0] == 48)
                cam_.lamp = !cam_.lamp;
            else if (r.data[0] == 49)
                ++cam_.autoTunes;
            return 0;
        case 4:
            if (!set)
                return -EINVAL;
            // A reset leaves power and storage mode as they were.
            cam_.zoom = 0;
            cam_.brightness = kDefaultBrightness;
            cam_.lamp = true;
            cam_.textMode = false;
            cam_.orientation = CameraFunctions::Orientation::Upright;
            return 0;
        default:
            return -ENOENT;
        }
    }
    // Only a get writes the answer back, as a 4-byte host-order value.
    if (!set)
        std::memcpy(r.data, &out, 4);
    return 0;
}

} // namespace kestrix::platform::sim
