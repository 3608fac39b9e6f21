// SPDX-License-Identifier: GPL-2.0-or-later
// Spotlight: darkens the whole picture but a movable, resizable hole.
#pragma once

#include "eitem.h"

class QGraphicsRectItem;

// The item covers the scene; only its hole takes the mouse, so clicks elsewhere reach
// the items below. The hole is a child frame that is moved and resized instead of the item.
class ESpotObject : public EItem
{
public:
    enum { Type = ItemType::SpotObject, Level = 20 };
    enum ObjectType { Rectangle = 0, Ellipse = 1 };

    ESpotObject(QMenu *itemMenu, QRectF hole, QSizeF sceneSize, qreal handleSize, const ItemStyle &style);

    int type() const override { return Type; }
    ObjectType objectType() const { return m_objectType; }
    void setObjectType(ObjectType type);
    // The hole in item (and, as the item stays at the origin, scene) coordinates.
    QRectF holeRect() const;
    QGraphicsRectItem *holeFrame() const { return m_hole; }

    QRectF boundingRect() const override;
    QPainterPath shape() const override;
    void paint(QPainter *painter, const QStyleOptionGraphicsItem *option, QWidget *widget) override;

protected:
    QPointF handlePlace(const EHandle *handle) const override;
    QGraphicsRectItem *selectionFrame() const override { return m_hole; }
    void mousePressEvent(QGraphicsSceneMouseEvent *event) override;
    void mouseMoveEvent(QGraphicsSceneMouseEvent *event) override;
    void mouseReleaseEvent(QGraphicsSceneMouseEvent *event) override;

private:
    QSizeF m_sceneSize;
    ObjectType m_objectType = Ellipse;
    QGraphicsRectItem *m_hole;
    int m_activeHandle = -1;
    QRectF m_holeRectAtPress;
    QPointF m_holePosAtPress;
};
