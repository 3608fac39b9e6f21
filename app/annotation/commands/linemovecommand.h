// SPDX-License-Identifier: GPL-2.0-or-later
// Undoable move of a line.
#pragma once

#include "itemmovecommand.h"
#include "items/elineobject.h"

class LineMoveCommand : public ItemMoveCommand
{
public:
    LineMoveCommand(ELineObject *item, QPointF oldPos, QUndoCommand *parent = nullptr)
        : ItemMoveCommand(item, oldPos, parent)
    {
    }
};
