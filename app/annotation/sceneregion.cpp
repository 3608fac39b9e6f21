// SPDX-License-Identifier: GPL-2.0-or-later
#include "sceneregion.h"

#include <QGraphicsItem>
#include <QGraphicsScene>

#include <algorithm>
#include <cstring>

#include <sys/mman.h>

namespace {
// Antialiased edges may reach a pixel beyond an item's rectangle.
constexpr int EdgeMargin = 2;

// What unmap needs to give the pages back when the image lets go of them.
struct Mapping {
    void *address;
    size_t bytes;
};

// Cleanup handed to QImage, which calls it once the buffer is no longer used; also called directly
// when no image could be made.
void unmap(void *info)
{
    auto *mapping = static_cast<Mapping *>(info);
    munmap(mapping->address, mapping->bytes);
    delete mapping;
}
} // namespace

QRegion sceneItemsRegion(const QGraphicsScene &scene, const QRect &whole)
{
    // A background or foreground brush covers everything the items do not.
    if (scene.sceneRect() != QRectF(whole) || scene.backgroundBrush().style() != Qt::NoBrush
        || scene.foregroundBrush().style() != Qt::NoBrush)
        return whole;
    QRegion region;
    const QList<QGraphicsItem *> items = scene.items();
    for (const QGraphicsItem *item : items) {
        // Each item's rectangle is rounded outward, then grown by the margin: a box at (10.5,
        // 20.2) of 30 by 40 becomes (10, 20) 31 by 41, then (8, 18) 35 by 45.
        region += item->sceneBoundingRect().toAlignedRect().adjusted(-EdgeMargin, -EdgeMargin,
                                                                      EdgeMargin, EdgeMargin);
    }
    // Items outside the image add nothing; an empty scene gives an empty region.
    return region & whole;
}

QImage clearImageOnDemand(QSize size, QImage::Format format)
{
    if (size.isEmpty())
        return {};
    // Four bytes a pixel with no padding: 1920 by 1080 gives 7680 bytes a line and 8294400 in all.
    const qsizetype stride = qsizetype(size.width()) * 4;
    const size_t bytes = size_t(stride) * size_t(size.height());
    // Anonymous pages read as zeros until written.
    void *address = mmap(nullptr, bytes, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (address == MAP_FAILED)
        return {};
    auto *mapping = new Mapping{address, bytes};
    // The image uses the mapping without copying it and calls unmap when its last copy goes.
    QImage image(static_cast<uchar *>(address), size.width(), size.height(), stride, format,
                 unmap, mapping);
    // A null image never calls the cleanup, so the pages are given back here.
    if (image.isNull())
        unmap(mapping);
    return image;
}

void fillRegion(QImage &image, const QRegion &region, quint32 value)
{
    for (const QRect &rect : region & image.rect()) {
        // QRect::bottom is inclusive, hence the <=.
        for (int y = rect.top(); y <= rect.bottom(); ++y) {
            auto *line = reinterpret_cast<quint32 *>(image.scanLine(y)) + rect.left();
            std::fill(line, line + rect.width(), value);
        }
    }
}

void unpremultiplyRegion(QImage &image, const QRegion &region)
{
    // Window rows step by the whole image's stride, so each one lies on the image's own row.
    const qsizetype stride = image.bytesPerLine();
    for (const QRect &rect : region & image.rect()) {
        uchar *first = image.scanLine(rect.top()) + qsizetype(rect.left()) * 4;
        // Qt's own conversion of a window onto the pixels, copied back row by row.
        const QImage part(first, rect.width(), rect.height(), stride,
                          QImage::Format_ARGB32_Premultiplied);
        // The conversion makes a separate image, whose rows are then copied back over the window.
        const QImage converted = part.convertToFormat(QImage::Format_ARGB32);
        for (int y = 0; y < rect.height(); ++y)
            std::memcpy(first + y * stride, converted.constScanLine(y), size_t(rect.width()) * 4);
    }
}
