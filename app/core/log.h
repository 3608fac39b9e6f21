// SPDX-License-Identifier: GPL-2.0-or-later
// The program's diagnostic lines: one category per module, each line with a level.
// KESTRIX_DEBUG chooses what reaches stderr: unset nothing; "1" (or any other word)
// every line; a list such as "browser:debug,core:warning,*:info" a level per category,
// "*" for the rest. Levels: error (1), warning (2), info (3), debug (4).
#pragma once

#include <QString>
#include <functional>

enum class LogLevel { Error = 1, Warning = 2, Info = 3, Debug = 4 };

struct LogCategory {
    const char *name;
};

namespace logcat {
inline constexpr LogCategory Core{"core"};
inline constexpr LogCategory Settings{"settings"};
inline constexpr LogCategory MainWindow{"mainwindow"};
inline constexpr LogCategory Annotation{"annotation"};
inline constexpr LogCategory Browser{"browser"};
// Lines written through the plain entry point below.
inline constexpr LogCategory App{"app"};
} // namespace logcat

// Writes one line, e.g. "Enter MainForm::QueryTimer -> Device is gone !!!".
void logLine(const LogCategory &category, LogLevel level, const QString &line);
// The same in category "app" at level info.
void logLine(const QString &line);

// Chooses the levels as KESTRIX_DEBUG does (read once at the first line otherwise).
void setLogLevels(const QByteArray &setting);

// Whether a line of this category and level would reach stderr.
bool logEnabled(const LogCategory &category, LogLevel level);

// Tests capture the lines by installing a sink; an empty function restores stderr.
// The sink receives every line (the text only), whatever KESTRIX_DEBUG says.
using LogSink = std::function<void(const QString &)>;
void setLogSink(LogSink sink);
