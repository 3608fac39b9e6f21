// SPDX-License-Identifier: GPL-2.0-or-later
// The transparent drawing layer over the picture: owns the scene, the undo stack and the item menu.
#pragma once

#include "clipboardrecord.h"
#include "items/espotobject.h"

#include <QColor>
#include <QFont>
#include <QImage>
#include <QList>
#include <QMainWindow>
#include <QPainterPath>
#include <QRegion>

class DiagramScene;
class EFreeHandObject;
class ELaserObject;
class ELineObject;
class EMaskObject;
class EObject;
class ETextObject;
class QAction;
class QGraphicsItem;
class QGraphicsTextItem;
class QGraphicsView;
class QMenu;
class QToolButton;
class QUndoCommand;
class QUndoStack;

// The drawing layer's window: items report finished gestures through the move, resize and rotate
// slots, and each report becomes one command on m_undoStack. Bulk edits act only on the scene's
// drawn items, while the mask or spotlight sits in the scene outside the undo history, tracked by
// m_maskSpotItem and the two active flags.
class PaintForm : public QMainWindow
{
    Q_OBJECT

public:
    explicit PaintForm(QWidget *parent = nullptr);
    ~PaintForm() override;

    DiagramScene *scene() const { return m_scene; }
    QGraphicsView *view() const { return m_view; }
    QUndoStack *undoStack() const { return m_undoStack; }
    QMenu *itemMenu() const { return m_itemMenu; }
    QMenu *maskMenu() const { return m_maskMenu; }
    QMenu *spotMenu() const { return m_spotMenu; }
    // At most one of maskActive and spotActive is true: CreateMaskItem and CreateSpotLightItem
    // return early when either is set, and MaskCloseBtnClicked clears both.
    bool maskActive() const { return m_maskActive; }
    bool spotActive() const { return m_spotActive; }
    // Free-hand paths in the order they were added. A stroke record's strokeNumber indexes this
    // list, so PasteItem skips a stroke whose number lies outside it, and a pasted stroke takes
    // the next index before its path is appended.
    const QList<QPainterPath> &strokeList() const { return m_strokes; }
    // The mask or spotlight on show, or null.
    QGraphicsItem *maskSpotItem() const { return m_maskSpotItem; }

signals:
    void PenWidthChanged(int);
    void PenColorChanged(QColor);
    void AnnotationToolChanged(int);
    void TransparencyChanged(qreal);
    void FontTypeChanged(QFont, int);
    void textitemSelected(QGraphicsItem *);
    // Emitted with true when the mask or spotlight is created, and both with false when it is
    // closed.
    void UpdateMaskEnable(bool);
    void UpdateSpotEnable(bool);
    // Emitted after a pasted stroke's path has been appended to strokeList.
    void AddPathListNum();
    void UpdateMaskSpotStatus();
    // Emitted last by MaskCloseBtnClicked, after the item is gone and both flags are false.
    void CloseMaskItem();
    void SceneMousePress();
    void SceneMouseRelease();
    void SendSceneContent(QGraphicsScene *);

public slots:
    void DisplayForm();
    void ClosePaintForm();
    void PaintFormMove(int, int);
    void ResizePaintForm(qreal startX, qreal startY, qreal ratio_x, qreal ratio_y, int Width,
                         int Height);
    void UpdateOffset(int x, int y);
    // QUndoStack::push takes ownership of the command and runs its redo at once.
    void AddNewItem(QUndoCommand *command);

    // Each of these slots wraps the item and the values it is handed in the matching command and
    // pushes it, so one finished gesture is one undo step.
    void RectangleItemMoved(EObject *item, QPointF oldPos);
    void LineItemMoved(ELineObject *item, QPointF oldPos);
    void LaserItemMoved(ELaserObject *item, QPointF oldPos);
    void TextItemMoved(ETextObject *item, QPointF oldPos);
    void MaskItemMoved(EMaskObject *item, QPointF oldPos);
    void SpotItemMoved(ESpotObject *item, QPointF oldPos);
    void FreeHandItemMoved(EFreeHandObject *item, QPointF oldPos);
    void RectangleItemResized(EObject *item, QPointF oldPos, QRectF oldRect);
    void LineItemResized(ELineObject *item, QPointF oldStart, QPointF oldEnd);
    void TextItemResized(ETextObject *item, QPointF oldPos, QRectF oldRect);
    void FreeHandItemResized(EFreeHandObject *item, QPointF oldPos, QRectF oldRect);
    void RectangleItemRotated(EObject *item, QPointF centre, qreal oldAngle);
    void TextItemRotated(ETextObject *item, QPointF centre, qreal oldAngle);
    void FreeHandItemRotated(EFreeHandObject *item, QPointF centre, qreal oldAngle);

