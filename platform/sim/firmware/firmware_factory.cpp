// SPDX-License-Identifier: GPL-2.0-or-later
// Picks the firmware model of a scenario device by its USB ids.
#include "families.h"

namespace kestrix::platform::sim {

// Returns null when no family below matches and the configuration has no storage mode; the caller
// owns the firmware it gets.
std::unique_ptr<Firmware> makeFirmware(const DeviceConfig &config)
{
    // Wireless links, or this friendly name without any links, make the device a receiver before
    // the USB ids are checked, so no camera family is chosen for a receiver.
    if (!config.wireless.empty() || config.friendlyName == "Ostrel Wireless Wren") {
        // The first link with product 0x6003 makes the receiver a Plover dock; otherwise it is a
        // generic receiver.
        for (const WirelessLink &link : config.wireless) {
            if (link.productId == 0x6003)
                return std::make_unique<PloverReceiverFirmware>(config);
        }
        return std::make_unique<GenericReceiverFirmware>(config);
    }
    const uint16_t vid = config.vendorId, pid = config.productId;
    if (vid == 0x1D4D) {
        switch (pid) {
        // Only 0x6000 takes the configured signature flag; 0x6006 and 0x6007 always read a zero
        // signature.
        case 0x6000: return std::make_unique<GenericFirmware>(config, config.signature);
        case 0x6006:
        case 0x6007: return std::make_unique<GenericFirmware>(config, false);
        case 0x6001: return std::make_unique<KeypadFirmware>(config);
        case 0x6003: return std::make_unique<HeronFirmware>(config, RegisterDialect::Heron);
        case 0x6005:
        case 0x6015: return std::make_unique<EgretFirmware>(config);
        default: break;
        }
    }
    if (vid == 0x04FC) {
        if (pid == 0x0156 || pid == 0x0260 || pid == 0x1000)
            return std::make_unique<PresenterFirmware>(config);
        if (pid == 0x0503)
            return std::make_unique<OldModelFirmware>(config);
    }
    // Reached for unknown vendors and for unknown products of the two known vendors.
    if (config.hasStorageMode)
        return std::make_unique<PlainDiskFirmware>(config);
    return nullptr;
}

} // namespace kestrix::platform::sim
