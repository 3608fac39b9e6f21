// SPDX-License-Identifier: GPL-2.0-or-later
// The firmware text: the part of the generic camera's USB product string from "ZUD" on.
#pragma once

#include <cstddef>
#include <string>

namespace plexo {

constexpr size_t kFirmwareTextSize = 36;

// Copies product from its first "ZUD" into buffer (kFirmwareTextSize bytes),
// cut to fit and always terminated. Without "ZUD" the buffer is left as it
// was and false is returned.
bool extractFirmwareText(const std::string &product, char *buffer);

} // namespace plexo
