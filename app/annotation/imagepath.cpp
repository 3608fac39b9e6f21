// SPDX-License-Identifier: GPL-2.0-or-later
// Where the annotation windows find their images on disk.
#include "annotation/imagepath.h"

#include <QCoreApplication>
#include <QDir>

QString annotationImagePath(const QString &relative)
{
    // The BMP tree sits beside the executable in a build.
    return QDir(QCoreApplication::applicationDirPath()).filePath(relative);
}
