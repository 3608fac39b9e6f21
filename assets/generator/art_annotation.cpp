// SPDX-License-Identifier: GPL-2.0-or-later
// The annotation tool palette, its colour swatches and the text input dialog.
#include "families.h"
#include "painting.h"

#include <QPainterPath>

namespace art {

namespace {

// Every file this generator writes goes under this folder.
const QString folder = QStringLiteral("BMP/AnnotationWnd/");

// The palette panel (180 × 471): the widgets sit on it at fixed places, so
// the separators fall between the tool grid, colours, width/opacity and font.
QImage palettePanel()
{
    // The separators run from x 10 to 169 at the three heights the panel's sections meet. drawRect
    // with a one-pixel pen covers width + 1 pixels, so 179 × 470 puts the border on the last
    // column and row.
    QImage image = canvas(QSize(180, 471), colour::panel);
    QPainter painter(&image);
    painter.setPen(colour::separator);
    for (int y : {229, 333, 429})
        painter.drawLine(10, y, 169, y);
    painter.setPen(colour::panelBorder);
    painter.drawRect(0, 0, 179, 470);
    return image;
}

// The title uses the "pen" icon. The grip is turned upright and centred at (90, 12.5), the middle
// of the 180 × 25 strip.
QImage paletteTitle(const IconSet &icons)
{
    QImage image = titleBar(icons, QSize(180, 25), QStringLiteral("pen"), QString(), QString(), false);
    QPainter painter(&image);
    // Grip dots say "drag me" without needing words in 19 languages.
    const QImage grip = icons.render(QStringLiteral("grip"), 16, colour::titleText.darker(160),
                                     colour::accentOnDark)
                            .transformed(QTransform().rotate(90));
    drawCentred(painter, QPointF(90, 12.5), grip);
    return image;
}

// The close icon is centred on a canvas filled with the given background, for example the title
// bar colour for a 21 × 23 mark.
QImage closeMark(const IconSet &icons, QSize size, const QColor &background)
{
    QImage image = canvas(size, background);
    QPainter painter(&image);
    drawCentred(painter, QRectF(QPointF(0, 0), QSizeF(size)).center(),
                icons.render(QStringLiteral("close"), 13, colour::titleText, colour::titleText));
    return image;
}

// Very light fills (lightness above 200) get the tile border so they stand out from the panel; the
// rest get a darker shade of themselves. For example, (240, 240, 240) has lightness 240 and takes
// the tile border, while pure red has lightness 127 and takes red darker by 140. The half-pixel
// offsets keep the one-pixel outline sharp.
QImage swatch(const QColor &fill)
{
    QImage image = canvas(QSize(28, 22), colour::panel);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(fill.lightness() > 200 ? colour::tileBorder : fill.darker(140), 1));
    painter.setBrush(fill);
    painter.drawRoundedRect(QRectF(2.5, 2.5, 23, 17), 4, 4);
    return image;
}

// The frame the current colour's swatch sits in (the swatch covers its middle).
QImage swatchFrame()
{
    // A 56 × 44 tile, twice the size of a 28 × 22 swatch.
    QImage image = canvas(QSize(56, 44), colour::panel);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(colour::tileBorder, 1));
    painter.setBrush(colour::tile);
    painter.drawRoundedRect(QRectF(2.5, 2.5, 51, 39), 8, 8);
    return image;
}

// A checkerboard under a square of the level's opacity shows the transparency.
QImage transparencyButton(double percent, State state)
{
    // The 19 × 19 sample moves half a pixel right and one pixel down when the button is down, so
    // it looks pressed.
    QImage image = canvas(QSize(35, 35), colour::panel);
    QPainter painter(&image);
    TileLook look;
    look.inset = 1.5;
    look.radius = 7;
    const QRectF tile(1.5, 1.5, 32, 32);
    paintTile(painter, tile, state, look);
    const QRectF sample = QRectF(8, 8, 19, 19).translated(state == State::Down ? QPointF(0.5, 1) : QPointF());
    painter.save();
    QPainterPath clip;
    clip.addRoundedRect(sample, 3, 3);
    painter.setClipPath(clip);
    // A 5 × 5 board of 4-pixel cells covers 20 pixels, and the clip trims it to the 19-pixel
    // sample.
    for (int y = 0; y < 5; ++y)
        for (int x = 0; x < 5; ++x)
            painter.fillRect(QRectF(sample.x() + x * 4, sample.y() + y * 4, 4, 4),
                             (x + y) % 2 ? QColor(0xc9, 0xd1, 0xdb) : QColor(Qt::white));
    QColor fill = colour::ink;
    // The level is how transparent the ink is, so alpha = 1 - percent / 100. For example, 28.5
    // gives 0.715, and 0 gives solid ink that hides the board.
    fill.setAlphaF(1.0 - percent / 100.0);
    painter.fillRect(sample, fill);
    // Restoring drops the clip, so the outline drawn next is not cut off at the sample's edge.
    painter.restore();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(colour::tileBorder, 1));
    painter.setBrush(Qt::NoBrush);
    painter.drawRoundedRect(sample.adjusted(-0.5, -0.5, 0.5, 0.5), 3, 3);
    return image;
}

