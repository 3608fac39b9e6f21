// SPDX-License-Identifier: GPL-2.0-or-later
// Undoable move of the mask.
#pragma once

#include "itemmovecommand.h"
#include "items/emaskobject.h"

class MaskMoveCommand : public ItemMoveCommand
{
public:
    MaskMoveCommand(EMaskObject *item, QPointF oldPos, QUndoCommand *parent = nullptr)
        : ItemMoveCommand(item, oldPos, parent)
    {
    }
};
