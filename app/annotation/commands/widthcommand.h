// SPDX-License-Identifier: GPL-2.0-or-later
// Undoable change of the pen width of the selected drawn items other than texts.
#pragma once

#include "selectionstylecommand.h"

// A laser dot's diameter follows its pen width, so it grows or shrinks as well.
class WidthCommand : public SelectionStyleCommand<qreal>
{
public:
    WidthCommand(QGraphicsScene *scene, int width, QUndoCommand *parent = nullptr)
        : SelectionStyleCommand(
              scene, qreal(width), false, [](const EItem *item) { return item->penWidth(); },
              [](EItem *item, const qreal &value) { item->setPenWidth(value); }, parent)
    {
    }
};
