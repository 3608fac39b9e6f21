// SPDX-License-Identifier: GPL-2.0-or-later
// Controls drawn over the live picture: property handle, mask buttons, menu icons.
#include "families.h"
#include "painting.h"

namespace art {

namespace {

const QString folder = QStringLiteral("BMP/PreviewWnd/");

// Buttons over the video sit on a dark square so they read on any picture.
QImage overlayButton(const IconSet &icons, int size, const QString &icon, bool pressed)
{
    // The pressed face is filled with the accent blue and the released face with the title bar
    // colour. Both get a 1 px border in a lighter shade of their fill.
    QImage image = canvas(QSize(size, size), pressed ? colour::accent : colour::titleBar);
    QPainter painter(&image);
    painter.setPen(QPen(pressed ? colour::accent.lighter(130) : colour::titleBar.lighter(150), 1));
    // size - 1 keeps the 1 px outline on the outermost pixel row and column. A 40 px button is
    // outlined from 0 to 39.
    painter.drawRect(0, 0, size - 1, size - 1);
    // The glyph is 62% of the button: qRound(24.8) = 25 px on a 40 px button and qRound(12.4) = 12
    // px on the 20 px handle. Ink and accent are both white, and the result is tinted white.
    const QImage glyph = tinted(icons.render(icon, qRound(size * 0.62), Qt::white, Qt::white), Qt::white);
    // A pressed glyph is nudged half a pixel right and one pixel down.
    drawCentred(painter, QPointF(size / 2.0, size / 2.0) + (pressed ? QPointF(0.5, 1) : QPointF()), glyph);
    return image;
}

QImage menuIcon(const IconSet &icons, const QString &icon)
{
    // A 28 px icon on a 32 px transparent canvas leaves 2 px around it.
    QImage image = clearCanvas(QSize(32, 32));
    QPainter painter(&image);
    drawCentred(painter, QPointF(16, 16), icons.render(icon, 28, colour::ink, colour::accent));
    return image;
}

} // namespace

void drawOverlayControls(Context &context)
{
    Output &out = context.out;
    const IconSet &icons = context.icons;

    // The property handle is a single 20 px square drawn in the pressed (accent) style. The MH_
    // buttons are 40 px.
    out.bmp(folder + QStringLiteral("PropertyHandle.bmp"), overlayButton(icons, 20, QStringLiteral("options"), true));
    out.bmp(folder + QStringLiteral("MH_Property_up.bmp"), overlayButton(icons, 40, QStringLiteral("options"), false));
    out.bmp(folder + QStringLiteral("MH_Property_down.bmp"), overlayButton(icons, 40, QStringLiteral("options"), true));
    // The close button has an up face only.
    out.bmp(folder + QStringLiteral("MH_Close_up.bmp"), overlayButton(icons, 40, QStringLiteral("close"), false));

    struct Entry {
        const char *file;
        const char *icon;
    };
    static const Entry pngs[] = {
        {"BringToFront_up.png", "tofront"},  {"SendToBack_up.png", "toback"},
        {"BringToForward_up.png", "forward"}, {"SendToBackward_up.png", "backward"},
        {"Delete_up.png", "trash"},          {"Clone_up.png", "clone"},
        {"Cut_up.png", "cut"},               {"Copy_up.png", "copy"},
        {"Paste_up.png", "paste"},           {"Rectangle.png", "rect"},
        {"Ellipse.png", "ellipse"},
    };
    // These eleven icons are written as PNG files.
    for (const Entry &entry : pngs)
        out.png(folder + QLatin1String(entry.file), menuIcon(icons, QLatin1String(entry.icon)));
    // Two menu icons are named as BMP files; they keep their transparency too.
    out.bmpWithAlpha(folder + QStringLiteral("SelectAll_up.bmp"), menuIcon(icons, QStringLiteral("selectall")));
    // Both BMP names use the same 32 px menuIcon drawing as the PNG entries above.
    out.bmpWithAlpha(folder + QStringLiteral("ClearAll_up.bmp"), menuIcon(icons, QStringLiteral("clearall")));
}

} // namespace art
