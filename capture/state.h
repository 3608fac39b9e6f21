// SPDX-License-Identifier: GPL-2.0-or-later
// The library's process-wide state shared by the export families.
#pragma once

#include "plexo.h"

#include <atomic>
#include <cstddef>

namespace plexo {

// The selected camera, written once at load (dev_target_name is refreshed by
// every camera search).
constexpr size_t targetNameSize = 64;
constexpr size_t targetPathSize = 128;
extern char dev_target_name[targetNameSize];
extern char dev_target_path[targetPathSize];

// 0 = not initialised, 1 = stopped, 2 = paused, 3 = running.
extern std::atomic<int> g_PreviewState;

// The graph's video window as the window exports see it; the graph installs
// it while a preview exists (null otherwise).
class VideoWindowPort
{
public:
    virtual ~VideoWindowPort() = default;
    // Client size of the host window the video sits in.
    virtual PlexoResult hostClientSize(int *width, int *height) = 0;
    virtual PlexoResult setWindowPosition(int left, int top, int width, int height) = 0;
};
extern VideoWindowPort *g_pVideoWindow;

// Copies text into a fixed buffer, always terminated, cut when too long.
void copyBounded(char *destination, size_t size, const char *source);

} // namespace plexo
