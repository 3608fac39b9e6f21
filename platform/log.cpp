// SPDX-License-Identifier: GPL-2.0-or-later
// Diagnostic lines of the capture library and platform.
#include "platform/log.h"

#include <algorithm>
#include <cctype>
#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <mutex>

namespace kestrix::platform {

namespace {
// Guards both the sink and the thresholds; every function below that reads or replaces either of
// them holds it.
std::mutex sinkMutex;
// When set, it receives every formatted line in place of stderr, with no level or category
// filtering.
LogSink currentSink;

// The parsed form of a setting: a category listed in named uses its own level, and any other
// category falls back to everything.
struct Thresholds {
    int everything = 0; // level of categories not named; 0 = none
    std::map<std::string, int> named;
};

// An empty or all-blank string gives an empty result, because find_first_not_of then returns npos.
std::string trimmed(const std::string &text)
{
    const auto first = text.find_first_not_of(" \t");
    const auto last = text.find_last_not_of(" \t");
    return first == std::string::npos ? std::string() : text.substr(first, last - first + 1);
}

// Digits are clamped to 0-4, so "7" gives 4. Names match case-insensitively, so "Warning" gives 2.
// Anything unrecognised counts as 4, which passes every line.
int levelOf(std::string text)
{
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::tolower(c); });
    static const std::map<std::string, int> names{
        {"none", 0}, {"error", 1}, {"warning", 2}, {"info", 3}, {"debug", 4}};
    if (!text.empty() && std::all_of(text.begin(), text.end(), [](unsigned char c) { return std::isdigit(c); }))
        return std::clamp(std::atoi(text.c_str()), 0, 4);
    const auto found = names.find(text);
    return found == names.end() ? 4 : found->second;
}

Thresholds parse(const char *setting)
{
    Thresholds result;
    // An unset, empty or "0" value leaves every threshold at 0, so nothing reaches stderr.
    if (!setting || !*setting || std::string(setting) == "0")
        return result;
    const std::string text(setting);
    // A value with no colon, such as "1" or "yes", turns on every line of every category.
    if (text.find(':') == std::string::npos) {
        result.everything = 4; // the older switch: set means every line
        return result;
    }
    // Items are comma-separated "name:level". For "Storage:warning, *:error", Storage gets 2 and
    // every other category gets 1. An item with no colon gets 4, and empty names from stray commas
    // are skipped.
    size_t start = 0;
    while (start <= text.size()) {
        // The last item has no comma after it, so npos is clamped to the end; start then moves
        // past size and the loop stops.
        const size_t end = std::min(text.find(',', start), text.size());
        const std::string item = text.substr(start, end - start);
        const size_t colon = item.find(':');
        const std::string name = trimmed(item.substr(0, colon));
        const int level = colon == std::string::npos ? 4 : levelOf(trimmed(item.substr(colon + 1)));
        if (name == "*")
            result.everything = level;
        else if (!name.empty())
            result.named[name] = level;
        start = end + 1;
    }
    return result;
}

Thresholds &thresholds()
{
    // Read from the environment once, on first use; setLogLevels replaces the value afterwards.
    static Thresholds value = parse(std::getenv("PLEXO_DEBUG"));
    return value;
}

bool enabledLocked(const LogCategory &category, LogLevel level)
{
    const Thresholds &t = thresholds();
    const auto found = t.named.find(category.name);
    // The level's integer value is compared on the 0-4 scale that levelOf produces, so a threshold
    // of 2 lets through levels 1 and 2.
    return int(level) <= (found == t.named.end() ? t.everything : found->second);
}

const char *levelTag(LogLevel level)
{
    switch (level) {
    case LogLevel::Error:
        return "E";
    case LogLevel::Warning:
        return "W";
    case LogLevel::Info:
        return "I";
    case LogLevel::Debug:
        return "D";
    }
    return "?";
}

void write(const LogCategory &category, LogLevel level, const char *format, va_list args)
{
    char buffer[1024];
    // Text longer than the buffer is cut to 1023 characters.
    std::vsnprintf(buffer, sizeof buffer, format, args);
    std::lock_guard lock(sinkMutex);
    if (currentSink) {
        currentSink(buffer);
        return;
    }
    // Thresholds filter only the stderr path; a sink has already returned above.
    if (enabledLocked(category, level))
        std::fprintf(stderr, "%s %s: %s\n", levelTag(level), category.name, buffer);
}
} // namespace

void logAt(const LogCategory &category, LogLevel level, const char *format, ...)
{
    va_list args;
    va_start(args, format);
    write(category, level, format, args);
    va_end(args);
}

bool logEnabled(const LogCategory &category, LogLevel level)
{
    std::lock_guard lock(sinkMutex);
    return enabledLocked(category, level);
}

void setLogLevels(const char *setting)
{
    std::lock_guard lock(sinkMutex);
    thresholds() = parse(setting);
}

void setLogSink(LogSink sink)
{
    std::lock_guard lock(sinkMutex);
    currentSink = std::move(sink);
}

} // namespace kestrix::platform
