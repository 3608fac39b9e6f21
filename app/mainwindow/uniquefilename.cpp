// SPDX-License-Identifier: GPL-2.0-or-later
// File names that never replace an existing file.
#include "mainwindow/uniquefilename.h"

#include <QDir>
#include <QFileInfo>

QString uniqueFileName(const QString &folder, const QString &base, const QString &suffix)
{
    const QDir dir(folder);
    QString name = dir.filePath(base + suffix);
    for (int counter = 2; QFileInfo::exists(name); ++counter)
        name = dir.filePath(QStringLiteral("%1-%2%3").arg(base).arg(counter).arg(suffix));
    return name;
}
