// SPDX-License-Identifier: GPL-2.0-or-later
// The overlay's edits of drawn items: each becomes one command on the undo stack.
#include "paintform.h"

#include "diagramscene.h"
#include "zorder.h"
#include "commands/clearallcommand.h"
#include "commands/clearcommand.h"
#include "commands/colorcommand.h"
#include "commands/deletecommand.h"
#include "commands/freemovecommand.h"
#include "commands/freeresizecommand.h"
#include "commands/freerotatecommand.h"
#include "commands/itemremovalcommand.h"
#include "commands/lasermovecommand.h"
#include "commands/linemovecommand.h"
#include "commands/lineresizecommand.h"
#include "commands/maskmovecommand.h"
#include "commands/rectanglelevelcommand.h"
#include "commands/rectanglemovecommand.h"
#include "commands/rectangleresizecommand.h"
#include "commands/rectanglerotatecommand.h"
#include "commands/spotmovecommand.h"
#include "commands/textfontcommand.h"
#include "commands/textmovecommand.h"
#include "commands/textresizecommand.h"
#include "commands/textrotatecommand.h"
#include "commands/transparentcommand.h"
#include "commands/widthcommand.h"
#include "items/etextobject.h"

#include <QUndoStack>

// QUndoStack::push takes ownership of the command and calls its redo before returning.
void PaintForm::AddNewItem(QUndoCommand *command) { m_undoStack->push(command); }

// Like the other move, resize and rotate slots below, this builds the command from the item and
// the value the caller passes as the old one, and pushes it.
void PaintForm::RectangleItemMoved(EObject *item, QPointF oldPos)
{
    m_undoStack->push(new RectangleMoveCommand(item, oldPos));
}
void PaintForm::LineItemMoved(ELineObject *item, QPointF oldPos)
{
    m_undoStack->push(new LineMoveCommand(item, oldPos));
}
void PaintForm::LaserItemMoved(ELaserObject *item, QPointF oldPos)
{
    m_undoStack->push(new LaserMoveCommand(item, oldPos));
}
void PaintForm::TextItemMoved(ETextObject *item, QPointF oldPos)
{
    m_undoStack->push(new TextMoveCommand(item, oldPos));
}
void PaintForm::MaskItemMoved(EMaskObject *item, QPointF oldPos)
{
    m_undoStack->push(new MaskMoveCommand(item, oldPos));
}
void PaintForm::SpotItemMoved(ESpotObject *item, QPointF oldPos)
{
    m_undoStack->push(new SpotMoveCommand(item, oldPos));
}
void PaintForm::FreeHandItemMoved(EFreeHandObject *item, QPointF oldPos)
{
    m_undoStack->push(new FreeMoveCommand(item, oldPos));
}
void PaintForm::RectangleItemResized(EObject *item, QPointF oldPos, QRectF oldRect)
{
    m_undoStack->push(new RectangleResizeCommand(item, oldPos, oldRect));
}
// A line is resized by its two end points, so the command gets both old points rather than a
// position and rectangle.
void PaintForm::LineItemResized(ELineObject *item, QPointF oldStart, QPointF oldEnd)
{
    m_undoStack->push(new LineResizeCommand(item, oldStart, oldEnd));
}
void PaintForm::TextItemResized(ETextObject *item, QPointF oldPos, QRectF oldRect)
{
    m_undoStack->push(new TextResizeCommand(item, oldPos, oldRect));
}
void PaintForm::FreeHandItemResized(EFreeHandObject *item, QPointF oldPos, QRectF oldRect)
{
    m_undoStack->push(new FreeResizeCommand(item, oldPos, oldRect));
}
// Rotations pass the centre of the turn together with the old angle.
void PaintForm::RectangleItemRotated(EObject *item, QPointF centre, qreal oldAngle)
{
    m_undoStack->push(new RectangleRotateCommand(item, centre, oldAngle));
}
void PaintForm::TextItemRotated(ETextObject *item, QPointF centre, qreal oldAngle)
{
    m_undoStack->push(new TextRotateCommand(item, centre, oldAngle));
}
void PaintForm::FreeHandItemRotated(EFreeHandObject *item, QPointF centre, qreal oldAngle)
{
    m_undoStack->push(new FreeRotateCommand(item, centre, oldAngle));
}

