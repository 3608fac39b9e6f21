// SPDX-License-Identifier: GPL-2.0-or-later
// Undoable move of a laser dot.
#pragma once

#include "itemmovecommand.h"
#include "items/elaserobject.h"

class LaserMoveCommand : public ItemMoveCommand
{
public:
    LaserMoveCommand(ELaserObject *item, QPointF oldPos, QUndoCommand *parent = nullptr)
        : ItemMoveCommand(item, oldPos, parent)
    {
    }
};
