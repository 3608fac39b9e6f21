// SPDX-License-Identifier: GPL-2.0-or-later
// Where a picture of a given resolution code sits inside an area, keeping its aspect.
#pragma once

#include <QRect>
#include <QSize>

// Resolution code 30 names a picture of any other size; it keeps its own proportions.
constexpr int OwnAspectCode = 30;

// Aspect X:Y of a resolution code: 16:9, 16:10, 5:4, the picture's own (code 30), else 4:3.
QSize aspectOfCode(int resolutionCode, QSize pictureSize = {});

// The largest centred rectangle of that aspect inside the area (integer arithmetic).
QRect letterboxRect(QSize area, QSize aspect);

// The resolution code of a picture size; 320 x 240 counts as 1, unknown sizes as 30.
int resolutionCodeOfSize(QSize size);