// With selectedOnly false the whole scene is searched; with true only the selection.
bool PaintForm::hasDrawnItems(bool selectedOnly) const
{
    // Masks, spotlights and handles are never part of a bulk edit; without a drawn item
    // the command would only add an empty undo step.
    return !ItemRemovalCommand::drawnItems(m_scene, selectedOnly).isEmpty();
}

void PaintForm::ClearItemAndStack()
{
    // With no drawn item nothing is pushed, but the stack is still emptied. The push comes first,
    // so clear() deletes this command too and the clear cannot be undone.
    if (hasDrawnItems(false))
        m_undoStack->push(new ClearAllCommand(m_scene));
    m_undoStack->clear();
}

void PaintForm::deleteItem()
{
    // Runs only when the selection holds a drawn item; selecting just a mask or a handle pushes
    // nothing.
    if (hasDrawnItems(true))
        m_undoStack->push(new DeleteCommand(m_scene));
}

void PaintForm::changeLevel(qreal (*newZ)(const QGraphicsItem *))
{
    const QList<QGraphicsItem *> selected = m_scene->selectedItems();
    if (selected.isEmpty())
        return;
    // Only the first selected item is restacked; other selected items keep their levels.
    QGraphicsItem *item = selected.first();
    const qreal oldZ = item->zValue();
    // The new level is applied here before the push, and the command is handed only the old one.
    RectangleLevelCommand::applyLevel(item, newZ(item));
    m_undoStack->push(new RectangleLevelCommand(item, oldZ));
}

// Each passes the ZOrder rule that computes the new z value from the item.
void PaintForm::bringToFront() { changeLevel(&ZOrder::bringToFront); }
void PaintForm::sendToBack() { changeLevel(&ZOrder::sendToBack); }
void PaintForm::bringToFrontForward() { changeLevel(&ZOrder::bringForward); }
void PaintForm::sendToBackBackward() { changeLevel(&ZOrder::sendBackward); }

// QUndoStack::undo and redo do nothing when there is no command in that direction.
void PaintForm::UndoAction() { m_undoStack->undo(); }
void PaintForm::RedoAction() { m_undoStack->redo(); }

void PaintForm::ClearAllItem()
{
    // Unlike ClearItemAndStack, the stack is kept, so this clear can be undone.
    if (hasDrawnItems(false))
        m_undoStack->push(new ClearCommand(m_scene));
}

void PaintForm::SelectAllItem()
{
    // Every item is asked to select, masks, spotlights and handles included; items that are not
    // selectable stay unselected.
    for (QGraphicsItem *item : m_scene->items())
        item->setSelected(true);
}

void PaintForm::textInserted(QGraphicsTextItem *) {}

void PaintForm::setItemTransparency(qreal transparency)
{
    // Transparency, colour and width act on the selection and are pushed only when it holds a
    // drawn item.
    if (hasDrawnItems(true))
        m_undoStack->push(new TransparentCommand(m_scene, transparency));
}

void PaintForm::setItemColor(QColor color)
{
    if (hasDrawnItems(true))
        m_undoStack->push(new ColorCommand(m_scene, color));
}

void PaintForm::setItemWidth(int width)
{
    if (hasDrawnItems(true))
        m_undoStack->push(new WidthCommand(m_scene, width));
}

void PaintForm::setItemFont(QFont font, int size)
{
    const QList<QGraphicsItem *> selected = m_scene->selectedItems();
    if (selected.isEmpty())
        return;
    // The font's point size comes from size, which the command also receives.
    font.setPointSize(size);
    // The selection frame or rotation handle of a text block stands for the block.
    QGraphicsItem *item = selected.first();
    // A selected frame or handle whose parent is a text block stands for that block: selecting a
    // text block's rotation handle changes the block's font.
    if (item->type() != ItemType::TextObject && item->parentItem()
        && item->parentItem()->type() == ItemType::TextObject)
        item = item->parentItem();
    // Any other selected item, such as a rectangle, leaves the font as it is and pushes nothing.
    if (auto *text = qgraphicsitem_cast<ETextObject *>(item))
        m_undoStack->push(new TextFontCommand(text, font, size));
}
