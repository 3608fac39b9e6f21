// SPDX-License-Identifier: GPL-2.0-or-later
// Undoable move of a free-hand stroke.
#pragma once

#include "itemmovecommand.h"
#include "items/efreehandobject.h"

class FreeMoveCommand : public ItemMoveCommand
{
public:
    FreeMoveCommand(EFreeHandObject *item, QPointF oldPos, QUndoCommand *parent = nullptr)
        : ItemMoveCommand(item, oldPos, parent)
    {
    }
};
