// SPDX-License-Identifier: GPL-2.0-or-later
// Lifetime of items that undo commands take out of the scene.
#pragma once

class QGraphicsItem;

// Commands that can take an item out of the scene hold it here. The item is deleted
// when its last holder lets go while no scene shows it; an item a scene shows is
// never deleted here.
namespace ItemKeeper {
void hold(QGraphicsItem *item);
void release(QGraphicsItem *item);
bool isHeld(const QGraphicsItem *item);
} // namespace ItemKeeper
