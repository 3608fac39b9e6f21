// SPDX-License-Identifier: GPL-2.0-or-later
// Undoable change of an item's stacking value (bring to front, send back and the steps).
#include "rectanglelevelcommand.h"

#include "items/itemtypes.h"

#include <QGraphicsItem>
#include <QGraphicsScene>

RectangleLevelCommand::RectangleLevelCommand(QGraphicsItem *item, qreal oldZ, QUndoCommand *parent)
    : QUndoCommand(parent)
    , m_item(item)
    , m_oldZ(oldZ)
    , m_newZ(item->zValue())
{
}

void RectangleLevelCommand::applyLevel(QGraphicsItem *item, qreal z)
{
    item->setZValue(z);
    // The property button stays just above its object's other parts.
    for (QGraphicsItem *child : item->childItems())
        child->setZValue(child->type() == ItemType::Property ? z + 0.01 : z);
    if (item->scene())
        item->scene()->update();
}

void RectangleLevelCommand::undo()
{
    applyLevel(m_item, m_oldZ);
}

void RectangleLevelCommand::redo()
{
    applyLevel(m_item, m_newZ);
}
