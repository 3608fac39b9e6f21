// SPDX-License-Identifier: GPL-2.0-or-later
// The library's log: which category and level reach stderr for a PLEXO_DEBUG text.
#include "platform/log.h"

#include <gtest/gtest.h>

#include <vector>

using namespace kestrix::platform;

namespace {
// One row: a PLEXO_DEBUG text, a category and level, and whether a message at that level shows.
struct LevelCase {
    const char *setting;
    const char *category;
    LogLevel level;
    bool shown;
};
} // namespace

TEST(PlatformLog, LevelsPerCategory)
{
    // For "graph:debug,*:warning", graph shows debug, while v4l2 falls back to "*", which shows
    // warning but hides info; spaces around names and levels are ignored, and both unset and "0"
    // hide everything.
    const LevelCase cases[] = {
        {nullptr, "graph", LogLevel::Error, false},
        {"0", "graph", LogLevel::Error, false},
        {"1", "recording", LogLevel::Debug, true},
        {"graph:debug,*:warning", "graph", LogLevel::Debug, true},
        {"graph:debug,*:warning", "v4l2", LogLevel::Warning, true},
        {"graph:debug,*:warning", "v4l2", LogLevel::Info, false},
        {"v4l2:2", "v4l2", LogLevel::Info, false},
        {"v4l2:2", "sim", LogLevel::Error, false},
        {" sim : info , * : none", "sim", LogLevel::Info, true},
    };
    for (const LevelCase &c : cases) {
        // Each row sets the levels from scratch, so no setting carries over between rows.
        setLogLevels(c.setting);
        EXPECT_EQ(logEnabled(LogCategory{c.category}, c.level), c.shown)
            << (c.setting ? c.setting : "(unset)") << " " << c.category << " " << int(c.level);
    }
    // Restores the default so later tests are not affected by the last row.
    setLogLevels(nullptr);
}

TEST(PlatformLog, SinkGetsThePlainText)
{
    std::vector<std::string> lines;
    setLogSink([&lines](const std::string &line) { lines.push_back(line); });
    // The sink receives the printf-formatted text alone: 0x80004005u with "%.8X" gives "hr =
    // 0x80004005".
    logAt(logcat::Graph, LogLevel::Debug, "hr = 0x%.8X", 0x80004005u);
    logAt(logcat::Graph, LogLevel::Error, "g_pConfig->SetFormat fail");
    // Clearing the sink before the check keeps later logging out of the captured lines.
    setLogSink({});
    EXPECT_EQ(lines, (std::vector<std::string>{"hr = 0x80004005", "g_pConfig->SetFormat fail"}));
}
