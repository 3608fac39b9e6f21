// SPDX-License-Identifier: GPL-2.0-or-later
// Shared body of the rotate commands of box-shaped items.
#pragma once

#include <QPointF>
#include <QUndoCommand>

class EBoxItem;

// Built after the rotation handle was dragged: the first redo() does nothing.
class BoxRotateCommand : public QUndoCommand
{
public:
    // centre is the rotation centre in item coordinates.
    BoxRotateCommand(EBoxItem *item, QPointF centre, qreal oldAngle, QUndoCommand *parent = nullptr);

    void undo() override;
    void redo() override;

private:
    EBoxItem *m_item;
    QPointF m_centre;
    qreal m_oldAngle;
    qreal m_newAngle;
    bool m_firstRedo = true;
};
