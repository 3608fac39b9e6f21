// SPDX-License-Identifier: GPL-2.0-or-later
// Old model: power, auto tune and lamp as vendor control requests.
#include "families.h"

#include <cerrno>

namespace kestrix::platform::sim {

namespace {
constexpr uint8_t kVendorIn = 0xC0;
enum : uint8_t { kSetPower = 1, kLamp = 12, kAutoTune = 25, kQueryPower = 0xFE };
} // namespace

OldModelFirmware::OldModelFirmware(const DeviceConfig &config)
    : Firmware(config)
{
}

// Only vendor-in requests are served, and anything else stalls with -EPIPE. Commands return 0
// bytes, and the power query returns 1, the number of bytes it wrote.
int OldModelFirmware::onUsbControl(UsbControlRequest &r)
{
    if (r.requestType != kVendorIn)
        return -EPIPE;
    switch (r.request) {
    case kSetPower:
        cam_.powered = r.value != 0;
        return 0;
    case kLamp:
        // The lamp request toggles the lamp and ignores the request's value.
        cam_.lamp = !cam_.lamp;
        return 0;
    case kAutoTune:
        ++cam_.autoTunes;
        return 0;
    case kQueryPower:
        if (!r.data || r.size < 1)
            return -EINVAL;
        r.data[0] = cam_.powered ? 1 : 0;
        return 1;
    default:
        return -EPIPE;
    }
}

} // namespace kestrix::platform::sim
