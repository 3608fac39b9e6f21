// SPDX-License-Identifier: GPL-2.0-or-later
// Picks the firmware model of a scenario device by its USB ids.
#include "families.h"

namespace kestrix::platform::sim {

std::unique_ptr<Firmware> makeFirmware(const DeviceSpec &spec)
{
    if (!spec.wireless.empty() || spec.friendlyName == "Ostrel Wireless Wren") {
        for (const WirelessLink &link : spec.wireless) {
            if (link.productId == 0x6003)
                return std::make_unique<PloverReceiverFirmware>(spec);
        }
        return std::make_unique<GenericReceiverFirmware>(spec);
    }
    const uint16_t vid = spec.vendorId, pid = spec.productId;
    if (vid == 0x1D4D) {
        switch (pid) {
        case 0x6000: return std::make_unique<GenericFirmware>(spec, true);
        case 0x6006:
        case 0x6007: return std::make_unique<GenericFirmware>(spec, false);
        case 0x6001: return std::make_unique<KeypadFirmware>(spec);
        case 0x6003: return std::make_unique<HeronFirmware>(spec, RegisterDialect::Heron);
        case 0x6005:
        case 0x6015: return std::make_unique<EgretFirmware>(spec);
        default: break;
        }
    }
    if (vid == 0x04FC) {
        if (pid == 0x0156 || pid == 0x0260 || pid == 0x1000)
            return std::make_unique<PresenterFirmware>(spec);
        if (pid == 0x0503)
            return std::make_unique<OldModelFirmware>(spec);
    }
    if (spec.hasStorageMode)
        return std::make_unique<PlainDiskFirmware>(spec);
    return nullptr;
}

} // namespace kestrix::platform::sim
