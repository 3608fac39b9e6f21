// SPDX-License-Identifier: GPL-2.0-or-later
// Undoable resize of a text block.
#pragma once

#include "boxresizecommand.h"
#include "items/etextobject.h"

class TextResizeCommand : public BoxResizeCommand
{
public:
    TextResizeCommand(ETextObject *item, QPointF oldPos, QRectF oldRect, QUndoCommand *parent = nullptr)
        : BoxResizeCommand(item, oldPos, oldRect, parent)
    {
    }
};
