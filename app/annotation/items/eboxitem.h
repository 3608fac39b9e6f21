// SPDX-License-Identifier: GPL-2.0-or-later
// Geometry and mouse handling shared by rectangles, ellipses, text blocks and strokes.
#pragma once

#include "eitem.h"

class QGraphicsRectItem;

// The local frame is W x H with the body at (m/2, 5m/2, W - m, H - 3m) and a strip of
// height 2m above it holding the rotation handle. While a resize is in progress the
// origin offset (x0, y0) shifts the whole frame; release folds it into the position.
class EBoxItem : public EItem
{
public:
    EBoxItem(QMenu *itemMenu, qreal handleSize, const ItemStyle &style, QSizeF frameSize);

    qreal boxWidth() const { return m_width; }
    qreal boxHeight() const { return m_height; }
    void setBoxSize(qreal width, qreal height);
    QPointF originOffset() const { return m_origin; }
    QRectF bodyRect() const;
    // Centre of the body at the last handle press, in item coordinates.
    QPointF rotationCentre() const { return m_rotationCentre; }

    // Turns the item by delta degrees about centre (item coordinates).
    void rotateAbout(QPointF centre, qreal delta);

    QRectF boundingRect() const override;
    QPainterPath shape() const override;

protected:
    // Creates the handles in the given order (position 8 is the rotation handle) and
    // the property button at position 0; called by the concrete class's constructor.
    template<typename Handle>
    void createHandles(std::initializer_list<int> positions);

    bool decorationsWanted() const override { return isSelected() || isPressed(); }
    QPointF handlePlace(const EHandle *handle) const override;
    QGraphicsRectItem *selectionFrame() const override { return m_frame; }

    void mousePressEvent(QGraphicsSceneMouseEvent *event) override;
    void mouseMoveEvent(QGraphicsSceneMouseEvent *event) override;
    void mouseReleaseEvent(QGraphicsSceneMouseEvent *event) override;

private:
    void resizeTo(QPointF scenePos);
    void rotateTowards(QPointF scenePos);
    void commitResize();

    qreal m_width;
    qreal m_height;
    QPointF m_origin;
    QGraphicsRectItem *m_frame;
    int m_activeHandle = -1;
    qreal m_widthAtPress = 0;
    qreal m_heightAtPress = 0;
    QPointF m_rotationCentre;
    QPointF m_rotationCentreScene;
    QPointF m_lastRotatePoint;
};

template<typename Handle>
void EBoxItem::createHandles(std::initializer_list<int> positions)
{
    for (int position : positions)
        addHandle(new Handle(position, handleSize(), this));
}
