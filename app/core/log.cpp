// SPDX-License-Identifier: GPL-2.0-or-later
// The program's diagnostic lines.
#include "core/log.h"

#include <QMutex>
#include <cstdio>
#include <cstdlib>

namespace {
QMutex sinkMutex;
LogSink currentSink;

bool stderrEnabled()
{
    static const bool enabled = std::getenv("KESTRIX_DEBUG") != nullptr;
    return enabled;
}
} // namespace

void logLine(const QString &line)
{
    QMutexLocker lock(&sinkMutex);
    if (currentSink) {
        currentSink(line);
        return;
    }
    if (stderrEnabled()) {
        const QByteArray text = line.toUtf8();
        std::fprintf(stderr, "%s\n", text.constData());
    }
}

void setLogSink(LogSink sink)
{
    QMutexLocker lock(&sinkMutex);
    currentSink = std::move(sink);
}
