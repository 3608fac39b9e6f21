// SPDX-License-Identifier: GPL-2.0-or-later
// Ends the process with an exit code once work in flight is done, within a bound.
#include "mainwindow/processend.h"

#include "core/log.h"

#include <QThreadPool>

#include <chrono>
#include <cstdio>
#include <thread>
#include <unistd.h>

namespace {
constexpr int PendingWorkMs = 3000;
constexpr int WatchdogMs = 5000;
} // namespace

void finishAndEndProcess(int exitCode)
{
    std::thread([exitCode] {
        std::this_thread::sleep_for(std::chrono::milliseconds(WatchdogMs));
        std::fflush(stderr);
        ::_exit(exitCode);
    }).detach();
    // Pictures are composed and written on the global pool.
    if (!QThreadPool::globalInstance()->waitForDone(PendingWorkMs))
        logLine(QStringLiteral("finishAndEndProcess -> work still running at exit"));
    std::fflush(stdout);
    std::fflush(stderr);
    ::_exit(exitCode);
}
