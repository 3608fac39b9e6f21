// SPDX-License-Identifier: GPL-2.0-or-later
// Temporary item that shows a shape or stroke while it is being drawn.
#pragma once

#include <QGraphicsItem>
#include <QImage>
#include <QPainterPath>
#include <QPen>

// Shapes (rectangle, ellipse, line) are small and redrawn whole. A free-hand stroke
// grows with every mouse move, so its segments are painted once into a picture layer
// and the item only paints the exposed part of that layer: each move costs the same
// however long the stroke already is.
class StrokePreview : public QGraphicsItem
{
public:
    // area is the scene rectangle the stroke can reach.
    StrokePreview(const QPen &pen, const QRectF &area);

    // Replaces the previewed shape.
    void setShapePath(const QPainterPath &path);
    // Extends the free-hand stroke by a straight segment.
    void appendSegment(QPointF from, QPointF to);

    QRectF boundingRect() const override;
    void paint(QPainter *painter, const QStyleOptionGraphicsItem *option, QWidget *widget) override;

private:
    QPen m_pen;          // opaque: the layer is painted with the pen's alpha as opacity
    qreal m_opacity;
    QRectF m_area;
    QPainterPath m_shape;
    QImage m_layer;
};
