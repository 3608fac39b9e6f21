// SPDX-License-Identifier: GPL-2.0-or-later
// Diagnostic lines of the capture library and platform: one category per module,
// each line with a level. PLEXO_DEBUG chooses what reaches stderr: unset or "0"
// nothing; "1" (or any other word) every line; a list such as "graph:debug,v4l2:2,*:warning"
// a level per category, "*" for the rest. Levels: error (1), warning (2), info (3), debug (4).
#pragma once

#include <functional>
#include <string>

namespace kestrix::platform {

enum class LogLevel { Error = 1, Warning = 2, Info = 3, Debug = 4 };

struct LogCategory {
    const char *name;
};

namespace logcat {
inline constexpr LogCategory Platform{"platform"};
inline constexpr LogCategory V4l2{"v4l2"};
inline constexpr LogCategory Sim{"sim"};
inline constexpr LogCategory Discovery{"discovery"};
inline constexpr LogCategory Graph{"graph"};
inline constexpr LogCategory Registers{"registers"};
inline constexpr LogCategory Properties{"properties"};
inline constexpr LogCategory Storage{"storage"};
inline constexpr LogCategory Recording{"recording"};
inline constexpr LogCategory Still{"still"};
inline constexpr LogCategory Files{"files"};
inline constexpr LogCategory Overlay{"overlay"};
inline constexpr LogCategory Mixer{"mixer"};
inline constexpr LogCategory Wireless{"wireless"};
} // namespace logcat

// printf-style; writes one line (no newline needed in the format).
void logAt(const LogCategory &category, LogLevel level, const char *format, ...)
    __attribute__((format(printf, 3, 4)));

// Whether a line of this category and level would reach stderr.
bool logEnabled(const LogCategory &category, LogLevel level);
// Chooses the levels as PLEXO_DEBUG does (read once at the first line otherwise).
void setLogLevels(const char *setting);

// Tests capture every line (its text only), enabled or not; an empty function
// restores stderr.
using LogSink = std::function<void(const std::string &line)>;
void setLogSink(LogSink sink);

} // namespace kestrix::platform
