// SPDX-License-Identifier: GPL-2.0-or-later
// Undoable removal of the selected drawn items.
#pragma once

#include "itemremovalcommand.h"

class DeleteCommand : public ItemRemovalCommand
{
public:
    explicit DeleteCommand(QGraphicsScene *scene, QUndoCommand *parent = nullptr);
};
