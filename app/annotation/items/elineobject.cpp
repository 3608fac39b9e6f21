// SPDX-License-Identifier: GPL-2.0-or-later
// Straight line annotation with a handle on each end.
#include "elineobject.h"

#include "eproperty.h"
#include "handles.h"

#include <QCursor>
#include <QGraphicsScene>
#include <QGraphicsSceneMouseEvent>
#include <QPainter>
#include <QPainterPathStroker>
#include <QTransform>

ELineObject::ELineObject(QMenu *itemMenu, qreal z, QLineF line, qreal handleSize, const ItemStyle &style)
    : EItem(itemMenu, handleSize, style)
    , m_line(line)
{
    setZValue(z);
    // Handle positions 1 and 2 stand for the line's p1 and p2 in handlePlace and in the press
    // handler; property button 1 is centred on the bounding rectangle.
    addHandle(new ELineResizeFocus(1, handleSize, this));
    addHandle(new ELineResizeFocus(2, handleSize, this));
    addPropertyButton(new EProperty(1, handleSize, this));
}

void ELineObject::setLine(const QLineF &line)
{
    // The bounding rectangle is derived from the line, so the scene must be told before m_line
    // changes.
    prepareGeometryChange();
    m_line = line;
    updateDecorations();
    update();
}

void ELineObject::setPenWidth(qreal width)
{
    prepareGeometryChange();
    EItem::setPenWidth(width);
    updateDecorations();
}

QRectF ELineObject::boundingRect() const
{
    // Adds half the pen plus 3 pixels on every side; with pen 8 the line (0,0)-(100,50) gives (-7,
    // -7, 114, 64).
    const qreal grow = penWidth() / 2 + 3;
    return QRectF(m_line.p1(), m_line.p2()).normalized().adjusted(-grow, -grow, grow, grow);
}

QPolygonF ELineObject::hitBand() const
{
    // QLineF::angle counts counter-clockwise, and with y pointing down QTransform::rotate turns
    // clockwise, so the negated angle lines the local x axis up with the line.
    const QTransform turn = QTransform().rotate(-m_line.angle());
    const QPointF a = m_line.p1(), b = m_line.p2();
    return QPolygonF({a + turn.map(QPointF(-6, -6)), b + turn.map(QPointF(6, -6)), b + turn.map(QPointF(6, 6)),
                      a + turn.map(QPointF(-6, 6))});
}

QPainterPath ELineObject::shape() const
{
    QPainterPath line(m_line.p1());
    line.lineTo(m_line.p2());
    QPainterPathStroker stroker;
    // At least 1 so a zero pen width still gives a stroke to hit.
    stroker.setWidth(qMax<qreal>(penWidth(), 1));
    QPainterPath path = stroker.createStroke(line);
    path.addPolygon(hitBand());
    path.closeSubpath();
    // Merges the overlapping stroke and band into one outline so the whole union counts as inside.
    return path.simplified();
}

void ELineObject::paint(QPainter *painter, const QStyleOptionGraphicsItem *, QWidget *)
{
    painter->setRenderHint(QPainter::Antialiasing);
    painter->setPen(QPen(QBrush(alphaColor()), penWidth(), Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter->drawLine(m_line.toLine());
}

QPointF ELineObject::handlePlace(const EHandle *handle) const
{
    // The corner of the bounding rectangle nearest the handle's end point, inside it.
    const QRectF r = boundingRect();
    // With m 10 and r (-7, -7, 114, 64), p1 (0,0) lies left of and above the centre (50, 25) and
    // gives (-7, -7); p2 (100, 50) gives (107 - 10, 57 - 10) = (97, 47).
    const QPointF end = handle->position() == 1 ? m_line.p1() : m_line.p2();
    const qreal m = handleSize();
    const qreal x = end.x() >= r.center().x() ? r.right() - m : r.left();
    const qreal y = end.y() >= r.center().y() ? r.bottom() - m : r.top();
    return {x, y};
}

void ELineObject::mousePressEvent(QGraphicsSceneMouseEvent *event)
{
    EHandle *handle = handleAt(event->scenePos());
    // 0 means no end is being dragged.
    m_activeHandle = 0;
    if (event->button() == Qt::LeftButton && handle) {
        m_activeHandle = handle->position();
        m_pressScenePos = event->scenePos();
        // Each move applies the total offset since the press to this copy, so rounding does not
        // build up across moves.
        m_lineAtPress = m_line;
        m_mode = ResizeMode;
    } else {
        m_mode = MoveMode;
        QGraphicsItem::mousePressEvent(event);
    }
    setPressed(true);
}

void ELineObject::mouseMoveEvent(QGraphicsSceneMouseEvent *event)
{
    if (m_mode == ResizeMode) {
        const QPointF offset = event->scenePos() - m_pressScenePos;
        QLineF line = m_lineAtPress;
        // Only 1 and 2 are ever stored in resize mode, so every other value moves p2.
        if (m_activeHandle == 1)
            line.setP1(m_lineAtPress.p1() + offset);
        else
            line.setP2(m_lineAtPress.p2() + offset);
        setLine(line);
        if (scene())
            scene()->update();
        return;
    }
    setCursor(Qt::SizeAllCursor);
    QGraphicsItem::mouseMoveEvent(event);
}

void ELineObject::mouseReleaseEvent(QGraphicsSceneMouseEvent *event)
{
    // A resize press was never passed to the base class, so its release is not passed either.
    if (m_mode != ResizeMode) {
        setCursor(Qt::ArrowCursor);
        QGraphicsItem::mouseReleaseEvent(event);
    }
    m_mode = MoveMode;
    m_activeHandle = 0;
    // Clearing the press hides the handles again unless the line is selected.
    setPressed(false);
}
