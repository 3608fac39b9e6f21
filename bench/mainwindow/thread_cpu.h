// SPDX-License-Identifier: GPL-2.0-or-later
// CPU time of this process's threads by kind, read from /proc, for splitting a
// benchmark's cost between the threads that do each part of the work.
#pragma once

#include <cstdint>
#include <ctime>

struct ThreadCpu {
    double all = 0;    // every thread of the process
    double gui = 0;    // the main thread
    double pool = 0;   // Qt's pooled threads (the raster engine's helpers)
    double camera = 0; // the source element's streaming thread (the simulated camera)
    double grab = 0;   // the live view's grab thread

    ThreadCpu operator-(const ThreadCpu &earlier) const
    {
        return {all - earlier.all, gui - earlier.gui, pool - earlier.pool,
                camera - earlier.camera, grab - earlier.grab};
    }
};

// Seconds of CPU so far; threads that ended are counted in `all` only.
ThreadCpu threadCpu();

inline double threadCpuSeconds()
{
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return double(now.tv_sec) + now.tv_nsec / 1e9;
}
