// SPDX-License-Identifier: GPL-2.0-or-later
// Which UVC extension unit and selector answer each vendor property id.
#include "extension_unit_map.h"

namespace plexo {

namespace {

struct WideProperty {
    const PropertySetId *set;
    uint32_t id;
    uint8_t selector; // in the unit of the same GUID
};

// UVC selectors are 8 bits; the wireless dock answers its wide ids on spare
// selectors of the generic unit.
const WideProperty wideProperties[] = {
    {&kGenericPropertySet, 0x200, 2},   // Plover registers
    {&kGenericPropertySet, 0x40000, 3}, // Plover focus mode
};

} // namespace

bool extensionUnitAddress(const PropertySetId &set, uint32_t id, ExtensionUnitAddress *address)
{
    if (id >= 1 && id <= 0xFF) {
        *address = {set, uint8_t(id)};
        return true;
    }
    for (const WideProperty &wide : wideProperties) {
        if (*wide.set == set && wide.id == id) {
            *address = {set, wide.selector};
            return true;
        }
    }
    return false;
}

} // namespace plexo
