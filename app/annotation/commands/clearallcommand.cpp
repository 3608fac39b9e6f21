// SPDX-License-Identifier: GPL-2.0-or-later
// Removal of every drawn item before the undo history is dropped; restarts stacking.
#include "clearallcommand.h"

#include "addcommand.h"

ClearAllCommand::ClearAllCommand(QGraphicsScene *scene, QUndoCommand *parent)
    : ItemRemovalCommand(scene, drawnItems(scene, false), parent)
{
    AddCommand::resetStackingCounter();
}
