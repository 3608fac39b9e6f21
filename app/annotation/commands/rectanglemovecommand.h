// SPDX-License-Identifier: GPL-2.0-or-later
// Undoable move of a rectangle or ellipse.
#pragma once

#include "itemmovecommand.h"
#include "items/eobject.h"

class RectangleMoveCommand : public ItemMoveCommand
{
public:
    RectangleMoveCommand(EObject *item, QPointF oldPos, QUndoCommand *parent = nullptr)
        : ItemMoveCommand(item, oldPos, parent)
    {
    }
};
