// SPDX-License-Identifier: GPL-2.0-or-later
// The library's process-wide state shared by the export families.
#pragma once

#include "plexo.h"

#include <cstddef>

namespace plexo {

// The selected camera, written once at load (dev_target_name is refreshed by
// every camera search).
constexpr size_t targetNameSize = 64;
constexpr size_t targetPathSize = 128;
extern char dev_target_name[targetNameSize];
extern char dev_target_path[targetPathSize];

// Copies text into a fixed buffer, always terminated, cut when too long.
void copyBounded(char *destination, size_t size, const char *source);

} // namespace plexo
