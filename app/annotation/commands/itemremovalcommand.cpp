// SPDX-License-Identifier: GPL-2.0-or-later
// Shared body of the commands that take drawn items out of the scene.
#include "itemremovalcommand.h"

#include "itemkeeper.h"
#include "items/itemtypes.h"

#include <QGraphicsItem>
#include <QGraphicsScene>

// Each item is held once per command, so it outlives every command that lists it.
ItemRemovalCommand::ItemRemovalCommand(QGraphicsScene *scene, QList<QGraphicsItem *> items, QUndoCommand *parent)
    : QUndoCommand(parent)
    , m_scene(scene)
    , m_items(std::move(items))
{
    for (QGraphicsItem *item : m_items)
        ItemKeeper::hold(item);
}

// Releasing deletes an item only when this is its last holder and no scene shows it, for example
// after redo removed it.
ItemRemovalCommand::~ItemRemovalCommand()
{
    for (QGraphicsItem *item : m_items)
        ItemKeeper::release(item);
}

QList<QGraphicsItem *> ItemRemovalCommand::drawnItems(QGraphicsScene *scene, bool selectedOnly)
{
    QList<QGraphicsItem *> found;
    // Without selectedOnly, items come in ascending stacking order.
    const QList<QGraphicsItem *> candidates = selectedOnly ? scene->selectedItems() : scene->items(Qt::AscendingOrder);
    for (QGraphicsItem *item : candidates) {
        // Child items and non-drawn types are left out, so only top-level drawn objects are
        // removed.
        if (!item->parentItem() && isDrawnObjectType(item->type()))
            found.append(item);
    }
    return found;
}

void ItemRemovalCommand::undo()
{
    for (QGraphicsItem *item : m_items) {
        // Undo re-adds only items that no scene shows.
        if (!item->scene())
            m_scene->addItem(item);
    }
    m_scene->update();
}

void ItemRemovalCommand::redo()
{
    for (QGraphicsItem *item : m_items) {
        // An item in another scene, or in none, is left alone. Clearing its selection first means
        // it comes back unselected on undo.
        if (item->scene() == m_scene) {
            item->setSelected(false);
            m_scene->removeItem(item);
        }
    }
    m_scene->update();
}
