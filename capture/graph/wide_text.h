// SPDX-License-Identifier: GPL-2.0-or-later
// File names arrive as wide strings at the interface; the system wants UTF-8.
#pragma once

#include <cstddef>
#include <string>

namespace plexo {

// UTF-8 of a NUL-terminated UTF-32 string, at most maxCharacters of it.
std::string wideToUtf8(const wchar_t *text, size_t maxCharacters);

} // namespace plexo
