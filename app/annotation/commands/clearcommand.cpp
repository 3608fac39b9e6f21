// SPDX-License-Identifier: GPL-2.0-or-later
// Undoable removal of every drawn item of the scene.
#include "clearcommand.h"

ClearCommand::ClearCommand(QGraphicsScene *scene, QUndoCommand *parent)
    : ItemRemovalCommand(scene, drawnItems(scene, false), parent)
{
}
