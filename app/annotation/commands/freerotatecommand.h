// SPDX-License-Identifier: GPL-2.0-or-later
// Undoable rotation of a free-hand stroke.
#pragma once

#include "boxrotatecommand.h"
#include "items/efreehandobject.h"

class FreeRotateCommand : public BoxRotateCommand
{
public:
    FreeRotateCommand(EFreeHandObject *item, QPointF centre, qreal oldAngle, QUndoCommand *parent = nullptr)
        : BoxRotateCommand(item, centre, oldAngle, parent)
    {
    }
};
