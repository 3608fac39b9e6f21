// SPDX-License-Identifier: GPL-2.0-or-later
// Undoable change of the transparency of the selected drawn items.
#pragma once

#include "selectionstylecommand.h"

class TransparentCommand : public SelectionStyleCommand<qreal>
{
public:
    TransparentCommand(QGraphicsScene *scene, qreal transparency, QUndoCommand *parent = nullptr)
        : SelectionStyleCommand(
              scene, transparency, true, [](const EItem *item) { return item->transparency(); },
              [](EItem *item, const qreal &value) { item->setTransparency(value); }, parent)
    {
    }
};
