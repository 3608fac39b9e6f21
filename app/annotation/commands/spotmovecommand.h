// SPDX-License-Identifier: GPL-2.0-or-later
// Undoable move of the spotlight.
#pragma once

#include "itemmovecommand.h"
#include "items/espotobject.h"

class SpotMoveCommand : public ItemMoveCommand
{
public:
    SpotMoveCommand(ESpotObject *item, QPointF oldPos, QUndoCommand *parent = nullptr)
        : ItemMoveCommand(item, oldPos, parent)
    {
    }
};
