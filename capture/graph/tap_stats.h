// SPDX-License-Identifier: GPL-2.0-or-later
// What the frame tap spent on decoding and copying, for the diagnostic line at release.
#pragma once

#include <atomic>
#include <cstdint>

namespace plexo {

struct TapStats {
    std::atomic<uint64_t> decoded{0};
    std::atomic<uint64_t> decodeNs{0};
    std::atomic<uint64_t> copied{0};
    std::atomic<uint64_t> copyNs{0};
};
TapStats &tapStats();

// CPU time of the calling thread, in nanoseconds.
uint64_t threadCpuNs();

// Adds the calling thread's CPU time since construction to a counter pair.
class TapTimer
{
public:
    TapTimer(std::atomic<uint64_t> &count, std::atomic<uint64_t> &ns)
        : m_count(count), m_ns(ns), m_start(threadCpuNs())
    {
    }
    ~TapTimer()
    {
        m_ns += threadCpuNs() - m_start;
        ++m_count;
    }
    TapTimer(const TapTimer &) = delete;
    TapTimer &operator=(const TapTimer &) = delete;

private:
    std::atomic<uint64_t> &m_count;
    std::atomic<uint64_t> &m_ns;
    uint64_t m_start;
};

// Logs "Frame tap: ..." with the figures since the last call, then starts afresh.
void logTapStats();

} // namespace plexo
