// SPDX-License-Identifier: GPL-2.0-or-later
// Shared body of the commands that take drawn items out of the scene.
#pragma once

#include <QList>
#include <QUndoCommand>

class QGraphicsItem;
class QGraphicsScene;

// Holds the removed items so that undo can put them back; they are freed with the
// command once no scene shows them.
class ItemRemovalCommand : public QUndoCommand
{
public:
    ~ItemRemovalCommand() override;

    void undo() override;
    void redo() override;

    const QList<QGraphicsItem *> &items() const { return m_items; }

    // The drawn objects of the scene (rectangles, ellipses, lines, laser dots, texts,
    // strokes), optionally only the selected ones.
    static QList<QGraphicsItem *> drawnItems(QGraphicsScene *scene, bool selectedOnly);

protected:
    ItemRemovalCommand(QGraphicsScene *scene, QList<QGraphicsItem *> items, QUndoCommand *parent);

private:
    QGraphicsScene *m_scene;
    QList<QGraphicsItem *> m_items;
};
