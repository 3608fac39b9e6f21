// SPDX-License-Identifier: GPL-2.0-or-later
// Where the program's data files (images, translations, sounds, plug-ins) are found.
#include "core/resources.h"

#include "core/brand.h"
#include "core/log.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QMutex>
#include <QSet>

namespace {
// Guards the override directory and the set of images already reported.
QMutex mutex;
QString overrideDirectory;
QSet<QString> reportedImages;

QString executableDirectory()
{
    if (QCoreApplication::instance())
        return QCoreApplication::applicationDirPath();
    // Before a QApplication exists, the executable's folder is found through /proc/self/exe, so
    // paths resolve even early in start-up.
    return QFileInfo(QFileInfo(QStringLiteral("/proc/self/exe")).canonicalFilePath()).absolutePath();
}

// Each missing image is named once, however often a window asks for it.
void reportOnce(const QString &message, const QString &path)
{
    QMutexLocker lock(&mutex);
    if (reportedImages.contains(path))
        return;
    reportedImages.insert(path);
    // Released before logging, so the log mutex is never taken while this one is held.
    lock.unlock();
    logLine(logcat::Core, LogLevel::Warning, message + path);
}
} // namespace

QString dataDirectory()
{
    {
        QMutexLocker lock(&mutex);
        if (!overrideDirectory.isEmpty())
            return overrideDirectory;
    }
    const QString bin = executableDirectory();
    // With the executable in /usr/bin this gives /usr/share/<title>; when that folder is absent,
    // the executable's own folder is used.
    const QString installed = QDir::cleanPath(bin + QStringLiteral("/../share/") + currentBrand().title);
    return QFileInfo(installed).isDir() ? installed : bin;
}

void setDataDirectory(const QString &directory)
{
    QMutexLocker lock(&mutex);
    // A relative directory is resolved against the working directory at the time of this call.
    overrideDirectory = directory.isEmpty() ? QString() : QDir(directory).absolutePath();
}

QString resourcePath(const QString &relative)
{
    QString name = relative;
    // ".\\BMP\\Logo.jpg" becomes "./BMP/Logo.jpg", then "BMP/Logo.jpg", which is joined to the
    // data directory.
    name.replace(u'\\', u'/');
    while (name.startsWith(QStringLiteral("./")))
        name.remove(0, 2);
    return QDir::cleanPath(dataDirectory() + u'/' + name);
}

QString imagePath(const QString &relative)
{
    const QString path = resourcePath(relative);
    if (!QFileInfo::exists(path))
        reportOnce(QStringLiteral("Missing image: "), path);
    return path;
}

QPixmap loadPixmap(const QString &relative)
{
    const QString path = resourcePath(relative);
    if (!QFileInfo::exists(path)) {
        reportOnce(QStringLiteral("Missing image: "), path);
        return {};
    }
    QPixmap pixmap(path);
    // A path is reported once in all, so a file that is first missing and later unreadable logs
    // only the first message.
    if (pixmap.isNull())
        reportOnce(QStringLiteral("Unreadable image: "), path);
    return pixmap;
}
