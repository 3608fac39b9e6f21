// SPDX-License-Identifier: GPL-2.0-or-later
// Turning the platform's negative errno values into the interface's result codes.
#pragma once

#include "plexo.h"

#include <cerrno>

namespace plexo {

inline PlexoResult resultFromErrno(int status)
{
    switch (status) {
    case 0:
        return PLEXO_S_OK;
    case -ENOMEM:
        return PLEXO_E_OUTOFMEMORY;
    case -EINVAL:
        return PLEXO_E_INVALIDARG;
    case -ENOENT:
        return PLEXO_E_FILE_NOT_FOUND; // file not found
    case -EACCES:
    case -EPERM:
        return PLEXO_E_ACCESS_DENIED; // access denied
    case -ENOSPC:
        return PLEXO_E_DISK_FULL; // disk full
    default:
        return PLEXO_E_FAIL;
    }
}

} // namespace plexo
