// SPDX-License-Identifier: GPL-2.0-or-later
// Ends the process with an exit code once work in flight is done, within a bound.
#include "mainwindow/processend.h"

#include "core/log.h"

#include <QThreadPool>

#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <mutex>
#include <thread>
#include <unistd.h>

namespace {
constexpr int PendingWorkMs = 3000;
} // namespace

struct ExitWatchdog::State {
    std::mutex mutex;
    std::condition_variable disarmed;
    bool armed = true;
};

ExitWatchdog::ExitWatchdog(int exitCode, int boundMs)
    : m_state(std::make_shared<State>())
{
    std::thread([state = m_state, exitCode, boundMs] {
        std::unique_lock lock(state->mutex);
        if (state->disarmed.wait_for(lock, std::chrono::milliseconds(boundMs), [&] { return !state->armed; }))
            return;
        std::fputs("ExitWatchdog -> work on the way out took too long\n", stderr);
        std::fflush(stderr);
        ::_exit(exitCode);
    }).detach();
}

ExitWatchdog::~ExitWatchdog()
{
    std::lock_guard lock(m_state->mutex);
    m_state->armed = false;
    m_state->disarmed.notify_all();
}

void finishAndEndProcess(int exitCode)
{
    const ExitWatchdog watchdog(exitCode, PendingWorkMs + 2000);
    // Pictures are composed and written on the global pool.
    if (!QThreadPool::globalInstance()->waitForDone(PendingWorkMs))
        logLine(QStringLiteral("finishAndEndProcess -> work still running at exit"));
    std::fflush(stdout);
    std::fflush(stderr);
    ::_exit(exitCode);
}
