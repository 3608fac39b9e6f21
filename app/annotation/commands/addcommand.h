// SPDX-License-Identifier: GPL-2.0-or-later
// Undoable creation of one annotation item.
#pragma once

#include "items/eitem.h"

#include <QFont>
#include <QPainterPath>
#include <QPixmap>
#include <QUndoCommand>

class QGraphicsScene;
class QMenu;

// What a new item is made of. point is the top-left of the drawn box (kinds 1, 2, 5,
// 6, 7), the line's start (3), the click (4) or the hole's top-left (8); size is the
// frame size (W, H) for 1, 2, 5, 6, the stored size values for 4, the body size for 7
// and the hole size for 8; endPoint is the line's end.
struct NewItemParams
{
    int kind = ItemKind::Rectangle;
    QPointF point;
    QSizeF size;
    QPointF endPoint;
    qreal handleSize = 14;
    ItemStyle style;
    QFont font;
    QString text;
    QPainterPath path;
    QPixmap pixmap;
    int strokeNumber = 0;
};

class AddCommand : public QUndoCommand
{
public:
    AddCommand(QGraphicsScene *scene, QMenu *itemMenu, const NewItemParams &params, QUndoCommand *parent = nullptr);
    ~AddCommand() override;

    void undo() override;
    void redo() override;

    EItem *item() const { return m_item; }

    // Stacking value of the most recent item; each new command adds 0.1.
    static qreal stackingCounter();
    static void resetStackingCounter();

private:
    QGraphicsScene *m_scene;
    EItem *m_item;
};

// Builds the item a command of this kind adds; nullptr for an unknown kind.
EItem *createAnnotationItem(QGraphicsScene *scene, QMenu *itemMenu, const NewItemParams &params, qreal z);
