// SPDX-License-Identifier: GPL-2.0-or-later
// Undoable resize of a rectangle or ellipse.
#pragma once

#include "boxresizecommand.h"
#include "items/eobject.h"

class RectangleResizeCommand : public BoxResizeCommand
{
public:
    RectangleResizeCommand(EObject *item, QPointF oldPos, QRectF oldRect, QUndoCommand *parent = nullptr)
        : BoxResizeCommand(item, oldPos, oldRect, parent)
    {
    }
};
