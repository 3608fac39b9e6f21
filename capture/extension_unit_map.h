// SPDX-License-Identifier: GPL-2.0-or-later
// Which UVC extension unit and selector answer each vendor property id.
#pragma once

#include "register_protocol.h"

#include <cstdint>

namespace plexo {

struct ExtensionUnitAddress {
    PropertySetId unit; // the GUID of the extension unit
    uint8_t selector;
};

// The unit and selector that carry property `id` of property set `set`; false
// for an id no unit answers. Ids up to 255 are their own selector in the unit
// of their set; the few larger ones are listed in the table (see README.md).
bool extensionUnitAddress(const PropertySetId &set, uint32_t id, ExtensionUnitAddress *address);

} // namespace plexo
