// SPDX-License-Identifier: GPL-2.0-or-later
// Undoable resize of a free-hand stroke.
#pragma once

#include "boxresizecommand.h"
#include "items/efreehandobject.h"

class FreeResizeCommand : public BoxResizeCommand
{
public:
    FreeResizeCommand(EFreeHandObject *item, QPointF oldPos, QRectF oldRect, QUndoCommand *parent = nullptr)
        : BoxResizeCommand(item, oldPos, oldRect, parent)
    {
    }
};
