// SPDX-License-Identifier: GPL-2.0-or-later
// Finding a camera's UVC extension units in its raw USB descriptors.
#include "linux/uvc_descriptors.h"

#include <cstring>

namespace kestrix::platform {

namespace {

constexpr uint8_t interfaceDescriptor = 0x04;
constexpr uint8_t csInterface = 0x24;
constexpr uint8_t videoClass = 0x0e;
constexpr uint8_t videoControlSubclass = 0x01;
constexpr uint8_t extensionUnitSubtype = 0x06;
constexpr size_t extensionUnitMinimumLength = 24;

} // namespace

// Walks the chain by each descriptor's own length byte. A length under 2, or one running past the
// end, stops the walk and returns the units found so far. The VideoControl flag is set by each
// interface descriptor and lasts until the next one, so extension units count only inside a
// VideoControl interface.
std::vector<ExtensionUnit> parseExtensionUnits(const uint8_t *data, size_t size)
{
    std::vector<ExtensionUnit> units;
    bool inVideoControl = false;
    for (size_t at = 0; at + 2 <= size;) {
        const uint8_t length = data[at];
        if (length < 2 || at + length > size)
            break;
        const uint8_t type = data[at + 1];
        if (type == interfaceDescriptor && length >= 9) {
            // Bytes 5 and 6 of an interface descriptor hold its class and subclass.
            inVideoControl = data[at + 5] == videoClass && data[at + 6] == videoControlSubclass;
        } else if (inVideoControl && type == csInterface
                   && length >= extensionUnitMinimumLength
                   && data[at + 2] == extensionUnitSubtype) {
            ExtensionUnit unit;
            unit.unitId = data[at + 3];
            // The unit id sits at byte 3 and is followed directly by the 16-byte GUID at byte 4.
            std::memcpy(unit.guid, data + at + 4, sizeof unit.guid);
            units.push_back(unit);
        }
        at += length;
    }
    return units;
}

} // namespace kestrix::platform
