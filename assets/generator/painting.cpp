// SPDX-License-Identifier: GPL-2.0-or-later
// Drawing blocks shared by every window's pictures: tiles, title bars, text.
#include "painting.h"

#include <QFontMetricsF>
#include <QPainterPath>
#include <QTextLayout>

namespace art {

QImage canvas(QSize size, const QColor &fill)
{
    // RGB32 has no alpha, so every pixel of the canvas is opaque.
    QImage image(size, QImage::Format_RGB32);
    image.fill(fill);
    return image;
}

QImage clearCanvas(QSize size)
{
    // The premultiplied format is the one QPainter draws into most directly; the canvas starts
    // fully transparent so only painted pixels show.
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    return image;
}

QImage greyed(const QImage &icon)
{
    // Non-premultiplied ARGB32 lets the loop read and write the colour channels and alpha directly
    // with qGray, qAlpha and qRgba.
    QImage out = icon.convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < out.height(); ++y) {
        auto *line = reinterpret_cast<QRgb *>(out.scanLine(y));
        for (int x = 0; x < out.width(); ++x) {
            const QRgb p = line[x];
            // Lift every shade towards a light grey so nothing reads as active.
            const int grey = 150 + qGray(p) / 5;
            // qGray 0 gives (150, 153, 158) and qGray 255 gives (201, 204, 209), a faint blue
            // cast. Alpha drops to 55 %, so 255 becomes 140.
            line[x] = qRgba(grey, grey + 3, grey + 8, qAlpha(p) * 55 / 100);
        }
    }
    return out;
}

// SourceIn replaces each pixel's colour while keeping its alpha, so antialiased edges keep their
// partial coverage in the new colour.
QImage tinted(const QImage &icon, const QColor &colour)
{
    QImage out = icon.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    QPainter painter(&out);
    painter.setCompositionMode(QPainter::CompositionMode_SourceIn);
    painter.fillRect(out.rect(), colour);
    return out;
}

void drawCentred(QPainter &painter, const QPointF &centre, const QImage &image)
{
    // Subtracting half of each side puts the image centre on the point; an odd size leaves a
    // half-pixel offset.
    painter.drawImage(QPointF(centre.x() - image.width() / 2.0, centre.y() - image.height() / 2.0),
                      image);
}

void paintTile(QPainter &painter, const QRectF &rect, State state, const TileLook &look)
{
    // Saving and restoring keeps this function's pen, brush and hints from leaking into the
    // caller's painter.
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    switch (state) {
    // The shadow is drawn first, one pixel lower; the face covers it, so only its bottom edge
    // shows.
    case State::Up: {
        // A soft drop line under the tile gives the resting face some lift.
        painter.setPen(Qt::NoPen);
        painter.setBrush(look.background.darker(112));
        painter.drawRoundedRect(rect.translated(0, 1), look.radius, look.radius);
        painter.setPen(QPen(colour::tileBorder, 1));
        painter.setBrush(colour::tile);
        // Insetting by half a pixel puts the 1-pixel pen on pixel centres, so the border stays
        // crisp.
        painter.drawRoundedRect(rect.adjusted(0.5, 0.5, -0.5, -0.5), look.radius, look.radius);
        break;
    }
    case State::Down: {
        // The opaque tile is painted first, so the translucent accent wash tints the tile rather
        // than the background.
        QColor wash = look.accent;
        wash.setAlpha(45);
        painter.setPen(Qt::NoPen);
        painter.setBrush(colour::tile);
        painter.drawRoundedRect(rect, look.radius, look.radius);
        painter.setBrush(wash);
        painter.drawRoundedRect(rect, look.radius, look.radius);
        painter.setPen(QPen(look.accent, 2));
        painter.setBrush(Qt::NoBrush);
        // The 2-pixel pen is inset by one pixel so it lies fully inside the tile, and the radius
        // shrinks by one to follow the outer curve.
        painter.drawRoundedRect(rect.adjusted(1, 1, -1, -1), look.radius - 1, look.radius - 1);
        break;
    }
    // The disabled face is flat, with no shadow line.
    case State::Disabled:
        painter.setPen(QPen(colour::borderDisabled, 1));
        painter.setBrush(colour::tileDisabled);
        painter.drawRoundedRect(rect.adjusted(0.5, 0.5, -0.5, -0.5), look.radius, look.radius);
        break;
    }
    painter.restore();
}

