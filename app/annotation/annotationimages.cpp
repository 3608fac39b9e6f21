// SPDX-License-Identifier: GPL-2.0-or-later
// Loads the annotation windows' pictures from the image folder beside the program.
#include "annotationimages.h"

#include <QCoreApplication>
#include <QDir>

QPixmap annotationPixmap(const QString &relativePath)
{
    const QString path = QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("BMP/") + relativePath);
    QPixmap pixmap;
    pixmap.load(path);
    return pixmap;
}
