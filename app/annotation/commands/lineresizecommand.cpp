// SPDX-License-Identifier: GPL-2.0-or-later
// Undoable drag of a line's end point.
#include "lineresizecommand.h"

#include "items/elineobject.h"

#include <QGraphicsScene>

// The new line is read from the item at construction, after the drag. The old line is built from
// the two points passed in.
LineResizeCommand::LineResizeCommand(ELineObject *item, QPointF oldStart, QPointF oldEnd, QUndoCommand *parent)
    : QUndoCommand(parent)
    , m_item(item)
    , m_oldLine(oldStart, oldEnd)
    , m_newLine(item->line())
{
}

void LineResizeCommand::undo()
{
    m_item->setLine(m_oldLine);
    if (m_item->scene())
        m_item->scene()->update();
}

// Unlike the box commands, the first redo also sets the line. It equals the current line, so
// nothing moves.
void LineResizeCommand::redo()
{
    m_item->setLine(m_newLine);
    if (m_item->scene())
        m_item->scene()->update();
}
