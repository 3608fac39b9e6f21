// SPDX-License-Identifier: GPL-2.0-or-later
// Removal of every drawn item before the undo history is dropped; restarts stacking.
#pragma once

#include "itemremovalcommand.h"

class ClearAllCommand : public ItemRemovalCommand
{
public:
    explicit ClearAllCommand(QGraphicsScene *scene, QUndoCommand *parent = nullptr);
};
