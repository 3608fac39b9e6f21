// SPDX-License-Identifier: GPL-2.0-or-later
// Ends the process with an exit code once work in flight is done, within a bound.
#pragma once

// Waits for pictures still being written on worker threads (at most a few seconds),
// then ends the process at once with exitCode. A watchdog ends it at the bound even
// if something hangs on the way.
[[noreturn]] void finishAndEndProcess(int exitCode);
