// SPDX-License-Identifier: GPL-2.0-or-later
// Undoable rotation of a text block.
#pragma once

#include "boxrotatecommand.h"
#include "items/etextobject.h"

class TextRotateCommand : public BoxRotateCommand
{
public:
    TextRotateCommand(ETextObject *item, QPointF centre, qreal oldAngle, QUndoCommand *parent = nullptr)
        : BoxRotateCommand(item, centre, oldAngle, parent)
    {
    }
};
