// SPDX-License-Identifier: GPL-2.0-or-later
// Ends the process with an exit code once work in flight is done, within a bound.
#pragma once

#include <memory>

// Ends the process with exitCode unless disarmed within the bound: work done on the way
// out (finalising a recording) can never hold the process for longer.
class ExitWatchdog
{
public:
    ExitWatchdog(int exitCode, int boundMs);
    ~ExitWatchdog();          // disarms
    ExitWatchdog(const ExitWatchdog &) = delete;
    ExitWatchdog &operator=(const ExitWatchdog &) = delete;

private:
    struct State;
    std::shared_ptr<State> m_state;
};

// How long finalising a recording may take on the way out.
constexpr int FinaliseBoundMs = 5000;

// Waits for pictures still being written on worker threads (at most a few seconds),
// then ends the process at once with exitCode.
[[noreturn]] void finishAndEndProcess(int exitCode);
