// SPDX-License-Identifier: GPL-2.0-or-later
// Undoable change of an item's stacking value (bring to front, send back and the steps).
#pragma once

#include <QUndoCommand>

class QGraphicsItem;

// Built after the item and its children got the new value.
class RectangleLevelCommand : public QUndoCommand
{
public:
    RectangleLevelCommand(QGraphicsItem *item, qreal oldZ, QUndoCommand *parent = nullptr);

    void undo() override;
    void redo() override;

    // Gives the item and all its children the stacking value z.
    static void applyLevel(QGraphicsItem *item, qreal z);

private:
    QGraphicsItem *m_item;
    qreal m_oldZ;
    qreal m_newZ;
};