// "Line width" caption beside the spin box, with three strokes of growing weight.
QImage lineWidthCaption(const Captions &captions, const QString &prefix)
{
    // The three bars are 1, 2.2 and 3.4 pixels high, 5.5 pixels apart. Half-height corner radii
    // round their ends.
    QImage image = canvas(QSize(117, 30), colour::panel);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    const bool rtl = Captions::rightToLeft(prefix);
    // For right-to-left text the strokes move to the right edge (x 97) and the text fills the
    // left, right-aligned. Otherwise the strokes sit at x 3 and the text starts at x 24.
    const qreal glyphX = rtl ? 117 - 20 : 3;
    painter.setPen(Qt::NoPen);
    painter.setBrush(colour::ink);
    for (int i = 0; i < 3; ++i) {
        const qreal h = 1.0 + i * 1.2;
        painter.drawRoundedRect(QRectF(glyphX, 8 + i * 5.5, 16, h), h / 2, h / 2);
    }
    QFont font(captions.fontFamily(prefix));
    font.setWeight(QFont::Medium);
    painter.setPen(colour::ink);
    const QRectF textRect = rtl ? QRectF(2, 0, 91, 30) : QRectF(24, 0, 91, 30);
    drawFittedText(painter, textRect, captions.text(QStringLiteral("linewidth"), prefix), font, 14,
                   rtl ? Qt::AlignRight : Qt::AlignLeft);
    return image;
}

// Text dialog (570 × 350): title strip with the close mark at x 542..556,
// y 10..22, the editor's frame, and room for the two buttons at the bottom.
QImage textDialog(const IconSet &icons)
{
    // The close cross is drawn from (544, 12) to (554, 22), inside the 542..556 box. The editor
    // frame uses half-pixel coordinates for a sharp one-pixel line.
    QImage image = canvas(QSize(570, 350), colour::panel);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.fillRect(QRect(0, 0, 570, 26), colour::titleBar);
    painter.drawImage(QPointF(8, 4), icons.render(QStringLiteral("text"), 18, colour::titleText,
                                                  colour::accentOnDark));
    painter.setPen(QPen(colour::titleText, 2, Qt::SolidLine, Qt::RoundCap));
    painter.drawLine(QPointF(544, 12), QPointF(554, 22));
    painter.drawLine(QPointF(554, 12), QPointF(544, 22));
    painter.setPen(QPen(colour::tileBorder, 1));
    painter.setBrush(colour::tile);
    painter.drawRect(QRectF(16.5, 28.5, 542, 291));
    painter.setPen(colour::panelBorder);
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(QRect(0, 0, 569, 349));
    return image;
}

// The primary button is accent-filled with a check mark; the other is a plain tile with a close
// mark. (30.5, 10.5) is the middle of 61 × 21.
QImage dialogButton(const IconSet &icons, bool primary)
{
    QImage image = canvas(QSize(61, 21), colour::panel);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(primary ? colour::accent.darker(115) : colour::tileBorder, 1));
    painter.setBrush(primary ? colour::accent : colour::tile);
    painter.drawRoundedRect(QRectF(0.5, 0.5, 60, 20), 5, 5);
    const QImage glyph = primary
        ? icons.render(QStringLiteral("check"), 15, colour::titleText, colour::titleText)
        : icons.render(QStringLiteral("close"), 13, colour::ink, colour::ink);
    drawCentred(painter, QPointF(30.5, 10.5), glyph);
    return image;
}

// The rotation handle's cursor: a circular arrow with a white halo.
QImage rotateCursor(const IconSet &icons)
{
    // The white copy drawn at all nine one-pixel offsets around (3, 3) forms a one-pixel halo, and
    // the ink arrow drawn last covers its middle. 3 + 26 + 1 leaves the halo inside the 32-pixel
    // canvas.
    QImage image = clearCanvas(QSize(32, 32));
    QPainter painter(&image);
    const QImage arrow = icons.render(QStringLiteral("rotate"), 26, colour::ink, colour::ink);
    const QImage halo = tinted(arrow, Qt::white);
    for (int dx = -1; dx <= 1; ++dx)
        for (int dy = -1; dy <= 1; ++dy)
            painter.drawImage(QPointF(3 + dx, 3 + dy), halo);
    painter.drawImage(QPointF(3, 3), arrow);
    return image;
}

} // namespace

