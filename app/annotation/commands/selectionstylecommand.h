// SPDX-License-Identifier: GPL-2.0-or-later
// Shared body of the commands that give the selected drawn items a new style value.
#pragma once

#include "items/eitem.h"

#include <QGraphicsScene>
#include <QList>
#include <QPair>
#include <QUndoCommand>

// Getter and Setter are plain function pointers, so only capture-less lambdas can be passed in, as
// ColorCommand does.
template<typename Value>
class SelectionStyleCommand : public QUndoCommand
{
public:
    using Getter = Value (*)(const EItem *);
    using Setter = void (*)(EItem *, const Value &);

    void undo() override
    {
        // Undo gives each item back its own old value. Redo gives all of them the one new value.
        for (const auto &entry : m_items)
            m_set(entry.first, entry.second);
        m_scene->update();
    }

    void redo() override
    {
        for (const auto &entry : m_items)
            m_set(entry.first, m_newValue);
        m_scene->update();
    }

    // Zero when no selected item qualified. undo and redo then change nothing but still update the
    // scene.
    int itemCount() const { return int(m_items.size()); }

protected:
    // The selection is read once, here, so later selection changes do not affect the command. Text
    // items are skipped unless includeText is set, and items that eitemCast cannot convert are
    // also skipped.
    SelectionStyleCommand(QGraphicsScene *scene, Value newValue, bool includeText, Getter get, Setter set,
                          QUndoCommand *parent)
        : QUndoCommand(parent)
        , m_scene(scene)
        , m_newValue(newValue)
        , m_set(set)
    {
        for (QGraphicsItem *item : scene->selectedItems()) {
            if (item->parentItem() || !isDrawnObjectType(item->type()))
                continue;
            if (!includeText && item->type() == ItemType::TextObject)
                continue;
            if (EItem *object = eitemCast(item))
                m_items.append({object, get(object)});
        }
    }

private:
    // The constructor calls scene->selectedItems(), so scene must not be null.
    QGraphicsScene *m_scene;
    Value m_newValue;
    Setter m_set;
    QList<QPair<EItem *, Value>> m_items;
};
