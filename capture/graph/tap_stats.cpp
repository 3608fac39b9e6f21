// SPDX-License-Identifier: GPL-2.0-or-later
// What the frame tap spent on decoding and copying.
#include "tap_stats.h"

#include "platform/log.h"

#include <ctime>

using kestrix::platform::LogLevel;
using kestrix::platform::logAt;
namespace logcat = kestrix::platform::logcat;

namespace plexo {

// A single TapStats made on first use. A function-local static is built safely even under
// concurrent first calls, so every TapTimer and logTapStats share these counters.
TapStats &tapStats()
{
    static TapStats stats;
    return stats;
}

uint64_t threadCpuNs()
{
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    // Seconds are widened to 64 bits before scaling. For example, 2 s and 500 ns give 2000000500.
    return uint64_t(now.tv_sec) * 1000000000u + uint64_t(now.tv_nsec);
}

void logTapStats()
{
    TapStats &s = tapStats();
    // exchange(0) reads and zeroes each counter in one step, so time added after the read goes to
    // the next report.
    const uint64_t decoded = s.decoded.exchange(0), decodeNs = s.decodeNs.exchange(0);
    const uint64_t copied = s.copied.exchange(0), copyNs = s.copyNs.exchange(0);
    if (decoded == 0 && copied == 0)
        return;
    // Mean milliseconds per item: 3000000 ns over 2 frames gives 1.5. A zero count yields 0 rather
    // than a division by zero.
    auto each = [](uint64_t ns, uint64_t count) { return count ? ns / 1e6 / double(count) : 0.0; };
    logAt(logcat::Still, LogLevel::Info,
          "Frame tap: %llu decoded, %.3f ms CPU each; %llu copied, %.3f ms CPU each",
          static_cast<unsigned long long>(decoded), each(decodeNs, decoded),
          static_cast<unsigned long long>(copied), each(copyNs, copied));
}

} // namespace plexo
