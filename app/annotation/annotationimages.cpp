// SPDX-License-Identifier: GPL-2.0-or-later
// Loads the annotation windows' pictures from the image folder beside the program.
#include "annotationimages.h"

#include "core/resources.h"

QPixmap annotationPixmap(const QString &relativePath)
{
    return loadPixmap(QStringLiteral("BMP/") + relativePath);
}
