// SPDX-License-Identifier: GPL-2.0-or-later
// Geometry and mouse handling shared by rectangles, ellipses, text blocks and strokes.
#include "eboxitem.h"

#include "eproperty.h"
#include "handles.h"
#include "resizegeometry.h"

#include <QCursor>
#include <QGraphicsRectItem>
#include <QGraphicsScene>
#include <QGraphicsSceneMouseEvent>
#include <QtMath>

// Width and height span the whole bounding box, body and handle margins together; the frame is a
// hidden child rectangle drawn around the body.
EBoxItem::EBoxItem(QMenu *itemMenu, qreal handleSize, const ItemStyle &style, QSizeF frameSize)
    : EItem(itemMenu, handleSize, style)
    , m_width(frameSize.width())
    , m_height(frameSize.height())
    , m_frame(new QGraphicsRectItem(this))
{
    m_frame->setPen(selectionFramePen());
    m_frame->setRect(bodyRect());
    m_frame->hide();
    addPropertyButton(new EProperty(0, handleSize, this));
}

void EBoxItem::setBoxSize(qreal width, qreal height)
{
    // prepareGeometryChange comes before the size changes, so the scene drops the old bounding
    // rectangle.
    prepareGeometryChange();
    m_width = width;
    m_height = height;
    m_frame->setRect(bodyRect());
    updateDecorations();
}

QRectF EBoxItem::bodyRect() const
{
    const qreal m = handleSize();
    // The body leaves half a handle on the left, right and bottom and two and a half on top; with
    // handle 14 and size 114 by 92 it is 100 by 50 at (7,35).
    return {m / 2 + m_origin.x(), 5 * m / 2 + m_origin.y(), m_width - m, m_height - 3 * m};
}

QRectF EBoxItem::boundingRect() const
{
    return {m_origin.x(), m_origin.y(), m_width, m_height};
}

QPainterPath EBoxItem::shape() const
{
    const qreal m = handleSize();
    QPainterPath path;
    // The top band, two handles high, is clickable only in the handle-sized square at its centre,
    // where handlePlace puts any position outside 0 to 7.
    path.addRect(m_origin.x(), m_origin.y() + 2 * m, m_width, m_height - 2 * m);
    path.addRect(m_origin.x() + m_width / 2 - m / 2, m_origin.y(), m, m);
    return path;
}

void EBoxItem::rotateAbout(QPointF c, qreal delta)
{
    // Passing true combines the turn with the existing transform, so turns about the same centre
    // add up.
    setTransform(QTransform().translate(c.x(), c.y()).rotate(delta).translate(-c.x(), -c.y()), true);
}

QPointF EBoxItem::handlePlace(const EHandle *handle) const
{
    const QRectF r = boundingRect();
    const qreal m = handleSize();
    const qreal L = r.left(), T = r.top(), W = r.width(), H = r.height();
    // Positions 0 to 7 go round the body, and their squares straddle its edges: with handle 14 a
    // left handle spans L to L+14 while the body edge is at L+7.
    switch (handle->position()) {
    case 0: return {L + W - m, T + 2 * m};
    case 1: return {L + W / 2 - m / 2, T + 2 * m};
    case 2: return {L + W - m, T + H / 2 + m / 2};
    case 3: return {L + W - m, T + H - m};
    case 4: return {L + W / 2 - m / 2, T + H - m};
    case 5: return {L, T + H - m};
    case 6: return {L, T + H / 2 + m / 2};
    case 7: return {L, T + 2 * m};
    default: return {L + W / 2 - m / 2, T};
    }
}

void EBoxItem::mousePressEvent(QGraphicsSceneMouseEvent *event)
{
    EHandle *handle = handleAt(event->scenePos());
    m_activeHandle = -1;
    if (event->button() == Qt::LeftButton) {
        m_posAtPress = pos();
        m_pressScenePos = event->scenePos();
        if (handle) {
            m_activeHandle = handle->position();
            // The rotation centre is the body's centre, kept in item coordinates for rotateAbout
            // and in scene coordinates for measuring the pointer.
            m_rotationCentre = m_frame->rect().center();
            m_rotationCentreScene = mapToScene(m_rotationCentre);
            if (m_activeHandle == EHandle::RotationPosition) {
                m_lastRotatePoint = event->scenePos();
                m_mode = RotateMode;
            } else {
                m_mode = ResizeMode;
                // Every move measures from these sizes at the press, so rounding does not build up
                // from move to move.
                m_widthAtPress = m_width;
                m_heightAtPress = m_height;
            }
        } else {
            m_mode = MoveMode;
            QGraphicsItem::mousePressEvent(event);
        }
    } else {
        m_mode = MoveMode;
        // Other buttons never resize or rotate; they take the normal move path.
        QGraphicsItem::mousePressEvent(event);
    }
    setPressed(true);
}

