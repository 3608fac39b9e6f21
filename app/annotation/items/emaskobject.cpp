// SPDX-License-Identifier: GPL-2.0-or-later
// Opaque mask rectangle that hides part of the picture; moved and resized, never rotated.
#include "emaskobject.h"

#include "handles.h"
#include "resizegeometry.h"

#include <QCursor>
#include <QGraphicsScene>
#include <QGraphicsSceneMouseEvent>
#include <QPainter>

QPointF maskHandlePlace(int position, const QRectF &r, qreal m)
{
    // With r (0, 0, 100, 60) and m 10, position 2 gives (90, 25), the right-middle handle inside
    // the rectangle; position 7 and any unknown number fall to the top-left corner.
    const qreal L = r.left(), T = r.top(), W = r.width(), H = r.height();
    switch (position) {
    case 0: return {L + W / 2 - m / 2, T};
    case 1: return {L + W - m, T};
    case 2: return {L + W - m, T + H / 2 - m / 2};
    case 3: return {L + W - m, T + H - m};
    case 4: return {L + W / 2 - m / 2, T + H - m};
    case 5: return {L, T + H - m};
    case 6: return {L, T + H / 2 - m / 2};
    default: return {L, T};
    }
}

EMaskObject::EMaskObject(QMenu *itemMenu, QSizeF frameSize, qreal handleSize, const ItemStyle &style)
    : EItem(itemMenu, handleSize, style)
    , m_width(frameSize.width())
    , m_height(frameSize.height())
{
    // Masks share one fixed z level instead of taking a z value from the caller.
    setZValue(Level);
    // This order decides which handle handleAt picks when handles overlap on a small mask.
    for (int position : {0, 1, 7, 4, 3, 5, 2, 6})
        addHandle(new EMaskResizeFocus(position, handleSize, this));
}

QRectF EMaskObject::bodyRect() const
{
    const qreal m = handleSize();
    // The body is inset half a handle from every frame edge and follows the resize offset.
    return {m / 2 + m_origin.x(), m / 2 + m_origin.y(), m_width - m, m_height - m};
}

QRectF EMaskObject::boundingRect() const
{
    return {m_origin.x(), m_origin.y(), m_width, m_height};
}

QPainterPath EMaskObject::shape() const
{
    const qreal half = handleSize() / 2;
    QPainterPath path;
    // Clicks reach half a handle beyond the frame on every side.
    path.addRect(boundingRect().adjusted(-half, -half, half, half));
    return path;
}

void EMaskObject::paint(QPainter *painter, const QStyleOptionGraphicsItem *, QWidget *)
{
    painter->setRenderHint(QPainter::Antialiasing);
    QColor black(Qt::black);
    // Masks always paint black; only the style's transparency is used, not its colour.
    black.setAlpha(int(transparency() * 255));
    painter->setPen(Qt::NoPen);
    painter->setBrush(black);
    const qreal m = handleSize();
    // The rectangle starts 1 pixel before the body and is 3 pixels larger than it, truncated to
    // integers; with m 10, width 100 and no offset the body spans 5 to 95 and the fill spans 4 to
    // 97.
    painter->drawRect(QRect(int(m / 2 + m_origin.x() - 1), int(m / 2 + m_origin.y() - 1), int(m_width - m + 3),
                            int(m_height - m + 3)));
}

QPointF EMaskObject::handlePlace(const EHandle *handle) const
{
    return maskHandlePlace(handle->position(), boundingRect(), handleSize());
}

void EMaskObject::mousePressEvent(QGraphicsSceneMouseEvent *event)
{
    EHandle *handle = handleAt(event->scenePos());
    m_activeHandle = -1;
    if (event->button() == Qt::LeftButton && handle) {
        m_activeHandle = handle->position();
        // Size, position and press point are saved so each move is measured from the press, not
        // from the previous move.
        m_posAtPress = pos();
        m_pressScenePos = event->scenePos();
        m_sizeAtPress = QSizeF(m_width, m_height);
        m_mode = ResizeMode;
    } else {
        m_mode = MoveMode;
        // Any press off a handle, or with another button, is a move and goes to the base class for
        // the normal drag.
        QGraphicsItem::mousePressEvent(event);
    }
    setPressed(true);
}

void EMaskObject::mouseMoveEvent(QGraphicsSceneMouseEvent *event)
{
    if (m_mode != ResizeMode) {
        setCursor(Qt::SizeAllCursor);
        QGraphicsItem::mouseMoveEvent(event);
        return;
    }
    const qreal m = handleSize();
    // The body is rebuilt at a zero origin because each release folds the offset back into the
    // position.
    const QRectF bodyAtPress(m / 2, m / 2, m_sizeAtPress.width() - m, m_sizeAtPress.height() - m);
    // The offset is taken at angle 0 because masks are never rotated; when no body comes back the
    // move is ignored and the last size stays.
    const auto body = ResizeGeometry::resizedBody(bodyAtPress, EMaskResizeFocus::placeOf(m_activeHandle),
                                                  ResizeGeometry::offsetInItemAxes(event->scenePos() - m_pressScenePos, 0));
    if (!body)
        return;
    prepareGeometryChange();
    // The frame is the body grown by one handle size, and the origin is the body corner less half
    // a handle, truncated toward zero; a left edge of -15.3 with m 10 gives origin x = int(-20.3)
    // = -20.
    m_width = body->width() + m;
    m_height = body->height() + m;
    m_origin = QPointF(int(body->left() - m / 2), int(body->top() - m / 2));
    updateDecorations();
    if (scene())
        scene()->update();
}

void EMaskObject::mouseReleaseEvent(QGraphicsSceneMouseEvent *event)
{
    if (m_mode == ResizeMode) {
        prepareGeometryChange();
        // Moves the item by the resize offset and zeroes the offset, so the bounding rectangle
        // starts at (0, 0) again and the mask does not move on screen.
        setPos(m_posAtPress + m_origin);
        m_origin = QPointF(0, 0);
        updateDecorations();
    } else {
        setCursor(Qt::ArrowCursor);
        QGraphicsItem::mouseReleaseEvent(event);
    }
    m_mode = MoveMode;
    // -1 marks that no handle is active.
    m_activeHandle = -1;
    setPressed(false);
}
