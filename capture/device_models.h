// SPDX-License-Identifier: GPL-2.0-or-later
// The camera tables: accepted device paths, model codes, hardware ids.
#pragma once

#include <string>

namespace plexo {

inline constexpr const char *wirelessName = "Ostrel Wireless Wren";

// The text of a DevicePath from its first "usb" on, or empty without one.
std::string usbPart(const std::string &devicePath);

// True when the text from "usb" on begins with an accepted prefix (21
// characters, case-insensitive).
bool isAcceptedPath(const std::string &usbText);

// Model code for the selected device's path and name (0 when unknown).
int modelFromTarget(const char *path, const char *name);

// One hardware-id string, compared whole and case-insensitively, against the
// device-type table and the model table; -1 when the string is not in it.
int deviceTypeForHardwareId(const char *id);
int modelForHardwareId(const char *id);

} // namespace plexo
