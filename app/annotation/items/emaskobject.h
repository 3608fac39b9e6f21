// SPDX-License-Identifier: GPL-2.0-or-later
// Opaque mask rectangle that hides part of the picture; moved and resized, never rotated.
#pragma once

#include "eitem.h"

class EMaskObject : public EItem
{
public:
    enum { Type = ItemType::MaskObject, Level = 20 };

    // frameSize is the body size grown by the handle size.
    EMaskObject(QMenu *itemMenu, QSizeF frameSize, qreal handleSize, const ItemStyle &style);

    int type() const override { return Type; }
    qreal boxWidth() const { return m_width; }
    qreal boxHeight() const { return m_height; }
    QRectF bodyRect() const;

    QRectF boundingRect() const override;
    QPainterPath shape() const override;
    void paint(QPainter *painter, const QStyleOptionGraphicsItem *option, QWidget *widget) override;

protected:
    QPointF handlePlace(const EHandle *handle) const override;
    void mousePressEvent(QGraphicsSceneMouseEvent *event) override;
    void mouseMoveEvent(QGraphicsSceneMouseEvent *event) override;
    void mouseReleaseEvent(QGraphicsSceneMouseEvent *event) override;

private:
    qreal m_width;
    qreal m_height;
    QPointF m_origin;
    int m_activeHandle = -1;
    QSizeF m_sizeAtPress;
};

// Top-left of a handle in the mask numbering (0 top middle, 1 top right, 2 right
// middle, 3 bottom right, 4 bottom middle, 5 bottom left, 6 left middle, 7 top left).
QPointF maskHandlePlace(int position, const QRectF &r, qreal m);
