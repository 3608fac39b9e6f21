// SPDX-License-Identifier: GPL-2.0-or-later
// The small property button of an annotation object; a press on it opens the item menu.
#pragma once

#include "itemtypes.h"

#include <QGraphicsPixmapItem>

class EProperty : public QGraphicsPixmapItem
{
public:
    enum { Type = ItemType::Property, Size = 20 };

    EProperty(int position, qreal handleSize, QGraphicsItem *parent);

    int type() const override { return Type; }
    int position() const { return m_position; }

    // Top-left of the button for the parent's bounding rectangle.
    QPointF placeFor(const QRectF &parentRect) const;

protected:
    void hoverEnterEvent(QGraphicsSceneHoverEvent *event) override;

private:
    int m_position;
    qreal m_handleSize;
};
