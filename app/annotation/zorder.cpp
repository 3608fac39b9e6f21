// SPDX-License-Identifier: GPL-2.0-or-later
// Stacking rules of the overlay's z-order actions, computed against colliding items.
#include "zorder.h"

#include <QGraphicsItem>
#include <QList>

namespace {

// Gap left between the item and the neighbour it is moved past; at 0.01 it stays small against the
// window of 1 that bringForward and sendBackward search.
constexpr qreal kStep = 0.01;

// Handles, property buttons and frames stack inside their parent; only other
// top-level items take part in the ordering.
QList<const QGraphicsItem *> neighbours(const QGraphicsItem *item)
{
    QList<const QGraphicsItem *> result;
    // IntersectsItemShape compares the exact shapes, so items whose bounding boxes overlap but
    // whose shapes do not are left out.
    for (const QGraphicsItem *other : item->collidingItems(Qt::IntersectsItemShape)) {
        if (!other->parentItem() && other != item && other->isVisible())
            result.append(other);
    }
    return result;
}

} // namespace

namespace ZOrder {

qreal bringToFront(const QGraphicsItem *item)
{
    qreal z = item->zValue();
    for (const QGraphicsItem *other : neighbours(item)) {
        // The running z only grows, so the result is the highest qualifying neighbour plus kStep
        // in any visiting order: item at 0 with neighbours 2 and 0.5 gives 2.01. A tie (>=) also
        // moves the item above.
        if (other->zValue() >= z)
            z = other->zValue() + kStep;
    }
    return z;
}

qreal sendToBack(const QGraphicsItem *item)
{
    qreal z = item->zValue();
    for (const QGraphicsItem *other : neighbours(item)) {
        // Mirror of bringToFront: the result is the lowest neighbour at or below the item minus
        // kStep, so item at 0 with neighbours -3 and 0 gives -3.01.
        if (other->zValue() <= z)
            z = other->zValue() - kStep;
    }
    return z;
}

qreal bringForward(const QGraphicsItem *item)
{
    const qreal z = item->zValue();
    qreal nearest = z;
    bool found = false;
    for (const QGraphicsItem *other : neighbours(item)) {
        const qreal gap = other->zValue() - z;
        // Only neighbours above by less than 1 count, and the lowest of them wins: z 1 with
        // neighbours 1.3, 1.6 and 2.5 gives 1.31. With only 2.5 nothing qualifies and z stays 1.
        if (gap > 0 && gap < 1 && (!found || other->zValue() < nearest)) {
            nearest = other->zValue();
            found = true;
        }
    }
    return found ? nearest + kStep : z;
}

qreal sendBackward(const QGraphicsItem *item)
{
    const qreal z = item->zValue();
    qreal nearest = z;
    bool found = false;
    for (const QGraphicsItem *other : neighbours(item)) {
        const qreal gap = z - other->zValue();
        // Highest neighbour below by less than 1: z 1 with neighbours 0.7, 0.4 and -1 gives 0.69.
        if (gap > 0 && gap < 1 && (!found || other->zValue() > nearest)) {
            nearest = other->zValue();
            found = true;
        }
    }
    return found ? nearest - kStep : z;
}

} // namespace ZOrder
