// SPDX-License-Identifier: GPL-2.0-or-later
// Diagnostic lines of the capture library and platform: stderr when PLEXO_DEBUG is set.
#pragma once

#include <functional>
#include <string>

namespace kestrix::platform {

// printf-style; writes one line (no newline needed in the format).
void logLine(const char *format, ...) __attribute__((format(printf, 1, 2)));

// Tests capture every line, enabled or not; an empty function restores stderr.
using LogSink = std::function<void(const std::string &line)>;
void setLogSink(LogSink sink);

} // namespace kestrix::platform
