// SPDX-License-Identifier: GPL-2.0-or-later
// Laser-pointer dot annotation: a filled circle whose diameter grows with the pen width.
#include "elaserobject.h"

#include "eproperty.h"

#include <QCursor>
#include <QGraphicsScene>
#include <QPainter>

ELaserObject::ELaserObject(QMenu *itemMenu, qreal z, QPointF dotPoint, QSizeF sizeValues, qreal handleSize,
                           const ItemStyle &style)
    : EItem(itemMenu, handleSize, style)
    , m_dot(dotPoint)
    , m_sizeValues(sizeValues)
{
    setZValue(z);
    // Button position 2 is placed by EProperty at the bounding rectangle's right edge less half
    // the button size, level with its top.
    addPropertyButton(new EProperty(2, handleSize, this));
}

void ELaserObject::setPenWidth(qreal width)
{
    // The bounding rectangle grows with the pen width, so the scene has to be told before the
    // width changes.
    prepareGeometryChange();
    EItem::setPenWidth(width);
    updateDecorations();
}

QRectF ELaserObject::boundingRect() const
{
    const qreal m = handleSize();
    // The box starts at the dot's left edge and one handle size above it, and is 2m plus the pen
    // width square; with m 10, pen 8 and the dot at (50, 50) it is (50, 40, 28, 28), while the
    // 18-wide circle fills (50, 50) to (68, 68).
    return {m_dot.x(), m_dot.y() - m, 2 * m + penWidth(), 2 * m + penWidth()};
}

QPainterPath ELaserObject::shape() const
{
    QPainterPath path;
    // Only the circle takes clicks and hovers, not the rest of the box.
    path.addEllipse(QRectF(m_dot, QSizeF(diameter(), diameter())));
    return path;
}

void ELaserObject::paint(QPainter *painter, const QStyleOptionGraphicsItem *, QWidget *)
{
    painter->setRenderHint(QPainter::Antialiasing);
    // A one-pixel pen of the fill colour keeps the edge the same colour as the inside.
    painter->setPen(QPen(alphaColor(), 1));
    painter->setBrush(alphaColor());
    painter->drawEllipse(QRectF(m_dot, QSizeF(diameter(), diameter())));
}

QPointF ELaserObject::handlePlace(const EHandle *) const
{
    return boundingRect().topLeft();
}

void ELaserObject::mouseMoveEvent(QGraphicsSceneMouseEvent *event)
{
    setCursor(Qt::SizeAllCursor);
    QGraphicsItem::mouseMoveEvent(event);
    // The whole scene is repainted after each drag step, not only the item's old and new areas.
    if (scene())
        scene()->update();
}

void ELaserObject::mouseReleaseEvent(QGraphicsSceneMouseEvent *event)
{
    setCursor(Qt::ArrowCursor);
    QGraphicsItem::mouseReleaseEvent(event);
}
