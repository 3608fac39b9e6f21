// SPDX-License-Identifier: GPL-2.0-or-later
// The recording control, the time-lapse progress window and the time-lapse dialog.
#include "families.h"
#include "painting.h"

namespace art {

namespace {

// File name of a localised title: no prefix for language 0, "PREFIX_" otherwise.
QString localisedName(const QString &prefix, const QString &base)
{
    // The first prefix, "ANT", keeps the bare name, such as "Record_TB.bmp". "GER" gives
    // "GER_Record_TB.bmp".
    return prefix == languagePrefixes().first() ? base : prefix + QLatin1Char('_') + base;
}

void drawTitles(Context &context, const QString &folder, const QString &base, QSize size,
                const QString &icon, const QString &family)
{
    // One title bar is written per language prefix, 19 in all.
    for (const QString &prefix : languagePrefixes()) {
        // The caption comes from the family's table, the font from the per-language fonts table,
        // and right-to-left layout applies only to "ARA". A missing caption is drawn empty and
        // recorded as a problem, which later makes the run fail.
        const QImage bar = titleBar(context.icons, size, icon, context.captions.text(family, prefix),
                                    context.captions.fontFamily(prefix), Captions::rightToLeft(prefix));
        context.out.bmp(folder + localisedName(prefix, base), bar);
    }
}

QImage windowBackground(QSize size)
{
    QImage image = canvas(size, colour::panel);
    QPainter painter(&image);
    painter.setPen(colour::panelBorder);
    // size - (1, 1) keeps the 1 px border on the last row and column: a 124×75 window is outlined
    // by a 123×74 rectangle.
    painter.drawRect(QRect(QPoint(0, 0), size - QSize(1, 1)));
    return image;
}

// The recording indicator over the live picture: a red dot and "REC".
QImage recordingBadge(QSize size)
{
    QImage image = canvas(size, colour::video);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(colour::titleBar);
    // The plate is inset 1 px, leaving an outer pixel ring in the video colour.
    painter.drawRoundedRect(QRectF(1, 1, size.width() - 2, size.height() - 2), 8, 8);
    const qreal r = 7;
    // The dot sits 16 px from the left and at mid-height, (16, 18) for the 86×36 badge. A
    // translucent halo of radius 10 is painted under the solid disc of radius 7.
    const QPointF dot(16, size.height() / 2.0);
    QColor glow = colour::danger;
    glow.setAlpha(90);
    painter.setBrush(glow);
    painter.drawEllipse(dot, r + 3, r + 3);
    painter.setBrush(colour::danger);
    painter.drawEllipse(dot, r, r);
    painter.setPen(colour::titleText);
    QFont font(QStringLiteral("Noto Sans"));
    font.setWeight(QFont::Bold);
    font.setLetterSpacing(QFont::AbsoluteSpacing, 1.5);
    // The text box starts at x 30, after the dot ends at 23. It is size.width() - 36 wide, 50 px
    // for the badge, so it ends 6 px from the right edge.
    drawFittedText(painter, QRectF(30, 0, size.width() - 36, size.height()), QStringLiteral("REC"),
                   font, 17, Qt::AlignLeft);
    return image;
}

// Small icon pictures for native push buttons keep their transparency.
QImage buttonIcon(const IconSet &icons, const QString &name, const QColor &ink)
{
    // The 24 px icon is returned straight from render, on its transparent background. The callers
    // write it with bmpWithAlpha.
    return icons.render(name, 24, ink, colour::accent);
}

} // namespace

void drawSmallWindows(Context &context)
{
    TileLook keyLook;
    keyLook.inset = 3;
    keyLook.radius = 9;
    keyLook.iconShare = 0.6;
    // Keys are 45×45. With inset 3 each tile is 39 px across.
    const QSize key(45, 45);

    // Recording control: 124 × 75, title strip of 25, two 45 × 45 keys.
    const QString rec = QStringLiteral("BMP/RecWnd/");
    context.out.bmp(rec + QStringLiteral("Rec_BK.bmp"), windowBackground(QSize(124, 75)));
    drawTitles(context, rec, QStringLiteral("Record_TB.bmp"), QSize(124, 25), QStringLiteral("record"),
               QStringLiteral("record"));
    // Only the record key takes the danger accent. Both stop keys use the plain keyLook.
    TileLook recordLook = keyLook;
    recordLook.accent = colour::danger;
    context.out.bmp(rec + QStringLiteral("Rec_Record_Up.bmp"), tileButton(context.icons, key, QStringLiteral("record"), State::Up, recordLook));
    context.out.bmp(rec + QStringLiteral("Rec_Record_Down.bmp"), tileButton(context.icons, key, QStringLiteral("record"), State::Down, recordLook));
    context.out.bmp(rec + QStringLiteral("Rec_Stop_Up.bmp"), tileButton(context.icons, key, QStringLiteral("stop"), State::Up, keyLook));
    context.out.bmp(rec + QStringLiteral("Rec_Stop_Down.bmp"), tileButton(context.icons, key, QStringLiteral("stop"), State::Down, keyLook));
    // The REC badge is 86×36 and has no pressed state.
    context.out.bmp(rec + QStringLiteral("Record.bmp"), recordingBadge(QSize(86, 36)));

    // Time-lapse progress window: 165 × 25 title, 45 × 45 stop key.
    const QString process = QStringLiteral("BMP/ProcessWnd/");
    drawTitles(context, process, QStringLiteral("TimeLapse_TB.bmp"), QSize(165, 25),
               QStringLiteral("timelapse"), QStringLiteral("timelapse"));
    // The time-lapse stop key has an up face only.
    context.out.bmp(process + QStringLiteral("TimeLapse_up.bmp"), tileButton(context.icons, key, QStringLiteral("stop"), State::Up, keyLook));

    // Time-lapse dialog: icons beside the captions of native buttons.
    const QString dialog = QStringLiteral("BMP/TimeLapseWnd/");
    context.out.bmpWithAlpha(dialog + QStringLiteral("Folder.bmp"), buttonIcon(context.icons, QStringLiteral("folder"), colour::ink));
    // The Ok check is drawn in green ink and the Cancel cross in the danger red.
    context.out.bmpWithAlpha(dialog + QStringLiteral("Ok.bmp"), buttonIcon(context.icons, QStringLiteral("check"), QColor(0x16, 0xa3, 0x4a)));
    context.out.bmpWithAlpha(dialog + QStringLiteral("Cancel.bmp"), buttonIcon(context.icons, QStringLiteral("close"), colour::danger));
}

} // namespace art
