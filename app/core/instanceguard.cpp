// SPDX-License-Identifier: GPL-2.0-or-later
// Refuses a second running instance: an flock on a lock file in the user's runtime dir.
#include "core/instanceguard.h"

#include "core/log.h"

#include <QDir>
#include <QFile>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {
// Only a non-empty, absolute XDG_RUNTIME_DIR is used.
bool runtimeDirectoryFromEnvironment()
{
    const QString runtime = qEnvironmentVariable("XDG_RUNTIME_DIR");
    return !runtime.isEmpty() && QDir::isAbsolutePath(runtime);
}

// The fallback folder lives in a shared directory: it must be ours and private.
bool ensurePrivateDirectory(const QString &path)
{
    const QByteArray name = QFile::encodeName(path);
    // EEXIST is allowed, so the checks below also cover a folder that already existed.
    if (::mkdir(name.constData(), 0700) != 0 && errno != EEXIST)
        return false;
    struct stat info {};
    // lstat does not follow links, so a link in the folder's place fails the directory test. The
    // folder must also belong to the current uid.
    return ::lstat(name.constData(), &info) == 0 && S_ISDIR(info.st_mode) && info.st_uid == ::getuid();
}
} // namespace

InstanceGuard::~InstanceGuard()
{
    if (m_fd >= 0)
        ::close(m_fd);
}

QString InstanceGuard::runtimeDirectory()
{
    if (runtimeDirectoryFromEnvironment())
        return QDir::cleanPath(qEnvironmentVariable("XDG_RUNTIME_DIR"));
    // The fallback is a per-user folder in the temp path, named with the uid.
    return QDir::tempPath() + QStringLiteral("/kestrix-runtime-") + QString::number(::getuid());
}

QString InstanceGuard::lockFilePath()
{
    return runtimeDirectory() + u'/' + QString::fromLatin1(InstanceEventName) + QStringLiteral(".lock");
}

InstanceGuard::Result InstanceGuard::acquire()
{
    // A second call while the lock is held returns Acquired without opening the file again.
    if (m_fd >= 0)
        return Result::Acquired;
    if (!runtimeDirectoryFromEnvironment() && !ensurePrivateDirectory(runtimeDirectory())) {
        logLine(logcat::Core, LogLevel::Warning, "InstanceGuard::acquire -> no private runtime folder " + runtimeDirectory());
        return Result::Failed;
    }
    const QByteArray path = QFile::encodeName(lockFilePath());
    // O_NOFOLLOW refuses a link at the lock path. A new file is created readable and writable by
    // the owner only.
    const int fd = ::open(path.constData(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0600);
    if (fd < 0) {
        logLine(logcat::Core, LogLevel::Warning, "InstanceGuard::acquire -> cannot open " + lockFilePath() + ": " + QString::fromLocal8Bit(std::strerror(errno)));
        return Result::Failed;
    }
    int rc;
    // LOCK_NB keeps this from waiting. The loop only retries when a signal interrupts the call.
    do
        rc = ::flock(fd, LOCK_EX | LOCK_NB);
    while (rc != 0 && errno == EINTR);
    if (rc != 0) {
        const int error = errno;
        ::close(fd);
        // EWOULDBLOCK means another process holds the lock. Every other error is logged as a
        // failure.
        if (error == EWOULDBLOCK)
            return Result::AnotherInstance;
        logLine(logcat::Core, LogLevel::Warning, "InstanceGuard::acquire -> cannot lock " + lockFilePath() + ": " + QString::fromLocal8Bit(std::strerror(error)));
        return Result::Failed;
    }
    // The lock lasts while this descriptor stays open and is released when the destructor closes
    // it.
    m_fd = fd;
    return Result::Acquired;
}