// Writes every palette and text dialog image under folder, each with the name shown. Tool tiles
// end in "_Up"/"_Down", while action and transparency buttons use lower case.
void drawAnnotationPalette(Context &context)
{
    Output &out = context.out;
    const IconSet &icons = context.icons;

    out.bmp(folder + QStringLiteral("ANT_BK.bmp"), palettePanel());
    out.bmp(folder + QStringLiteral("ANT_TB.bmp"), paletteTitle(icons));
    out.bmp(folder + QStringLiteral("ANT_Close_up.bmp"), closeMark(icons, QSize(21, 23), colour::titleBar));

    // One look and one 45 × 45 size are shared by all nine tool tiles and three action tiles.
    TileLook look;
    look.inset = 2.5;
    look.radius = 9;
    look.iconShare = 0.58;
    const QSize size(45, 45);
    struct Tool {
        const char *stem;
        const char *icon;
    };
    static const Tool tools[] = {
        {"ANT_Pointer", "pointer"}, {"ANT_DrawRect", "rect"},   {"ANT_DrawEllipse", "ellipse"},
        {"ANT_DrawLine", "line"},   {"ANT_Laser", "laser"},     {"ANT_Text", "text"},
        {"ANT_Pencil", "pencil"},   {"ANT_Eraser", "eraser"},   {"ANT_ClearAll", "clearall"},
    };
    for (const Tool &tool : tools) {
        const QString stem = folder + QLatin1String(tool.stem);
        out.bmp(stem + QStringLiteral("_Up.bmp"), tileButton(icons, size, QLatin1String(tool.icon), State::Up, look));
        out.bmp(stem + QStringLiteral("_Down.bmp"), tileButton(icons, size, QLatin1String(tool.icon), State::Down, look));
    }
    static const Tool actions[] = {{"Undo", "undo"}, {"Redo", "redo"}, {"Delete", "trash"}};
    for (const Tool &action : actions) {
        const QString stem = folder + QLatin1String(action.stem);
        out.bmp(stem + QStringLiteral("_up.bmp"), tileButton(icons, size, QLatin1String(action.icon), State::Up, look));
        out.bmp(stem + QStringLiteral("_down.bmp"), tileButton(icons, size, QLatin1String(action.icon), State::Down, look));
    }

    out.bmp(folder + QStringLiteral("ANT_CB.bmp"), swatchFrame());
    struct Swatch {
        const char *code;
        QColor colour;
    };
    const Swatch swatches[] = {
        {"R", QColor(255, 0, 0)},   {"BK", QColor(1, 1, 1)},       {"G", QColor(0, 255, 0)},
        {"P", QColor(255, 0, 255)}, {"W", QColor(240, 240, 240)},  {"B", QColor(0, 255, 255)},
        {"Y", QColor(255, 255, 0)}, {"DB", QColor(0, 0, 255)},
    };
    // One swatch image is written per colour code, named ANT_CB_ followed by the code.
    for (const Swatch &s : swatches)
        out.bmp(folder + QStringLiteral("ANT_CB_%1.bmp").arg(QLatin1String(s.code)), swatch(s.colour));

    // One line-width caption per language prefix, each drawn in that language's font and
    // direction.
    for (const QString &prefix : languagePrefixes())
        out.bmp(folder + prefix + QStringLiteral("_LineWidth.bmp"), lineWidthCaption(context.captions, prefix));

    struct Level {
        const char *stem;
        double percent;
    };
    // The stems spell the percentages with "_" for the decimal point, in steps of 14.25 from 0 to
    // 85.5.
    static const Level levels[] = {
        {"0", 0}, {"14_25", 14.25}, {"28_5", 28.5}, {"42_75", 42.75},
        {"57", 57}, {"71_25", 71.25}, {"85_5", 85.5},
    };
    for (const Level &level : levels) {
        const QString stem = folder + QStringLiteral("ANT_Trans_") + QLatin1String(level.stem);
        out.bmp(stem + QStringLiteral("_up.bmp"), transparencyButton(level.percent, State::Up));
        out.bmp(stem + QStringLiteral("_down.bmp"), transparencyButton(level.percent, State::Down));
    }

    // The cursor, the one image here drawn on a transparent canvas, is written as PNG; everything
    // else is written as BMP.
    out.png(folder + QStringLiteral("Rotate.png"), rotateCursor(icons));
    out.bmp(folder + QStringLiteral("TEXT_BK.bmp"), textDialog(icons));
    out.bmp(folder + QStringLiteral("TEXT_OK_button_Up.bmp"), dialogButton(icons, true));
    out.bmp(folder + QStringLiteral("TEXT_Cancel_button_Up.bmp"), dialogButton(icons, false));
}

} // namespace art
