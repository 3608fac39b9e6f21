// SPDX-License-Identifier: GPL-2.0-or-later
// The old model: the USB device file its name file names, and its vendor requests.
#pragma once

#include "platform/types.h"

#include <cstddef>
#include <cstdint>
#include <string>

namespace kestrix::platform {

// "$XDG_CONFIG_HOME/plexo/OSTRELPORTNAME.dat" (or ~/.config/plexo/...); empty
// when neither is set.
std::string oldModelNameFile();

// The device file named by the first line (at most 249 characters). Empty when
// the file is missing, unreadable, or could be written by anyone but its owner
// (the user or root): a name planted by someone else is never opened.
std::string readOldModelDeviceName(const std::string &file);

// Vendor requests, device to host: power set (request 1, the power in the
// value field), power query (request 0xFE, up to 64 bytes back), lamp toggle
// (request 12) and auto tune (request 25), both with value 1.
constexpr size_t kOldModelAnswerSize = 64;
UsbControlRequest oldModelSetPower(int power);
UsbControlRequest oldModelQueryPower(uint8_t *answer);
UsbControlRequest oldModelToggleLamp();
UsbControlRequest oldModelAutoTune();

// Sends a request to the device the name file names, through the process-wide
// bus. 0 done (*transferred, when given, the bytes moved); 1 the name file is
// missing or untrusted; 2 the device could not be opened or refused.
int sendOldModelRequest(UsbControlRequest &request, int *transferred = nullptr);

} // namespace kestrix::platform
