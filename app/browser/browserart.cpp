// SPDX-License-Identifier: GPL-2.0-or-later
// Where the picture window finds its images: the BMP tree beside the program.
#include "browser/browserart.h"

#include <QCoreApplication>

QString browserArtPath(const QString &relative)
{
    return QCoreApplication::applicationDirPath() + QStringLiteral("/BMP/") + relative;
}
