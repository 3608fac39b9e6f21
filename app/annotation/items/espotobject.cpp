// SPDX-License-Identifier: GPL-2.0-or-later
// Spotlight: darkens the whole picture but a movable, resizable hole.
#include "espotobject.h"

#include "emaskobject.h"
#include "handles.h"
#include "resizegeometry.h"

#include <QCursor>
#include <QGraphicsRectItem>
#include <QGraphicsScene>
#include <QGraphicsSceneMouseEvent>
#include <QPainter>

ESpotObject::ESpotObject(QMenu *itemMenu, QRectF hole, QSizeF sceneSize, qreal handleSize, const ItemStyle &style)
    : EItem(itemMenu, handleSize, style)
    , m_sceneSize(sceneSize)
    , m_hole(new QGraphicsRectItem(0, 0, hole.width(), hole.height(), this))
{
    // Replaces the base flags and leaves out ItemIsMovable, so the base drag never moves the
    // overlay; only the hole is moved, in mouseMoveEvent.
    setFlags(ItemIsSelectable | ItemIsFocusable);
    setZValue(Level);
    // The hole's rectangle starts at (0, 0) and its position holds the top-left, so a move only
    // changes the position.
    m_hole->setPos(hole.topLeft());
    m_hole->setPen(selectionFramePen());
    m_hole->hide();
    for (int position : {0, 1, 7, 4, 3, 5, 2, 6})
        addHandle(new ESpotResizeFocus(position, handleSize, this));
}

void ESpotObject::setObjectType(ObjectType type)
{
    m_objectType = type;
    update();
}

QRectF ESpotObject::holeRect() const
{
    // The rectangle is relative to the hole's position; a rect (0, 0, 50, 30) at pos (100, 40)
    // gives (100, 40, 50, 30) in spot coordinates.
    return m_hole->rect().translated(m_hole->pos());
}

QRectF ESpotObject::boundingRect() const
{
    // The darkening covers the whole scene size, so the bounding rectangle is the full scene.
    return {QPointF(0, 0), m_sceneSize};
}

QPainterPath ESpotObject::shape() const
{
    const qreal half = handleSize() / 2;
    QPainterPath path;
    // Only the hole, grown by half a handle, takes clicks; presses on the darkened area go to the
    // items below.
    path.addRect(holeRect().adjusted(-half, -half, half, half));
    return path;
}

void ESpotObject::paint(QPainter *painter, const QStyleOptionGraphicsItem *, QWidget *)
{
    painter->setRenderHint(QPainter::Antialiasing);
    QPainterPath path;
    // With odd-even filling, the hole inside the outer rectangle is left clear; the outer
    // rectangle reaches 2 pixels past the left and right edges.
    path.setFillRule(Qt::OddEvenFill);
    path.addRect(-2, 0, m_sceneSize.width() + 4, m_sceneSize.height());
    if (m_objectType == Ellipse)
        path.addEllipse(holeRect());
    else
        path.addRect(holeRect());
    painter->setPen(Qt::NoPen);
    painter->setBrush(alphaColor());
    painter->drawPath(path);
}

QPointF ESpotObject::handlePlace(const EHandle *handle) const
{
    return maskHandlePlace(handle->position(), holeRect(), handleSize());
}

void ESpotObject::mousePressEvent(QGraphicsSceneMouseEvent *event)
{
    EHandle *handle = handleAt(event->scenePos());
    m_activeHandle = -1;
    m_pressScenePos = event->scenePos();
    // The hole's rect and position are saved in both modes, since a resize changes the rect and a
    // move changes the position.
    m_holeRectAtPress = m_hole->rect();
    m_holePosAtPress = m_hole->pos();
    m_mode = MoveMode;
    if (event->button() == Qt::LeftButton && handle) {
        m_activeHandle = handle->position();
        m_mode = ResizeMode;
    } else {
        // The base press still handles selection; with no movable flag it does not drag the item.
        QGraphicsItem::mousePressEvent(event);
    }
    setPressed(true);
}

void ESpotObject::mouseMoveEvent(QGraphicsSceneMouseEvent *event)
{
    // Moves with the left button up are ignored, including drags started with another button.
    if (!(event->buttons() & Qt::LeftButton))
        return;
    const QPointF offset = event->scenePos() - m_pressScenePos;
    if (m_mode == ResizeMode) {
        // Resizing changes the rect, not the position, so its top-left may leave (0, 0); holeRect
        // adds the two, so drawing and hit-testing stay correct.
        const auto hole = ResizeGeometry::resizedBody(m_holeRectAtPress, EMaskResizeFocus::placeOf(m_activeHandle),
                                                       ResizeGeometry::offsetInItemAxes(offset, 0));
        if (!hole)
            return;
        m_hole->setRect(*hole);
    } else {
        setCursor(Qt::SizeAllCursor);
        // The hole follows the total offset since the press.
        m_hole->setPos(m_holePosAtPress + offset);
    }
    updateDecorations();
    update();
}

void ESpotObject::mouseReleaseEvent(QGraphicsSceneMouseEvent *event)
{
    if (m_mode != ResizeMode)
        setCursor(Qt::ArrowCursor);
    // Unlike the mask and line objects, the base release is called in both modes.
    QGraphicsItem::mouseReleaseEvent(event);
    m_mode = MoveMode;
    m_activeHandle = -1;
    setPressed(false);
}
