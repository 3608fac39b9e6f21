// SPDX-License-Identifier: GPL-2.0-or-later
// Undoable rotation of a rectangle or ellipse.
#pragma once

#include "boxrotatecommand.h"
#include "items/eobject.h"

class RectangleRotateCommand : public BoxRotateCommand
{
public:
    RectangleRotateCommand(EObject *item, QPointF centre, qreal oldAngle, QUndoCommand *parent = nullptr)
        : BoxRotateCommand(item, centre, oldAngle, parent)
    {
    }
};
