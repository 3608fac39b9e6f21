// SPDX-License-Identifier: GPL-2.0-or-later
// Lifetime of items that undo commands take out of the scene.
#include "itemkeeper.h"

#include <QGraphicsItem>
#include <QHash>

namespace {

QHash<const QGraphicsItem *, int> &holders()
{
    static QHash<const QGraphicsItem *, int> counts;
    return counts;
}

} // namespace

namespace ItemKeeper {

void hold(QGraphicsItem *item)
{
    if (item)
        ++holders()[item];
}

void release(QGraphicsItem *item)
{
    auto it = holders().find(item);
    if (it == holders().end())
        return;
    if (--it.value() > 0)
        return;
    holders().erase(it);
    if (!item->scene())
        delete item;
}

bool isHeld(const QGraphicsItem *item)
{
    return holders().contains(item);
}

} // namespace ItemKeeper
