// SPDX-License-Identifier: GPL-2.0-or-later
// Temporary item that shows a shape or stroke while it is being drawn.
#include "strokepreview.h"

#include <QPainter>
#include <QStyleOptionGraphicsItem>

StrokePreview::StrokePreview(const QPen &pen, const QRectF &area)
    : m_pen(pen)
    , m_opacity(pen.color().alphaF())
    , m_area(area.toAlignedRect())
{
    // The layer is drawn with an opaque pen and shown once at the pen's alpha, so where segments
    // overlap the stroke does not grow darker.
    QColor opaque = pen.color();
    opaque.setAlpha(255);
    m_pen.setColor(opaque);
    // Without this flag Qt does not fill option->exposedRect, which paint uses to draw only the
    // exposed part.
    setFlag(ItemUsesExtendedStyleOption);
}

void StrokePreview::setShapePath(const QPainterPath &path)
{
    m_shape = path;
    update();
}

void StrokePreview::appendSegment(QPointF from, QPointF to)
{
    // The layer is made on the first segment, so a shape-only preview never allocates it; a failed
    // allocation leaves it null and segments are dropped.
    if (m_layer.isNull()) {
        m_layer = QImage(m_area.size().toSize(), QImage::Format_ARGB32_Premultiplied);
        m_layer.fill(Qt::transparent);
    }
    if (m_layer.isNull())
        return;
    QPainter painter(&m_layer);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.translate(-m_area.topLeft());
    painter.setPen(m_pen);
    painter.drawLine(from, to);
    // Width plus 2 covers the pen and antialiasing: a 4 px pen repaints 6 px around the segment.
    const qreal grow = m_pen.widthF() + 2;
    update(QRectF(from, to).normalized().adjusted(-grow, -grow, grow, grow));
}

QRectF StrokePreview::boundingRect() const
{
    const qreal grow = m_pen.widthF() + 2;
    return m_area.adjusted(-grow, -grow, grow, grow);
}

void StrokePreview::paint(QPainter *painter, const QStyleOptionGraphicsItem *option, QWidget *)
{
    painter->setOpacity(m_opacity);
    if (!m_layer.isNull()) {
        const QRectF exposed = option->exposedRect.intersected(m_area);
        // The source is the same rectangle in layer coordinates: with the area at (100, 50),
        // exposed (120, 60) maps to (20, 10) in the layer.
        if (!exposed.isEmpty())
            painter->drawImage(exposed, m_layer, exposed.translated(-m_area.topLeft()));
    }
    if (!m_shape.isEmpty()) {
        painter->setRenderHint(QPainter::Antialiasing);
        painter->setPen(m_pen);
        painter->setBrush(Qt::NoBrush);
        painter->drawPath(m_shape);
    }
}
