// SPDX-License-Identifier: GPL-2.0-or-later
// The pictograms: SVG drawings of our own, rendered in any ink and accent.
#include "iconset.h"

#include "artstyle.h"

#include <QFile>
#include <QPainter>
#include <QSvgRenderer>
#include <cstdio>

namespace art {

IconSet::IconSet(QString directory) : directory_(std::move(directory)) {}

QByteArray IconSet::source(const QString &name) const
{
    // The cache also holds empty bytes for unreadable files, so each missing file is tried and
    // reported only once.
    auto it = cache_.constFind(name);
    if (it != cache_.constEnd())
        return *it;
    QFile file(directory_ + QLatin1Char('/') + name + QStringLiteral(".svg"));
    QByteArray text;
    if (file.open(QIODevice::ReadOnly)) {
        text = file.readAll();
    } else if (!missing_.contains(name)) {
        missing_.append(name);
        std::fprintf(stderr, "artgen: no icon source %s\n", qPrintable(file.fileName()));
    }
    cache_.insert(name, text);
    return text;
}

QImage IconSet::render(const QString &name, int size, const QColor &ink,
                       const QColor &accent) const
{
    QByteArray svg = source(name);
    // Colours are swapped by plain text replacement, with QColor::name() giving "#rrggbb" in lower
    // case. Only accents spelled exactly like svgAccent in the source are recoloured.
    svg.replace("currentColor", ink.name().toLatin1());
    svg.replace(svgAccent.toLatin1(), accent.name().toLatin1());

    // A transparent image of the requested size is built first, so a broken icon still yields a
    // size×size blank rather than a null image.
    QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QSvgRenderer renderer(svg);
    if (!renderer.isValid()) {
        if (!missing_.contains(name)) {
            missing_.append(name);
            std::fprintf(stderr, "artgen: icon %s does not parse\n", qPrintable(name));
        }
        return image;
    }
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    // The renderer scales the drawing to fill the whole size×size square.
    renderer.render(&painter, QRectF(0, 0, size, size));
    return image;
}

} // namespace art
