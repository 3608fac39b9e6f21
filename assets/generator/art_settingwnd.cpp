// SPDX-License-Identifier: GPL-2.0-or-later
// The on-screen key pads of the camera settings panels.
#include "families.h"
#include "painting.h"

#include <QTransform>

namespace art {

namespace {

// The menu pad's arrows are one chevron turned four ways.
QImage arrowKey(const IconSet &icons, QSize size, int degrees, State state, const TileLook &look)
{
    // The canvas is filled with look.background. In drawSettingKeys that field is never set, so it
    // keeps TileLook's default.
    QImage image = canvas(size, look.background);
    QPainter painter(&image);
    // The tile is the canvas shrunk by the inset on each side. With size 56 and inset 3 it spans
    // (3, 3) to (53, 53).
    const QRectF tile = QRectF(QPointF(0, 0), QSizeF(size)).adjusted(look.inset, look.inset,
                                                                     -look.inset, -look.inset);
    paintTile(painter, tile, state, look);
    // The icon is qRound(56 × 0.56) = qRound(31.36) = 31 px.
    const int iconSize = qRound(size.width() * look.iconShare);
    // QTransform::rotate turns clockwise on screen in Qt's y-down coordinates. At 0, 90, 180 and
    // 270 degrees the 31×31 glyph keeps its size, and drawCentred centres it whatever its size.
    QImage glyph = icons.render(QStringLiteral("chevron"), iconSize, colour::accent, colour::accent)
                       .transformed(QTransform().rotate(degrees), Qt::SmoothTransformation);
    // Pressed keys move the glyph the same half pixel right and one pixel down that overlayButton
    // uses.
    const QPointF shift = state == State::Down ? QPointF(0.5, 1) : QPointF(0, 0);
    drawCentred(painter, tile.center() + shift, glyph);
    return image;
}

} // namespace

void drawSettingKeys(Context &context)
{
    struct Key {
        const char *stem;
        const char *icon;
    };
    // Thirteen keys, each written with up, down and disabled faces, give 39 files.
    static const Key functionKeys[] = {
        {"AF", "focus"},       {"Rotate", "rotate"},   {"PhotoText", "phototext"},
        {"Mode", "mode"},      {"Source", "source"},   {"PIP", "pip"},
        {"PAN", "pan"},        {"SlideShow", "slideshow"}, {"Playback", "play"},
        {"Capture", "shutter"}, {"Record", "record"},  {"Delete", "trash"},
        {"Freeze", "snowflake"},
    };

    const QSize size(56, 56);
    TileLook look;
    look.inset = 3;
    look.radius = 11;
    look.iconShare = 0.56;
    const QString folder = QStringLiteral("BMP/SettingWnd/");

    for (const Key &key : functionKeys) {
        const QString stem = folder + QLatin1String(key.stem);
        const QString icon = QLatin1String(key.icon);
        // keyLook is copied fresh for each key, so Record's red accent cannot carry over into the
        // keys after it.
        TileLook keyLook = look;
        // qstrcmp compares the C strings, so only the entry whose stem is exactly "Record" gets
        // the danger accent.
        if (qstrcmp(key.stem, "Record") == 0)
            keyLook.accent = colour::danger;
        context.out.bmp(stem + QStringLiteral("_up.bmp"), tileButton(context.icons, size, icon, State::Up, keyLook));
        context.out.bmp(stem + QStringLiteral("_down.bmp"), tileButton(context.icons, size, icon, State::Down, keyLook));
        context.out.bmp(stem + QStringLiteral("_dis.bmp"), tileButton(context.icons, size, icon, State::Disabled, keyLook));
    }

    // The menu pad is always usable: pressed and released faces only.
    for (State state : {State::Up, State::Down}) {
        const QString suffix = state == State::Up ? QStringLiteral("_up.bmp") : QStringLiteral("_down.bmp");
        context.out.bmp(folder + QStringLiteral("MENU") + suffix, tileButton(context.icons, size, QStringLiteral("menu"), state, look));
        context.out.bmp(folder + QStringLiteral("Enter") + suffix, tileButton(context.icons, size, QStringLiteral("enter"), state, look));
        context.out.bmp(folder + QStringLiteral("UP") + suffix, arrowKey(context.icons, size, 0, state, look));
        context.out.bmp(folder + QStringLiteral("RIGHT") + suffix, arrowKey(context.icons, size, 90, state, look));
        context.out.bmp(folder + QStringLiteral("DOWN") + suffix, arrowKey(context.icons, size, 180, state, look));
        context.out.bmp(folder + QStringLiteral("LEFT") + suffix, arrowKey(context.icons, size, 270, state, look));
    }
}

} // namespace art
