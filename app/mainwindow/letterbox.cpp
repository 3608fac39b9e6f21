// SPDX-License-Identifier: GPL-2.0-or-later
// Where a picture of a given resolution code sits inside an area, keeping its aspect.
#include "mainwindow/letterbox.h"

#include <array>

// The numbers are the codes of the size table in resolutionCodeOfSize. 1280 x 720 (5) and 1920 x
// 1080 (10) are 16:9, 1280 x 800 (6) is 8:5 and 1280 x 1024 (8) is 5:4.
QSize aspectOfCode(int resolutionCode, QSize pictureSize)
{
    switch (resolutionCode) {
    case 5:
    case 10:
        return {16, 9};
    case 6:
        return {8, 5};
    case 8:
        return {5, 4};
    // With no positive picture size, code 30 falls back to 4:3 like any unknown code.
    case OwnAspectCode:
        if (pictureSize.width() > 0 && pictureSize.height() > 0)
            return pictureSize;
        return {4, 3};
    default:
        return {4, 3};
    }
}

QRect letterboxRect(QSize area, QSize aspect)
{
    // 64-bit sides keep cross products such as h * x within range for any int-sized area.
    const qint64 w = area.width(), h = area.height();
    const qint64 x = aspect.width(), y = aspect.height();
    // A degenerate area or aspect gives the whole area, with negative sides clamped to zero,
    // instead of a letterbox.
    if (w <= 0 || h <= 0 || x <= 0 || y <= 0)
        return {0, 0, int(qMax<qint64>(w, 0)), int(qMax<qint64>(h, 0))};
    qint64 width, height;
    // Example: area 800 x 600, aspect 16:9. 600*16 = 9600 is at least 800*9 = 7200, so the width
    // is 800 and the height is 800*9/16 = 450, placed at (0, 75).
    if (h * x >= w * y) {
        width = w;
        height = w * y / x;
    } else {
        height = h;
        width = h * x / y;
    }
    return QRect(int(w / 2 - width / 2), int(h / 2 - height / 2), int(width), int(height));
}

int resolutionCodeOfSize(QSize size)
{
    static constexpr std::array<std::array<int, 3>, 11> table{{
        {320, 240, 1}, {640, 480, 2}, {800, 600, 3}, {1024, 768, 4}, {1280, 720, 5},
        {1280, 800, 6}, {1280, 960, 7}, {1280, 1024, 8}, {1600, 1200, 9}, {1920, 1080, 10},
        {2048, 1536, 11},
    }};
    for (const auto &row : table)
        if (size.width() == row[0] && size.height() == row[1])
            return row[2];
    return OwnAspectCode;
}
