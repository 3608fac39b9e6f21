// SPDX-License-Identifier: GPL-2.0-or-later
// CPU time of this process's threads by kind, read from /proc.
#include "thread_cpu.h"

#include <QDir>
#include <QFile>

#include <unistd.h>

namespace {
// Returns an empty array when the file cannot be opened, for example for a thread that ended after
// the directory was listed; the parse below then yields 0 seconds.
QByteArray readAll(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// CPU time of the whole process, including threads that have already ended; for example 1 s and
// 500000000 ns give 1.5.
double processCpuSeconds()
{
    timespec now{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
    return double(now.tv_sec) + now.tv_nsec / 1e9;
}
} // namespace

ThreadCpu threadCpu()
{
    ThreadCpu cpu;
    cpu.all = processCpuSeconds();
    const QString self = QString::number(getpid());
    const QDir tasks(QStringLiteral("/proc/self/task"));
    // Each entry is a thread id; a thread of no recognised kind adds only to `all`, through the
    // process clock.
    for (const QString &tid : tasks.entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        const QString dir = tasks.filePath(tid);
        // schedstat: nanoseconds on a CPU first.
        const double seconds =
            readAll(dir + QStringLiteral("/schedstat")).split(' ').value(0).toDouble() / 1e9;
        const QByteArray name = readAll(dir + QStringLiteral("/comm")).trimmed();
        // The main thread's id equals the process id, so it is matched by id; the others are
        // matched by name, and comm holds at most 15 characters, hence the prefixes.
        if (tid == self)
            cpu.gui += seconds;
        else if (name.startsWith("Thread (pooled)"))
            cpu.pool += seconds;
        else if (name.startsWith("Video Capture S")) // "Video Capture Sources:src"
            cpu.camera += seconds;
        else if (name == "GrabThread")
            cpu.grab += seconds;
    }
    return cpu;
}