void EBoxItem::mouseMoveEvent(QGraphicsSceneMouseEvent *event)
{
    switch (m_mode) {
    case ResizeMode:
        resizeTo(event->scenePos());
        break;
    case RotateMode:
        rotateTowards(event->scenePos());
        break;
    default:
        setCursor(Qt::SizeAllCursor);
        QGraphicsItem::mouseMoveEvent(event);
        break;
    }
}

void EBoxItem::mouseReleaseEvent(QGraphicsSceneMouseEvent *event)
{
    switch (m_mode) {
    case ResizeMode:
        commitResize();
        break;
    case RotateMode:
        update();
        break;
    default:
        setCursor(Qt::ArrowCursor);
        QGraphicsItem::mouseReleaseEvent(event);
        break;
    }
    // Mode and handle are reset on every release, so the next press starts clean.
    m_mode = MoveMode;
    m_activeHandle = -1;
    setPressed(false);
}

void EBoxItem::resizeTo(QPointF scenePos)
{
    const qreal m = handleSize();
    const QRectF bodyAtPress(m / 2, 5 * m / 2, m_widthAtPress - m, m_heightAtPress - 3 * m);
    // The drag is turned into the item's own axes, so a rotated box is resized along its own
    // edges.
    const QPointF offset = ResizeGeometry::offsetInItemAxes(scenePos - m_pressScenePos, angle());
    const auto body = ResizeGeometry::resizedBody(bodyAtPress, m_activeHandle, offset);
    // An empty result leaves the box as it is for this move.
    if (!body)
        return;
    prepareGeometryChange();
    m_width = body->width() + m;
    m_height = body->height() + 3 * m;
    // The origin is truncated toward zero: a body whose left edge is at -13 gives int(-13 - 7) =
    // -20 with handle 14.
    m_origin = QPointF(int(body->left() - m / 2), int(body->top() - 5 * m / 2));
    m_frame->setRect(bodyRect());
    updateDecorations();
    if (scene())
        scene()->update();
}

void EBoxItem::rotateTowards(QPointF q)
{
    const QPointF c = m_rotationCentreScene;
    const QLineF toCentre(q, c);
    if (toCentre.length() == 0)
        return;
    // The angle the rotation handle makes with "straight up", clockwise, in whole degrees.
    const qreal cosine = toCentre.dy() / toCentre.length();
    // Straight above the centre gives 0, to the right 90 and below 180; acos alone gives 90 on
    // both sides, so a pointer left of the centre, with positive dx, becomes 360 - 90 = 270.
    int target = int(qRadiansToDegrees(std::acos(qBound(-1.0, cosine, 1.0))));
    if (toCentre.dx() > 0 && target != 0)
        target = 360 - target;
    // Turn by exactly the change of the stored angle, so that undo can turn back exactly.
    const qreal delta = target - angle();
    setAngle(target);
    m_lastRotatePoint = q;
    if (delta != 0)
        rotateAbout(m_rotationCentre, delta);
    updateDecorations();
    if (scene())
        scene()->update();
}

void EBoxItem::commitResize()
{
    // Fold the origin offset into the position so the body stays where it was drawn,
    // whatever the item's rotation.
    const QTransform t = transform();
    // Mapping both points and subtracting cancels the translation and leaves the origin turned by
    // the rotation: at 90 degrees an origin of (-20,0) gives a shift of (0,-20).
    const QPointF shift = t.map(m_origin) - t.map(QPointF(0, 0));
    prepareGeometryChange();
    m_origin = QPointF(0, 0);
    m_frame->setRect(bodyRect());
    // The shift is added to the position at the press, which a resize leaves unchanged.
    setPos(m_posAtPress + shift);
    updateDecorations();
}
