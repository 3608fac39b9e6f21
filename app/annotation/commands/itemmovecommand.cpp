// SPDX-License-Identifier: GPL-2.0-or-later
// Shared body of the move commands: the item's position before and after a drag.
#include "itemmovecommand.h"

#include <QGraphicsScene>

ItemMoveCommand::ItemMoveCommand(QGraphicsItem *item, QPointF oldPos, QUndoCommand *parent)
    : QUndoCommand(parent)
    , m_item(item)
    , m_oldPos(oldPos)
    , m_newPos(item->pos())
{
}

void ItemMoveCommand::undo()
{
    m_item->setPos(m_oldPos);
    if (m_item->scene())
        m_item->scene()->update();
}

void ItemMoveCommand::redo()
{
    m_item->setPos(m_newPos);
}
