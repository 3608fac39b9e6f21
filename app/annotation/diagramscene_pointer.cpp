// SPDX-License-Identifier: GPL-2.0-or-later
// The annotation scene's pointer: what a press hits, and the edits reported at release.
#include "diagramscene.h"

#include "items/handles.h"

#include <QGraphicsSceneMouseEvent>
#include <QMenu>

namespace {

// Interaction kinds of a pointer press, from the type of the item hit.
enum Interaction {
    NoInteraction = 0,
    ObjectMove = 100,     // + object type offset, 101 to 107
    FrameMove = 200,      // + parent object type offset, 201 to 207
    // PropertyButton sits at 208, just past the frame range, and pointerPress tests every kind
    // above 99 as one group.
    PropertyButton = 208,
};

// Handles map to 1 to 7 in the order of their type numbers.
constexpr int handleKind(int handleType)
{
    // The kind is the offset above QGraphicsItem::UserType, so the handle types must lie just
    // above it for their kinds to stay at 1 to 7, below every object kind.
    return handleType - int(QGraphicsItem::UserType);
}

int interactionOf(const QGraphicsItem *item)
{
    if (!item)
        return NoInteraction;
    const int type = item->type();
    // Handles are checked first, so a handle never counts as the object it sits on.
    if (isHandleType(type))
        return handleKind(type);
    if (type == ItemType::Property)
        return PropertyButton;
    if (type >= ItemType::Object && type <= ItemType::FreeHandObject)
        return ObjectMove + (type - ItemType::Object + 1);
    // A plain rectangle item under a box-like object is that object's selection frame, as EBoxItem
    // creates it, and grabbing it moves the parent; under any other parent it gives no
    // interaction.
    if (type == QGraphicsRectItem::Type && item->parentItem()) {
        const int parentType = item->parentItem()->type();
        if (parentType == ItemType::Object || parentType == ItemType::TextObject || parentType == ItemType::MaskObject
            || parentType == ItemType::SpotObject || parentType == ItemType::FreeHandObject)
            return FrameMove + (parentType - ItemType::Object + 1);
    }
    return NoInteraction;
}

bool samePosition(QPointF a, QPointF b)
{
    // Positions within 1e-12 on both axes count as unchanged, so a click that leaves an item in
    // place reports no move.
    return qAbs(a.x() - b.x()) <= 1e-12 && qAbs(a.y() - b.y()) <= 1e-12;
}

} // namespace

void DiagramScene::pointerPress(QGraphicsSceneMouseEvent *event)
{
    forgetPressed();
    QGraphicsItem *hit = itemAt(event->scenePos(), QTransform());
    const int kind = interactionOf(hit);
    if (kind == NoInteraction) {
        // An empty spot or an unknown item clears the selection and ends here, so the base class
        // never sees the press.
        clearSelection();
        return;
    }
    m_interactionKind = kind;
    if (kind > 99) {
        // A frame hit moves its parent object, and an object hit moves itself.
        QGraphicsItem *moved = kind < FrameMove + 1 ? hit : hit->parentItem();
        if (kind == PropertyButton) {
            // The property button only opens the item menu at the pointer; nothing is recorded,
            // and the base class does not get the press.
            m_interactionKind = NoInteraction;
            if (m_itemMenu)
                m_itemMenu->popup(event->screenPos());
            return;
        }
        if (event->button() == Qt::LeftButton) {
            m_movedItem = moved;
            m_oldPos = moved->pos();
        }
        clearSelection();
    } else {
        // A handle: the object it belongs to stays selected while it is reshaped.
        QGraphicsItem *changed = hit->parentItem();
        m_changedItem = changed;
        // Position, bounds, angle and line ends are all saved, because only the release shows
        // which of them the drag changed.
        m_oldPos = changed->pos();
        m_oldRect = changed->boundingRect();
        if (auto *object = dynamic_cast<EItem *>(changed))
            m_oldAngle = object->angle();
        if (const auto *lineItem = qgraphicsitem_cast<ELineObject *>(changed)) {
            const QLineF line = lineItem->line();
            m_oldLineStart = line.p1();
            m_oldLineEnd = line.p2();
        }
        for (QGraphicsItem *item : selectedItems()) {
            if (item != changed)
                item->setSelected(false);
        }
        changed->setSelected(true);
    }
    QGraphicsScene::mousePressEvent(event);
}

