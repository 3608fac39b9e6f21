// SPDX-License-Identifier: GPL-2.0-or-later
// Brand logos and icons, about banners, and the video area's two logo pictures.
#include "families.h"
#include "painting.h"

#include <QLinearGradient>
#include <QRadialGradient>

namespace art {

namespace {

// The brand's rounded square with its monogram and a small lens.
void paintMark(QPainter &painter, const QRectF &rect, const Brand &brand)
{
    // The painter state is saved and restored so that callers get their own pen, brush, font and
    // hints back; aboutBanner goes on to draw its text with the same painter after this call.
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    QLinearGradient fill(rect.topLeft(), rect.bottomRight());
    fill.setColorAt(0, brand.colour.lighter(118));
    fill.setColorAt(1, brand.colour.darker(112));
    painter.setPen(Qt::NoPen);
    painter.setBrush(fill);
    // The corner radius scales with the mark. For the 50 px main button mark it is 11 px, and for
    // the 16 px icon (15 px mark) it is 3.3 px.
    const qreal radius = rect.width() * 0.22;
    painter.drawRoundedRect(rect, radius, radius);

    QFont font(QStringLiteral("Noto Sans"));
    font.setWeight(QFont::Black);
    // The monogram is 62% of the mark height, so a 50 px mark gets qRound(31) = 31 px text.
    font.setPixelSize(qRound(rect.height() * 0.62));
    painter.setFont(font);
    painter.setPen(Qt::white);
    // The text box is moved 7% of the width to the left and 2% down. On a 50 px mark that is 3.5
    // px left and 1 px down.
    painter.drawText(rect.translated(-rect.width() * 0.07, rect.height() * 0.02), Qt::AlignCenter, QString(brand.monogram));

    // The lens dot ties the mark to the camera.
    const qreal r = rect.width() * 0.095;
    // The lens sits 17% in from the right and 18% down from the top. For QRectF(3, 3, 50, 50) the
    // centre is (44.5, 12) and r is 4.75.
    const QPointF lens(rect.right() - rect.width() * 0.17, rect.top() + rect.height() * 0.18);
    painter.setBrush(Qt::white);
    painter.drawEllipse(lens, r, r);
    painter.setBrush(brand.colour.darker(130));
    // The half-radius dot in the darkened brand colour covers the white disc's centre and leaves a
    // white ring.
    painter.drawEllipse(lens, r * 0.5, r * 0.5);
    painter.restore();
}

QImage mainButtonLogo(const Brand &brand)
{
    // The 56 px square is filled with the pad colour first, so the rounded corners of the 50 px
    // mark, inset 3 px, show pad rather than transparency.
    QImage image = canvas(QSize(56, 56), colour::pad);
    QPainter painter(&image);
    paintMark(painter, QRectF(3, 3, 50, 50), brand);
    return image;
}

QList<QImage> windowIcon(const Brand &brand)
{
    QList<QImage> sizes;
    // The icon holds five sizes, smallest first. Each margin is size/32: 0.5 px at 16 and 2 px at
    // 64. The canvas has no fill colour, unlike mainButtonLogo's.
    for (int size : {16, 24, 32, 48, 64}) {
        QImage image = clearCanvas(QSize(size, size));
        QPainter painter(&image);
        const qreal margin = size / 32.0;
        paintMark(painter, QRectF(margin, margin, size - 2 * margin, size - 2 * margin), brand);
        sizes.append(image);
    }
    return sizes;
}

QImage aboutBanner(const Brand &brand)
{
    const QSize size(360, 110);
    QImage image = canvas(size, colour::titleBar);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    // The diagonal gradient covers the whole 360×110 banner, so the titleBar fill given to canvas
    // stays hidden under it.
    QLinearGradient fill(0, 0, size.width(), size.height());
    fill.setColorAt(0, colour::titleBar);
    fill.setColorAt(1, brand.colour.darker(160));
    painter.fillRect(image.rect(), fill);
    paintMark(painter, QRectF(20, 20, 70, 70), brand);
    QFont font(QStringLiteral("Noto Sans"));
    font.setWeight(QFont::Bold);
    painter.setPen(Qt::white);
    // The name's box starts 18 px after the mark, which ends at x 90, and stops at x 340, leaving
    // 20 px on the right like the mark's 20 px on the left.
    drawFittedText(painter, QRectF(108, 20, 232, 70), brand.name, font, 40, Qt::AlignLeft);
    return image;
}

// The dark video backdrop with a soft light in the middle.
QImage videoBackdrop(QSize size)
{
    QImage image = canvas(size, colour::video);
    QPainter painter(&image);
    // The glow radius is 55% of the width: 440 px for the 800×600 logos, centred at (400, 300).
    // The corners are 500 px away, so beyond the radius they take the plain video colour.
    QRadialGradient glow(QPointF(size.width() / 2.0, size.height() / 2.0), size.width() * 0.55);
    glow.setColorAt(0, colour::titleBar.lighter(115));
    glow.setColorAt(1, colour::video);
    painter.fillRect(image.rect(), glow);
    return image;
}

// Shown while the camera starts: a large camera inside a ring.
QImage startLogo(const IconSet &icons)
{
    QImage image = videoBackdrop(QSize(800, 600));
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    // A faint ring of radius 150 is drawn first. The accent arc then uses the same circle, since
    // QRectF(250, 150, 300, 300) is centred on (400, 300).
    painter.setPen(QPen(QColor(255, 255, 255, 40), 10));
    painter.drawEllipse(QPointF(400, 300), 150, 150);
    painter.setPen(QPen(colour::accentOnDark, 10, Qt::SolidLine, Qt::RoundCap));
    // Qt arc angles are in sixteenths of a degree. The arc starts at 90° (top) and its negative
    // span runs 100° clockwise, ending just past the 3 o'clock point.
    painter.drawArc(QRectF(250, 150, 300, 300), 90 * 16, -100 * 16);
    drawCentred(painter, QPointF(400, 300),
                icons.render(QStringLiteral("camera"), 200, Qt::white, colour::accentOnDark));
    return image;
}

// Shown while a recording warms up: the record mark inside a ring.
QImage recordLogo()
{
    QImage image = videoBackdrop(QSize(800, 600));
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(QColor(255, 255, 255, 40), 10));
    painter.setBrush(Qt::NoBrush);
    painter.drawEllipse(QPointF(400, 300), 150, 150);
    painter.setPen(QPen(Qt::white, 12));
    painter.drawEllipse(QPointF(400, 300), 95, 95);
    // The pen is cleared so the red disc gets no outline from the 12 px white pen used for the
    // ring.
    painter.setPen(Qt::NoPen);
    painter.setBrush(colour::danger);
    painter.drawEllipse(QPointF(400, 300), 62, 62);
    return image;
}

} // namespace

void drawBrands(Context &context)
{
    for (const Brand &brand : brands) {
        // Each brand gives three files named after brand.name. The start and record logos are
        // shared, so they are written once after the loop.
        context.out.bmp(QStringLiteral("BMP/%1.bmp").arg(brand.name), mainButtonLogo(brand));
        context.out.icon(QStringLiteral("BMP/%1.ico").arg(brand.name), windowIcon(brand));
        context.out.bmp(QStringLiteral("BMP/AboutWnd/%1_Banner.bmp").arg(brand.name), aboutBanner(brand));
    }
    context.out.jpeg(QStringLiteral("BMP/Logo.jpg"), startLogo(context.icons));
    context.out.jpeg(QStringLiteral("BMP/RecWnd/Record_Logo.jpg"), recordLogo());
}

} // namespace art