    void GetSceneContent(QImage &image);
    void ClearSelection();
    void CreateMaskItem();
    void CreateSpotLightItem();
    // Pushes the clear as a command, then empties the stack, which deletes every command including
    // that one; neither the clear nor earlier edits can be undone afterwards.
    void ClearItemAndStack();
    void SetPropertyBtnVisible(bool visible);
    void UpdatePathList(QPainterPath path);
    void ChangeCursorType(int tool);
    void EraseItem(QGraphicsItem *item);
    void CreateNewGraphicsScene();
    void itemMenuAboutToShow();
    void itemMenuAboutToHide();
    void UpdateActions();
    void deleteItem();
    // The four level slots change only the first selected item's z value.
    void bringToFront();
    void sendToBack();
    void bringToFrontForward();
    void sendToBackBackward();
    void UndoAction();
    void RedoAction();
    void ClearAllItem();
    void SelectAllItem();
    void CloneItem();
    void CopyItem();
    void PasteItem();
    void CutItem();
    void textInserted(QGraphicsTextItem *item);
    // Changes the mask or spotlight directly; nothing goes on the undo stack.
    void setMaskSpotItemTransparency(qreal transparency);
    void setSpotItemType(ESpotObject::ObjectType type);
    void setItemTransparency(qreal transparency);
    void setItemColor(QColor color);
    void setItemWidth(int width);
    void setItemFont(QFont font, int size);
    void sceneScaleChanged(const QString &scale);
    void SwitchToRectangle();
    void SwitchToEllipse();
    void MaskPropertyBtnClicked();
    void MaskCloseBtnClicked();
    // Buttons 1 to 7 choose levels 0 to 6 of the transparency table, from 1.0 down to 0.11.
    void Trans1ButtonClicked();
    void Trans2ButtonClicked();
    void Trans3ButtonClicked();
    void Trans4ButtonClicked();
    void Trans5ButtonClicked();
    void Trans6ButtonClicked();
    void Trans7ButtonClicked();

private:
    void createActions();
    void createMenus();
    void connectScene();
    void createView();
    void createButtons();
    // level must lie in 0 to 6, since it indexes the seven actions and the seven-entry table.
    void chooseTransparencyLevel(int level);
    // True when the scene, or with selectedOnly the selection, holds a drawn item; masks,
    // spotlights and handles do not count.
    bool hasDrawnItems(bool selectedOnly) const;
    // newZ computes the new z value from the item itself.
    void changeLevel(qreal (*newZ)(const QGraphicsItem *));
    void pasteRecord(const ClipboardRecord &record, QPointF offset);

    QUndoStack *m_undoStack = nullptr;
    DiagramScene *m_scene = nullptr;
    QGraphicsView *m_view = nullptr;
    QMenu *m_itemMenu = nullptr;
    QMenu *m_maskMenu = nullptr;
    QMenu *m_spotMenu = nullptr;
    QToolButton *m_propertyButton = nullptr;
    QToolButton *m_closeButton = nullptr;

    QAction *m_bringToFront = nullptr;
    QAction *m_sendToBack = nullptr;
    QAction *m_bringForward = nullptr;
    QAction *m_sendBackward = nullptr;
    QAction *m_delete = nullptr;
    QAction *m_undo = nullptr;
    QAction *m_redo = nullptr;
    QAction *m_duplicate = nullptr;
    QAction *m_cut = nullptr;
    QAction *m_copy = nullptr;
    QAction *m_paste = nullptr;
    QAction *m_selectAll = nullptr;
    QAction *m_clearAll = nullptr;
    QAction *m_rectangleHole = nullptr;
    QAction *m_ellipseHole = nullptr;
    // chooseTransparencyLevel keeps exactly one of these checked.
    QAction *m_transLevels[7] = {};

    qreal m_overlayWidth = 800;
    qreal m_overlayHeight = 600;
    qreal m_offsetX = 0;
    qreal m_offsetY = 0;
    qreal m_originX = 0;
    qreal m_originY = 0;
    QPoint m_menuAnchor;
    bool m_maskActive = false;
    bool m_spotActive = false;
    // Owned by the scene; MaskCloseBtnClicked removes and deletes it and resets this to null.
    QGraphicsItem *m_maskSpotItem = nullptr;
    // Told copied on each copy, then next and pasted for every pasted record, and finished once
    // per paste.
    PasteOffset m_pasteOffset;
    QList<QPainterPath> m_strokes;
    QImage m_sceneImage; // the last scene image, painted again when no caller holds it
    QRegion m_sceneDrawn; // where the last scene image may hold anything but transparency
};
