// SPDX-License-Identifier: GPL-2.0-or-later
// Loads the annotation windows' pictures from the image folder beside the program.
#pragma once

#include <QPixmap>
#include <QString>

// relativePath is below the image folder, e.g. "AnnotationWnd/Rotate.png".
// Returns a null pixmap when the picture is missing.
QPixmap annotationPixmap(const QString &relativePath);
