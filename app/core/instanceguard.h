// SPDX-License-Identifier: GPL-2.0-or-later
// Refuses a second running instance: an flock on a lock file in the user's runtime dir.
#pragma once

#include <QString>

// The kernel drops the lock when the process ends, however it ends, so a killed
// instance never blocks the next start.
class InstanceGuard {
public:
    enum class Result { Acquired, AnotherInstance, Failed };

    static constexpr const char *InstanceEventName = "{CC2DE26B-CFDB-4d53-968F-19BFEA7667DE}";

    InstanceGuard() = default;
    ~InstanceGuard();
    InstanceGuard(const InstanceGuard &) = delete;
    InstanceGuard &operator=(const InstanceGuard &) = delete;

    // Takes the lock and keeps it for the guard's life.
    Result acquire();

    // $XDG_RUNTIME_DIR, else a private folder of this user in the temporary directory.
    static QString runtimeDirectory();
    static QString lockFilePath();

private:
    int m_fd = -1;
};
