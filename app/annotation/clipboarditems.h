// SPDX-License-Identifier: GPL-2.0-or-later
// Turns annotation items into clipboard records and records back into new-item parameters.
#pragma once

#include "clipboardrecord.h"
#include "commands/addcommand.h"

class QGraphicsItem;

namespace ClipboardItems {

// The record of a drawn item; kind 0 (an empty record) for a mask, a spotlight or
// anything that is not an annotation object.
ClipboardRecord recordOf(const QGraphicsItem *item);

// Parameters of the copy of a rectangle, ellipse, line, laser dot or text record,
// moved by offset. Free-hand strokes need the stroke list and are built by the overlay.
NewItemParams paramsFor(const ClipboardRecord &record, QPointF offset);

} // namespace ClipboardItems
