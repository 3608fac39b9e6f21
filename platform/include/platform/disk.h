// SPDX-License-Identifier: GPL-2.0-or-later
// An opened removable disk that takes SCSI commands.
#pragma once

#include "platform/types.h"

namespace kestrix::platform {

class Disk
{
public:
    virtual ~Disk() = default;
    // Sends one command; 0 when it was delivered and the device answered with
    // good status, else a negative errno value (-EIO for a check condition,
    // with request.sense filled).
    virtual int scsi(ScsiRequest &request) = 0;
};

} // namespace kestrix::platform