QImage tileButton(const IconSet &icons, QSize size, const QString &icon, State state,
                  const TileLook &look)
{
    // The background colour fills the picture, so it shows in the inset and the rounded corners.
    QImage image = canvas(size, look.background);
    QPainter painter(&image);
    const QRectF tile = QRectF(QPointF(0, 0), QSizeF(size)).adjusted(look.inset, look.inset,
                                                                     -look.inset, -look.inset);
    paintTile(painter, tile, state, look);

    // The icon size comes from the shorter side. For 64 x 48 with 0.58 it is round(27.84) = 28.
    const int iconSize = qRound(qMin(size.width(), size.height()) * look.iconShare);
    QImage glyph = icons.render(icon, iconSize, colour::ink, colour::accent);
    // The grey is applied after rendering, so the glyph keeps its rendered shape and only its
    // colours and alpha change.
    if (state == State::Disabled)
        glyph = greyed(glyph);
    // A pressed button's glyph moves half a pixel right and one pixel down, with the face.
    const QPointF shift = state == State::Down ? QPointF(0.5, 1) : QPointF(0, 0);
    drawCentred(painter, tile.center() + shift, glyph);
    return image;
}

void drawFittedText(QPainter &painter, const QRectF &rect, const QString &text, QFont font,
                    int maxPixels, Qt::Alignment alignment)
{
    int pixels = maxPixels;
    // Tries sizes from maxPixels downward and stops at the first size where the text's width fits
    // and its height exceeds the rectangle by at most 2 pixels. If maxPixels is 7 or less, no size
    // is tried.
    for (; pixels > 7; --pixels) {
        font.setPixelSize(pixels);
        const QFontMetricsF metrics(font);
        if (metrics.horizontalAdvance(text) <= rect.width() && metrics.height() <= rect.height() + 2)
            break;
    }
    // Needed because a loop that runs out ends at 7 with the font still set to 8; 7 px is then
    // used even if the text overflows.
    font.setPixelSize(pixels);
    painter.save();
    painter.setRenderHint(QPainter::TextAntialiasing);
    painter.setFont(font);
    // Vertical centring is always added, and TextSingleLine keeps newlines from starting new
    // lines.
    painter.drawText(rect, int(alignment | Qt::AlignVCenter) | Qt::TextSingleLine, text);
    painter.restore();
}

QImage titleBar(const IconSet &icons, QSize size, const QString &icon, const QString &caption,
                const QString &fontFamily, bool rightToLeft)
{
    QImage image = canvas(size, colour::titleBar);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    // A faint highlight along the top edge keeps the strip from looking flat-black.
    painter.setPen(QPen(colour::titleBar.lighter(135), 1));
    // At y = 0.5 the 1-pixel pen covers exactly the top row.
    painter.drawLine(QPointF(0, 0.5), QPointF(size.width(), 0.5));

    const int h = size.height();
    // For h = 28 the icon is 19 px, placed (28 - 19) / 2 = 4.5 px down.
    const int iconSize = h - 9;
    const QImage glyph = icons.render(icon, iconSize, colour::titleText, colour::accentOnDark);
    // The icon keeps a 6-pixel margin from whichever side it sits on.
    const qreal iconX = rightToLeft ? size.width() - 6 - iconSize : 6;
    painter.drawImage(QPointF(iconX, (h - iconSize) / 2.0), glyph);

    if (!caption.isEmpty()) {
        QFont font(fontFamily);
        font.setWeight(QFont::DemiBold);
        painter.setPen(colour::titleText);
        // For width 300 and icon 19, left-to-right text spans 31 to 294. Right-to-left text spans
        // 6 to 269, leaving 6 px before the icon at 275.
        const QRectF textRect = rightToLeft
            ? QRectF(6, 0, size.width() - 18 - iconSize, h)
            : QRectF(iconX + iconSize + 6, 0, size.width() - iconSize - 18, h);
        drawFittedText(painter, textRect, caption, font, 14,
                       rightToLeft ? Qt::AlignRight : Qt::AlignLeft);
    }
    return image;
}

} // namespace art
