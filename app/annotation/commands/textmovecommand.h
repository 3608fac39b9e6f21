// SPDX-License-Identifier: GPL-2.0-or-later
// Undoable move of a text block.
#pragma once

#include "itemmovecommand.h"
#include "items/etextobject.h"

class TextMoveCommand : public ItemMoveCommand
{
public:
    TextMoveCommand(ETextObject *item, QPointF oldPos, QUndoCommand *parent = nullptr)
        : ItemMoveCommand(item, oldPos, parent)
    {
    }
};
