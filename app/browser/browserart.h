// SPDX-License-Identifier: GPL-2.0-or-later
// Where the picture window finds its images: the BMP tree beside the program.
#pragma once

#include <QString>

// Full path of an image of the BMP tree, e.g. browserArtPath("ThumbnailWnd/Video.png").
QString browserArtPath(const QString &relative);
