// SPDX-License-Identifier: GPL-2.0-or-later
// Builds the camera disk's SCSI commands.
#include "storage_requests.h"

#include <strings.h>

namespace plexo {

using kestrix::platform::ScsiDirection;
using kestrix::platform::ScsiRequest;

// Every command uses a 10-byte CDB and a 2000 ms timeout. Only Inquiry and QueryPower set a
// direction, a data buffer and a size, with the transfer length also placed in cdb[4]; the other
// commands keep the request's defaults.
ScsiRequest storageRequest(StorageCommand command, uint8_t *data)
{
    ScsiRequest r;
    r.cdbLength = 10;
    r.timeoutMs = kStorageTimeoutMs;
    switch (command) {
    case StorageCommand::Inquiry:
        r.cdb[0] = 0x12;
        r.cdb[4] = kInquirySize;
        r.direction = ScsiDirection::FromDevice;
        r.data = data;
        r.size = kInquirySize;
        break;
    case StorageCommand::SwitchToCamera: r.cdb[0] = 0xFF; break;
    case StorageCommand::PowerOn: r.cdb[0] = 0xFE; break;
    case StorageCommand::PowerOff: r.cdb[0] = 0xFD; break;
    case StorageCommand::QueryPower:
        r.cdb[0] = 0xFC;
        r.cdb[4] = 4;
        r.direction = ScsiDirection::FromDevice;
        r.data = data;
        r.size = 4;
        break;
    }
    return r;
}

// The vendor field starts at byte 8, and requiring at least 16 bytes keeps the 8 compared bytes
// inside the buffer. Each name is compared as a case-insensitive prefix.
bool isCameraDiskVendor(const uint8_t *inquiry, size_t size)
{
    if (size < 16)
        return false;
    const char *vendor = reinterpret_cast<const char *>(inquiry + 8);
    return strncasecmp(vendor, "Ostrel", 6) == 0 || strncasecmp(vendor, "Vevuzi", 6) == 0
           || strncasecmp(vendor, "SigmaTel", 8) == 0;
}

} // namespace plexo
