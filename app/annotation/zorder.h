// SPDX-License-Identifier: GPL-2.0-or-later
// Stacking rules of the overlay's z-order actions, computed against colliding items.
#pragma once

#include <QtGlobal>

class QGraphicsItem;

// Each returns the z the item should get; only top-level items sharing shape area with
// it count, and the item keeps its z when nothing qualifies.
namespace ZOrder {

// Above every colliding item at or above it.
qreal bringToFront(const QGraphicsItem *item);
// Below every colliding item at or below it.
qreal sendToBack(const QGraphicsItem *item);
// Just above the nearest colliding item less than 1 above it.
qreal bringForward(const QGraphicsItem *item);
// Just below the nearest colliding item less than 1 below it.
qreal sendBackward(const QGraphicsItem *item);

} // namespace ZOrder
