// SPDX-License-Identifier: GPL-2.0-or-later
// Diagnostic lines of the capture library and platform.
#include "platform/log.h"

#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <mutex>

namespace kestrix::platform {

namespace {
std::mutex sinkMutex;
LogSink currentSink;

bool stderrEnabled()
{
    static const bool enabled = [] {
        const char *value = std::getenv("PLEXO_DEBUG");
        return value && *value && std::string(value) != "0";
    }();
    return enabled;
}
} // namespace

void logLine(const char *format, ...)
{
    char buffer[1024];
    va_list args;
    va_start(args, format);
    std::vsnprintf(buffer, sizeof buffer, format, args);
    va_end(args);

    std::lock_guard lock(sinkMutex);
    if (currentSink) {
        currentSink(buffer);
        return;
    }
    if (stderrEnabled())
        std::fprintf(stderr, "%s\n", buffer);
}

void setLogSink(LogSink sink)
{
    std::lock_guard lock(sinkMutex);
    currentSink = std::move(sink);
}

} // namespace kestrix::platform
