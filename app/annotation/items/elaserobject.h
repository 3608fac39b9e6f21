// SPDX-License-Identifier: GPL-2.0-or-later
// Laser-pointer dot annotation: a filled circle whose diameter grows with the pen width.
#pragma once

#include "eitem.h"

class ELaserObject : public EItem
{
public:
    enum { Type = ItemType::LaserObject };

    // dotPoint is the top-left of the dot's bounding square; sizeValues are the width
    // and height it was created with (kept for copying).
    ELaserObject(QMenu *itemMenu, qreal z, QPointF dotPoint, QSizeF sizeValues, qreal handleSize, const ItemStyle &style);

    int type() const override { return Type; }
    QPointF dotPoint() const { return m_dot; }
    QSizeF sizeValues() const { return m_sizeValues; }
    qreal diameter() const { return penWidth() + handleSize(); }
    void setPenWidth(qreal width) override;

    QRectF boundingRect() const override;
    QPainterPath shape() const override;
    void paint(QPainter *painter, const QStyleOptionGraphicsItem *option, QWidget *widget) override;

protected:
    QPointF handlePlace(const EHandle *handle) const override;
    void mouseMoveEvent(QGraphicsSceneMouseEvent *event) override;
    void mouseReleaseEvent(QGraphicsSceneMouseEvent *event) override;

private:
    QPointF m_dot;
    QSizeF m_sizeValues;
};
