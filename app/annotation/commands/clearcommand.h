// SPDX-License-Identifier: GPL-2.0-or-later
// Undoable removal of every drawn item of the scene.
#pragma once

#include "itemremovalcommand.h"

class ClearCommand : public ItemRemovalCommand
{
public:
    explicit ClearCommand(QGraphicsScene *scene, QUndoCommand *parent = nullptr);
};
