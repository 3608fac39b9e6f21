// SPDX-License-Identifier: GPL-2.0-or-later
// Undoable drag of a line's end point.
#pragma once

#include <QLineF>
#include <QUndoCommand>

class ELineObject;

class LineResizeCommand : public QUndoCommand
{
public:
    LineResizeCommand(ELineObject *item, QPointF oldStart, QPointF oldEnd, QUndoCommand *parent = nullptr);

    void undo() override;
    void redo() override;

private:
    ELineObject *m_item;
    QLineF m_oldLine;
    QLineF m_newLine;
};
