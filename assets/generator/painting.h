// SPDX-License-Identifier: GPL-2.0-or-later
// Drawing blocks shared by every window's pictures: tiles, title bars, text.
#pragma once

#include "artstyle.h"
#include "iconset.h"

#include <QFont>
#include <QImage>
#include <QPainter>

namespace art {

// An opaque canvas filled with one colour.
QImage canvas(QSize size, const QColor &fill);
// A transparent canvas.
QImage clearCanvas(QSize size);

// The same picture in flat grey, faded: the disabled look of a pictogram.
QImage greyed(const QImage &icon);
// Every visible pixel in one colour, keeping the shape's edges.
QImage tinted(const QImage &icon, const QColor &colour);

// How a button tile looks around its pictogram.
struct TileLook {
    QColor background = colour::panel;  // what lies around the rounded tile
    QColor accent = colour::accent;     // border and wash of the pressed face
    qreal inset = 2;                    // gap between picture edge and tile
    qreal radius = 9;
    qreal iconShare = 0.58;             // pictogram size relative to the picture
};

// A square or oblong picture button: rounded tile, pictogram centred, the
// face chosen by state (pressed sits one pixel lower on a tinted wash).
QImage tileButton(const IconSet &icons, QSize size, const QString &icon, State state,
                  const TileLook &look = {});

// The tile without a pictogram, for buttons that draw their own content.
void paintTile(QPainter &painter, const QRectF &rect, State state, const TileLook &look);

// The dark, draggable title strip of the small frameless windows; caption may
// be empty. Right-to-left captions sit on the right.
QImage titleBar(const IconSet &icons, QSize size, const QString &icon, const QString &caption,
                const QString &fontFamily, bool rightToLeft);

// Draws text in the largest size up to maxPixels that fits the rectangle.
void drawFittedText(QPainter &painter, const QRectF &rect, const QString &text, QFont font,
                    int maxPixels, Qt::Alignment alignment);

// Draws an icon image centred on a point.
void drawCentred(QPainter &painter, const QPointF &centre, const QImage &image);

} // namespace art
