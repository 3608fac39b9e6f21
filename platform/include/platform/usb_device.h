// SPDX-License-Identifier: GPL-2.0-or-later
// An opened USB device that takes control transfers.
#pragma once

#include "platform/types.h"

namespace kestrix::platform {

class UsbDevice
{
public:
    virtual ~UsbDevice() = default;
    // Returns the number of bytes transferred, or a negative errno value.
    virtual int control(UsbControlRequest &request) = 0;
};

} // namespace kestrix::platform
