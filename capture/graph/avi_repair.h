// SPDX-License-Identifier: GPL-2.0-or-later
// Making an AVI cut short (full disk, lost camera) playable up to the cut.
#pragma once

#include <string>

namespace plexo {

// Keeps the complete chunks of the movie list, drops a torn last chunk,
// writes the true sizes and frame counts into the headers and, when there is
// room, an index. True when the file is a well-formed AVI afterwards.
bool repairAvi(const std::string &path);

} // namespace plexo
