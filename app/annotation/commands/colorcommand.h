// SPDX-License-Identifier: GPL-2.0-or-later
// Undoable change of the colour of the selected drawn items.
#pragma once

#include "selectionstylecommand.h"

class ColorCommand : public SelectionStyleCommand<QColor>
{
public:
    ColorCommand(QGraphicsScene *scene, const QColor &color, QUndoCommand *parent = nullptr)
        : SelectionStyleCommand(
              scene, color, true, [](const EItem *item) { return item->color(); },
              [](EItem *item, const QColor &value) { item->setColor(value); }, parent)
    {
    }
};
