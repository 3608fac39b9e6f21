// SPDX-License-Identifier: GPL-2.0-or-later
// Shared body of the move commands: the item's position before and after a drag.
#pragma once

#include <QGraphicsItem>
#include <QUndoCommand>

// Built after the drag; redo() sets the position the item already has.
class ItemMoveCommand : public QUndoCommand
{
public:
    ItemMoveCommand(QGraphicsItem *item, QPointF oldPos, QUndoCommand *parent = nullptr);

    void undo() override;
    void redo() override;

    QGraphicsItem *item() const { return m_item; }
    QPointF oldPos() const { return m_oldPos; }
    QPointF newPos() const { return m_newPos; }

private:
    QGraphicsItem *m_item;
    QPointF m_oldPos;
    QPointF m_newPos;
};
