// SPDX-License-Identifier: GPL-2.0-or-later
// USB ids of a video source, read from its device path ("usb#vid_1d4d&pid_6001#...").
#pragma once

#include "platform/types.h"

#include <cstdint>
#include <cstdio>
#include <strings.h>

namespace camlibs {

inline bool usbIdsOf(const kestrix::platform::SourceInfo &source, uint16_t *vid, uint16_t *pid)
{
    const std::string &path = source.devicePath;
    unsigned v = 0, p = 0;
    if (path.size() < 21 || strncasecmp(path.c_str(), "usb#vid_", 8) != 0
        || std::sscanf(path.c_str() + 8, "%4x&pid_%4x", &v, &p) != 2)
        return false;
    *vid = uint16_t(v);
    *pid = uint16_t(p);
    return true;
}

} // namespace camlibs
