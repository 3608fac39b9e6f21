// SPDX-License-Identifier: GPL-2.0-or-later
// The program's diagnostic lines.
#include "core/log.h"

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QMutex>
#include <cstdio>

namespace {
// Guards the sink and the thresholds; every entry point below takes it, so levels and sink can be
// changed from any thread.
QMutex sinkMutex;
LogSink currentSink;

struct Thresholds {
    int everything = 0; // level for categories not named; 0 = none
    // Per-category levels; a category listed here overrides everything, even with a lower level.
    QHash<QByteArray, int> named;
};

// A number is clamped to 0..4 ("7" gives 4, "-1" gives 0); a word is matched without case, and an
// unknown word means debug (4).
int levelOf(const QByteArray &text)
{
    static const QHash<QByteArray, int> names{
        {"none", 0}, {"error", 1}, {"warning", 2}, {"info", 3}, {"debug", 4}};
    bool number = false;
    const int value = text.toInt(&number);
    if (number)
        return qBound(0, value, 4);
    return names.value(text.toLower(), 4);
}

Thresholds parse(const QByteArray &setting)
{
    Thresholds result;
    if (setting.isNull())
        return result;
    if (!setting.contains(':')) {
        // The older switch: set means every line.
        result.everything = 4;
        return result;
    }
    // For "browser:debug,*:info", browser gets 4 and everything gets 3; an item with no colon gets
    // 4, and an item with an empty name is dropped.
    for (const QByteArray &item : setting.split(',')) {
        const qsizetype colon = item.indexOf(':');
        const QByteArray name = item.left(colon).trimmed();
        const int level = colon < 0 ? 4 : levelOf(item.mid(colon + 1).trimmed());
        if (name == "*")
            result.everything = level;
        else if (!name.isEmpty())
            result.named.insert(name, level);
    }
    return result;
}

Thresholds &thresholds()
{
    // Read from the environment at the first call only; setLogLevels replaces the parsed value
    // later.
    static Thresholds value = parse(qgetenv("KESTRIX_DEBUG"));
    return value;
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
} // namespace

void setLogLevels(const QByteArray &setting)
{
    QMutexLocker lock(&sinkMutex);
    thresholds() = parse(setting);
}

static bool enabledLocked(const LogCategory &category, LogLevel level)
{
    const Thresholds &t = thresholds();
    // Level 0 lets nothing through, since the lowest level, error, is 1; a category that is not
    // named takes the "*" level.
    return int(level) <= t.named.value(QByteArray(category.name), t.everything);
}

bool logEnabled(const LogCategory &category, LogLevel level)
{
    QMutexLocker lock(&sinkMutex);
    return enabledLocked(category, level);
}

void logLine(const LogCategory &category, LogLevel level, const QString &line)
{
    QMutexLocker lock(&sinkMutex);
    // The sink runs with the mutex held, so lines from different threads reach it one at a time.
    if (currentSink) {
        currentSink(line);
        return;
    }
    if (enabledLocked(category, level)) {
        const QByteArray text = line.toUtf8();
        std::fprintf(stderr, "%s %s: %s\n", levelTag(level), category.name, text.constData());
    }
}

void logLine(const QString &line)
{
    logLine(logcat::App, LogLevel::Info, line);
}

void setLogSink(LogSink sink)
{
    QMutexLocker lock(&sinkMutex);
    currentSink = std::move(sink);
}
