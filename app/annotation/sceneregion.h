// SPDX-License-Identifier: GPL-2.0-or-later
// The part of a scene image its items can touch, so that the rest need not be cleared,
// painted or converted again.
#pragma once

#include <QImage>
#include <QRegion>

class QGraphicsScene;

// The pixels of an image of `whole`'s size that rendering the scene's items can change,
// as the scene renders unscaled from its origin; all of `whole` when the scene's
// rectangle is not that or the scene paints a brush of its own.
QRegion sceneItemsRegion(const QGraphicsScene &scene, const QRect &whole);

// A transparent 32-bit image whose memory the system hands out only where it is
// written: the untouched rest reads as zeros without costing memory or cache. Null
// when the memory cannot be had.
QImage clearImageOnDemand(QSize size, QImage::Format format);

// Sets the 32-bit pixels of the region to `value`.
void fillRegion(QImage &image, const QRegion &region, quint32 value);

// Turns premultiplied 32-bit pixels of the region into ARGB32, exactly as Qt converts
// the whole image; the image keeps its format.
void unpremultiplyRegion(QImage &image, const QRegion &region);
