// SPDX-License-Identifier: GPL-2.0-or-later
// Finished free-hand stroke annotation; can be moved and rotated but not resized.
#include "efreehandobject.h"

#include "handles.h"

#include <QPainter>
#include <QStyleOptionGraphicsItem>

#include <cmath>

// The item's local origin sits at origin minus (m/2, 5m/2), so the stroke's top-left lands on the
// body corner; with origin (100, 200) and handle size 10, m_pathOffset is (95, 175) and the scene
// point (100, 200) maps to (5, 25).
EFreeHandObject::EFreeHandObject(QMenu *itemMenu, qreal z, QPointF origin, QSizeF frameSize, qreal handleSize,
                                 const ItemStyle &style, const QPainterPath &path, const QPixmap &pixmap,
                                 int strokeNumber)
    : EBoxItem(itemMenu, handleSize, style, frameSize)
    , m_path(path)
    , m_pixmap(pixmap)
    , m_strokeNumber(strokeNumber)
    , m_pathOffset(origin.x() - handleSize / 2, origin.y() - 5 * handleSize / 2)
{
    setZValue(z);
    // Only the rotation handle is created; with no resize handles the stroke can be turned and
    // moved but never resized.
    createHandles<EFreeHandResizeFocus>({EHandle::RotationPosition});
}

void EFreeHandObject::paint(QPainter *painter, const QStyleOptionGraphicsItem *option, QWidget *)
{
    painter->setClipRect(option->exposedRect);
    const QTransform t = painter->worldTransform();
    // True when both axis vectors of the world transform have length 1 within 1e-3, that is, no
    // scaling, though rotation and translation may be present. Only then is the cached picture
    // drawn; at any other scale the path is stroked again so it stays sharp.
    const bool pictureScale = qAbs(std::hypot(t.m11(), t.m12()) - 1) < 1e-3 && qAbs(std::hypot(t.m21(), t.m22()) - 1) < 1e-3;
    if (pictureScale) {
        painter->setRenderHint(QPainter::SmoothPixmapTransform);
        painter->drawImage(boundingRect().topLeft(), strokePicture());
        return;
    }
    drawStroke(painter);
}

void EFreeHandObject::drawStroke(QPainter *painter) const
{
    painter->setRenderHint(QPainter::Antialiasing);
    painter->setPen(outlinePen());
    painter->setBrush(Qt::NoBrush);
    // The path keeps its scene coordinates, so shifting by the creation offset places it in item
    // coordinates.
    painter->translate(-m_pathOffset);
    painter->drawPath(m_path);
}

const QImage &EFreeHandObject::strokePicture() const
{
    if (m_picture.isNull()) {
        const QRect area = boundingRect().toAlignedRect();
        // The size is kept at least 1x1 so an empty bounding rectangle still gives a non-null
        // image, and the cache is not rebuilt on every paint.
        m_picture = QImage(area.size().expandedTo(QSize(1, 1)), QImage::Format_ARGB32_Premultiplied);
        m_picture.fill(Qt::transparent);
        QPainter painter(&m_picture);
        painter.translate(-area.topLeft());
        drawStroke(&painter);
    }
    return m_picture;
}

void EFreeHandObject::setPenWidth(qreal width)
{
    // Dropping the picture makes the next picture-scale paint rebuild it with the new style; the
    // base call then schedules the repaint.
    m_picture = QImage();
    EBoxItem::setPenWidth(width);
}

void EFreeHandObject::setTransparency(qreal transparency)
{
    m_picture = QImage();
    EBoxItem::setTransparency(transparency);
}

void EFreeHandObject::setColor(const QColor &color)
{
    m_picture = QImage();
    EBoxItem::setColor(color);
}
