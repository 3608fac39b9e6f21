// SPDX-License-Identifier: GPL-2.0-or-later
// GetFWVersion: the firmware text from the USB product string in sysfs (or the simulator).
#include "firmware_version.h"
#include "state.h"

#include "platform/platform.h"
#include "plexo.h"

#include <mutex>

namespace plexo {

namespace {
constexpr uint16_t kVendorId = 0x1D4D;
constexpr uint16_t kProductId = 0x6000;

std::mutex g_firmwareMutex;
// Holds the last extracted text between calls, so a matching device whose product lacks "ZUD" gets
// the text from an earlier call.
char g_firmwareText[kFirmwareTextSize]; // empty at load
} // namespace

bool extractFirmwareText(const std::string &product, char *buffer)
{
    const size_t at = product.find("ZUD");
    if (at == std::string::npos)
        return false;
    copyBounded(buffer, kFirmwareTextSize, product.c_str() + at);
    return true;
}

} // namespace plexo

using namespace plexo;

extern "C" {

PLEXO_API PlexoResult GetFWVersion(char *text)
{
    if (!text)
        return PLEXO_E_POINTER;
    std::vector<kestrix::platform::UsbDeviceInfo> devices;
    auto *bus = kestrix::platform::bus();
    // Listing happens outside the lock; a missing bus leaves the list empty, and the result is an
    // empty string.
    if (bus)
        bus->listUsbDevices(&devices);
    std::lock_guard lock(g_firmwareMutex);
    bool found = false;
    // Only the first device with this vendor and product id and a non-empty product string is
    // used.
    for (const auto &device : devices) {
        if (device.vendorId != kVendorId || device.productId != kProductId || device.product.empty())
            continue;
        found = true;
        extractFirmwareText(device.product, g_firmwareText);
        break;
    }
    copyBounded(text, kFirmwareTextSize, found ? g_firmwareText : "");
    // 0 is returned whether or not a device was found.
    return 0;
}

} // extern "C"
