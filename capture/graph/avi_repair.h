// SPDX-License-Identifier: GPL-2.0-or-later
// Making an AVI cut short (full disk, lost camera, killed process) playable up to the cut.
#pragma once

#include "plexo.h"

#include <string>

namespace plexo {

// Keeps the complete chunks of the movie list, drops a torn last chunk,
// writes the true sizes and frame counts into the headers and, when there is
// room, an index. 0 when the file was whole or is whole now; 0x80070002 when
// it is missing, 0x80070005 when it cannot be written, 0x80070020 when
// another open file handle may still be writing it, 0x8007000D when it is not
// an AVI this repair understands (nothing is changed then), PLEXO_E_FAIL when
// writing failed. ownClosedFile: the caller wrote the file and has closed it
// (no check for other writers).
PlexoResult repairAviFile(const std::string &path, bool ownClosedFile);

// For the recording branch, on a file this process has just closed.
inline bool repairAvi(const std::string &path)
{
    return repairAviFile(path, true) == PLEXO_S_OK;
}

} // namespace plexo
