// SPDX-License-Identifier: GPL-2.0-or-later
// The media browser: panel button icons, the video badge and the blank frame.
#include "families.h"
#include "painting.h"

#include <QPainterPath>

namespace art {

namespace {

const QString folder = QStringLiteral("BMP/ThumbnailWnd/");

QImage panelIcon(const IconSet &icons, const QString &icon, const QColor &ink, const QColor &accent)
{
    QImage image = clearCanvas(QSize(32, 32));
    QPainter painter(&image);
    drawCentred(painter, QPointF(16, 16), icons.render(icon, 30, ink, accent));
    return image;
}

// Placed at the thumbnail's bottom-right corner: a play mark on dark glass.
QImage videoBadge()
{
    QImage image = clearCanvas(QSize(40, 40));
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(QColor(255, 255, 255, 200), 1.5));
    painter.setBrush(QColor(0x1e, 0x27, 0x32, 205));
    painter.drawRoundedRect(QRectF(5, 5, 31, 31), 8, 8);
    QPainterPath play;
    play.moveTo(16, 13);
    play.lineTo(28, 20.5);
    play.lineTo(16, 28);
    play.closeSubpath();
    painter.setPen(QPen(Qt::white, 1.5, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.setBrush(Qt::white);
    painter.drawPath(play);
    return image;
}

// Stands in for a video whose first frame cannot be read.
QImage blankFrame(const IconSet &icons)
{
    QImage image = canvas(QSize(160, 120), QColor(0x3a, 0x44, 0x50));
    QPainter painter(&image);
    drawCentred(painter, QPointF(80, 60),
                tinted(icons.render(QStringLiteral("film"), 52, Qt::white, Qt::white), QColor(0x8a, 0x96, 0xa3)));
    return image;
}

} // namespace

void drawMediaBrowser(Context &context)
{
    Output &out = context.out;
    const IconSet &icons = context.icons;
    struct Entry {
        const char *file;
        const char *icon;
    };
    static const Entry entries[] = {
        {"Save.png", "save"},   {"Saveas.png", "saveas"}, {"Directory.png", "folder"},
        {"Delete.png", "trash"}, {"Email.png", "email"},  {"Close.png", "collapse"},
        {"Open.png", "expand"},
    };
    for (const Entry &entry : entries)
        out.png(folder + QLatin1String(entry.file),
                panelIcon(icons, QLatin1String(entry.icon), colour::ink, colour::accent));

    // The third brand's panel toggles wear its own colour.
    const QColor solvane = brands[2].colour;
    out.png(folder + QStringLiteral("Solvane_Close.png"), panelIcon(icons, QStringLiteral("collapse"), solvane, solvane));
    out.png(folder + QStringLiteral("Solvane_Open.png"), panelIcon(icons, QStringLiteral("expand"), solvane, solvane));

    out.png(folder + QStringLiteral("Video.png"), videoBadge());
    out.jpeg(folder + QStringLiteral("blank.jpg"), blankFrame(icons));
}

} // namespace art
