// SPDX-License-Identifier: GPL-2.0-or-later
// Shared body of the resize commands of box-shaped items.
#include "boxresizecommand.h"

#include "items/eboxitem.h"

#include <QGraphicsScene>

// The new position (pos plus the bounding rect's top-left) and the new size are read at
// construction, so they are the values left by the drag.
BoxResizeCommand::BoxResizeCommand(EBoxItem *item, QPointF oldPos, QRectF oldRect, QUndoCommand *parent)
    : QUndoCommand(parent)
    , m_item(item)
    , m_oldPos(oldPos)
    , m_oldRect(oldRect)
    , m_newPos(item->pos() + item->boundingRect().topLeft())
    , m_newSize(item->boxWidth(), item->boxHeight())
{
}

void BoxResizeCommand::undo()
{
    // Undo uses only the width and height of oldRect. The position comes from oldPos.
    m_item->setPos(m_oldPos);
    m_item->setBoxSize(m_oldRect.width(), m_oldRect.height());
    if (m_item->scene())
        m_item->scene()->update();
}

void BoxResizeCommand::redo()
{
    // The first redo runs on push, right after the drag, when the item is already in place. Later
    // redos move it back to m_newPos.
    if (!m_firstRedo)
        m_item->setPos(m_newPos);
    m_firstRedo = false;
    m_item->setBoxSize(m_newSize.width(), m_newSize.height());
    if (m_item->scene())
        m_item->scene()->update();
}
