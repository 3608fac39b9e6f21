// SPDX-License-Identifier: GPL-2.0-or-later
// Where the annotation windows find their images on disk.
#pragma once

#include <QString>

// The full path of an image given relative to the program's data folder,
// e.g. "BMP/AnnotationWnd/ANT_BK.bmp".
QString annotationImagePath(const QString &relative);
