// SPDX-License-Identifier: GPL-2.0-or-later
// Shared body of the resize commands of box-shaped items.
#pragma once

#include <QRectF>
#include <QUndoCommand>

class EBoxItem;

// Built after the handle drag: the first redo() leaves the position alone.
class BoxResizeCommand : public QUndoCommand
{
public:
    BoxResizeCommand(EBoxItem *item, QPointF oldPos, QRectF oldRect, QUndoCommand *parent = nullptr);

    void undo() override;
    void redo() override;

private:
    EBoxItem *m_item;
    QPointF m_oldPos;
    QRectF m_oldRect;
    QPointF m_newPos;
    QSizeF m_newSize;
    bool m_firstRedo = true;
};
