// SPDX-License-Identifier: GPL-2.0-or-later
// Where the pad's buttons and panels sit, and the window shapes built from them.
#include "mainwindow/padlayout.h"

#include <QPainterPath>

QPoint padButtonPosition(PadButton button)
{
    // Buttons fill a four-column grid of 56-pixel cells from (110, 20) in enum order; e.g.
    // Options, 7, is column 3 row 1 at (278, 76).
    const int column = button % 4;
    const int row = button / 4;
    return {110 + 56 * column, 20 + 56 * row};
}

QRect padButtonRect(PadButton button)
{
    return {padButtonPosition(button), QSize(PadButtonSize, PadButtonSize)};
}

QRect zoomPanelRect() { return {58, 22, 50, 165}; }
QRect brightnessPanelRect() { return {336, 22, 50, 165}; }

QRect padGridRect()
{
    // Preview is the top-left cell and SpotLight the bottom-right, so the union is the 224-pixel
    // square from (110, 20). Both panels lie outside it, zoom to the left and brightness to the
    // right.
    return padButtonRect(Preview).united(padButtonRect(SpotLight));
}

static QRegion roundedRegion(const QRect &rect)
{
    QPainterPath path;
    path.addRoundedRect(QRectF(rect), 5, 5);
    // QRegion takes no curve, so the path with 5-pixel corners is flattened to a polygon first.
    return QRegion(path.toFillPolygon().toPolygon());
}

// A button contributes its square inset by one pixel at the top left.
static QRegion buttonRegion(PadButton button)
{
    return roundedRegion(padButtonRect(button).adjusted(1, 1, 0, 0));
}

QRegion padRegion(int type)
{
    if (type == MainButtonOnly)
        return buttonRegion(Main);
    QRegion region;
    for (int button = 0; button < PadButtonCount; ++button)
        region += buttonRegion(static_cast<PadButton>(button));
    // AllButtons, and any unknown type, get the sixteen buttons without panels.
    if (type == ButtonsAndBothPanels || type == ButtonsAndZoom)
        region += roundedRegion(zoomPanelRect());
    if (type == ButtonsAndBothPanels || type == ButtonsAndBrightness)
        region += roundedRegion(brightnessPanelRect());
    return region;
}

int regionTypeForPanels(bool zoomOpen, bool brightnessOpen)
{
    if (zoomOpen && brightnessOpen)
        return ButtonsAndBothPanels;
    if (zoomOpen)
        return ButtonsAndZoom;
    if (brightnessOpen)
        return ButtonsAndBrightness;
    return AllButtons;
}
