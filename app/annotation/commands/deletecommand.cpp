// SPDX-License-Identifier: GPL-2.0-or-later
// Undoable removal of the selected drawn items.
#include "deletecommand.h"

DeleteCommand::DeleteCommand(QGraphicsScene *scene, QUndoCommand *parent)
    : ItemRemovalCommand(scene, drawnItems(scene, true), parent)
{
}
