// SPDX-License-Identifier: GPL-2.0-or-later
// Straight line annotation with a handle on each end.
#pragma once

#include "eitem.h"

#include <QLineF>
#include <QPolygonF>

class ELineObject : public EItem
{
public:
    enum { Type = ItemType::LineObject };

    ELineObject(QMenu *itemMenu, qreal z, QLineF line, qreal handleSize, const ItemStyle &style);

    int type() const override { return Type; }
    QLineF line() const { return m_line; }
    void setLine(const QLineF &line);
    void setPenWidth(qreal width) override;

    QRectF boundingRect() const override;
    QPainterPath shape() const override;
    void paint(QPainter *painter, const QStyleOptionGraphicsItem *option, QWidget *widget) override;

protected:
    bool decorationsWanted() const override { return isSelected() || isPressed(); }
    QPointF handlePlace(const EHandle *handle) const override;

    void mousePressEvent(QGraphicsSceneMouseEvent *event) override;
    void mouseMoveEvent(QGraphicsSceneMouseEvent *event) override;
    void mouseReleaseEvent(QGraphicsSceneMouseEvent *event) override;

private:
    // A band about 12 pixels wide along the line, reaching 6 pixels past each end.
    QPolygonF hitBand() const;

    QLineF m_line;
    QLineF m_lineAtPress;
    int m_activeHandle = 0;
};