void DiagramScene::pointerRelease(QGraphicsSceneMouseEvent *event)
{
    // Let the item finish its own release first, so that its geometry is final.
    QGraphicsScene::mouseReleaseEvent(event);
    if (event->button() == Qt::LeftButton) {
        const QList<QGraphicsItem *> present = items();
        // An item that is no longer in the scene at release is not reported.
        if (m_movedItem && present.contains(m_movedItem))
            emitMoved();
        if (m_changedItem && present.contains(m_changedItem))
            emitChanged();
    }
    forgetPressed();
}

void DiagramScene::emitMoved()
{
    if (samePosition(m_movedItem->pos(), m_oldPos))
        return;
    // Frame drags and object drags report the same signal, since both moved the object itself.
    switch (m_interactionKind) {
    case ObjectMove + 1:
    case FrameMove + 1:
        if (auto *item = qgraphicsitem_cast<EObject *>(m_movedItem))
            emit RectangleItemMoved(item, m_oldPos);
        break;
    case ObjectMove + 2:
        if (auto *item = qgraphicsitem_cast<ELineObject *>(m_movedItem))
            emit LineItemMoved(item, m_oldPos);
        break;
    case ObjectMove + 3:
        if (auto *item = qgraphicsitem_cast<ELaserObject *>(m_movedItem))
            emit LaserItemMoved(item, m_oldPos);
        break;
    case ObjectMove + 4:
    case FrameMove + 4:
        if (auto *item = qgraphicsitem_cast<ETextObject *>(m_movedItem))
            emit TextItemMoved(item, m_oldPos);
        break;
    case ObjectMove + 7:
    case FrameMove + 7:
        if (auto *item = qgraphicsitem_cast<EFreeHandObject *>(m_movedItem))
            emit FreeHandItemMoved(item, m_oldPos);
        break;
    default: // masks and spotlights are not recorded
        break;
    }
}

void DiagramScene::emitChanged()
{
    const int kind = m_interactionKind;
    // A line handle reports the whole old segment, and only when either end has moved.
    if (kind == handleKind(ItemType::LineResizeFocus)) {
        auto *line = qgraphicsitem_cast<ELineObject *>(m_changedItem);
        if (line && line->line() != QLineF(m_oldLineStart, m_oldLineEnd))
            emit LineItemResized(line, m_oldLineStart, m_oldLineEnd);
        return;
    }
    const bool rectangle = kind == handleKind(ItemType::ResizeFocus);
    const bool text = kind == handleKind(ItemType::TextResizeFocus);
    const bool freeHand = kind == handleKind(ItemType::FreeHandResizeFocus);
    if (!rectangle && !text && !freeHand)
        return; // laser, mask and spotlight handles are not recorded
    // Each kind needs the EBoxItem base, for its size and angle, and its own class, for the
    // signal; if either is missing, nothing is reported.
    auto *box = dynamic_cast<EBoxItem *>(m_changedItem);
    auto *object = qgraphicsitem_cast<EObject *>(m_changedItem);
    auto *textItem = qgraphicsitem_cast<ETextObject *>(m_changedItem);
    auto *stroke = qgraphicsitem_cast<EFreeHandObject *>(m_changedItem);
    if (!box || (rectangle && !object) || (text && !textItem) || (freeHand && !stroke))
        return;
    const QRectF rect = box->boundingRect();
    // Only width and height are compared, since commitResize folds any shift of the origin into
    // the position.
    if (rect.width() != m_oldRect.width() || rect.height() != m_oldRect.height()) {
        if (rectangle)
            emit RectangleItemResized(object, m_oldPos, m_oldRect);
        else if (text)
            emit TextItemResized(textItem, m_oldPos, m_oldRect);
        else
            emit FreeHandItemResized(stroke, m_oldPos, m_oldRect);
    }
    // Resize and rotation are checked separately, so one release can emit either, both or neither.
    if (box->angle() != m_oldAngle) {
        const QPointF centre = box->rotationCentre();
        if (rectangle)
            emit RectangleItemRotated(object, centre, m_oldAngle);
        else if (text)
            emit TextItemRotated(textItem, centre, m_oldAngle);
        else
            emit FreeHandItemRotated(stroke, centre, m_oldAngle);
    }
}

void DiagramScene::forgetPressed()
{
    // This runs before each press and after each release, so nothing from an earlier press is
    // compared.
    m_movedItem = nullptr;
    m_changedItem = nullptr;
    m_interactionKind = NoInteraction;
}
