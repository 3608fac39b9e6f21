// SPDX-License-Identifier: GPL-2.0-or-later
// The annotation scene: turns mouse input into new items, erasing and edits of items.
#pragma once

// The item classes travel in signals: Qt needs them complete wherever they are connected.
#include "items/efreehandobject.h"
#include "items/elaserobject.h"
#include "items/elineobject.h"
#include "items/emaskobject.h"
#include "items/eobject.h"
#include "items/espotobject.h"
#include "items/etextobject.h"

#include <QColor>
#include <QFont>
#include <QGraphicsScene>
#include <QPainterPath>
#include <QPointer>

class QMenu;
class QUndoCommand;
class QGraphicsTextItem;
class QGraphicsPathItem;
class StrokePreview;
class TxtInputDialog;

// Never changes the item population itself: new items leave as AddCommand through
// AddNewItem(), finished edits are reported with the state before them, and the
// owner of the undo stack pushes the matching command.
class DiagramScene : public QGraphicsScene
{
    Q_OBJECT

public:
    enum Tool { Pointer = 0, Rectangle = 1, Ellipse = 2, Line = 3, Laser = 4, Text = 5, FreeHand = 6, Eraser = 9 };

    explicit DiagramScene(QMenu *itemMenu, QObject *parent = nullptr);
    ~DiagramScene() override;

    QMenu *itemMenu() const { return m_itemMenu; }
    QMenu *sceneMenu() const { return m_sceneMenu; }
    TxtInputDialog *textDialog() const { return m_textDialog; }

    Tool tool() const { return m_tool; }
    int penWidth() const { return m_penWidth; }
    QColor penColor() const { return m_color; }
    qreal transparency() const { return m_transparency; }
    QFont font() const { return m_font; }
    int fontSize() const { return m_fontSize; }
    bool maskActive() const { return m_maskActive; }
    bool spotActive() const { return m_spotActive; }
    int strokeCount() const { return m_strokeCount; }
    bool isDrawing() const { return m_drawing; }
    bool isErasing() const { return m_erasing; }

    // The faint veil painted over everything keeps the overlay window taking clicks
    // where nothing is drawn; switch it off to render the drawing alone.
    void setForegroundVeil(bool on) { m_foregroundVeil = on; }
    bool foregroundVeil() const { return m_foregroundVeil; }

signals:
    void AddNewItem(QUndoCommand *command);
    void RectangleItemMoved(EObject *item, QPointF oldPos);
    void TextItemMoved(ETextObject *item, QPointF oldPos);
    void LaserItemMoved(ELaserObject *item, QPointF oldPos);
    void LineItemMoved(ELineObject *item, QPointF oldPos);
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
    void textInserted(QGraphicsTextItem *item);
    void textitemSelected(QGraphicsItem *item);
    void PasteItem();
    void SelectAllItem();
    void ClearAllItem();
    void AddPathList(QPainterPath path);
    void ShowTxtInputDialog();
    void EraseItem(QGraphicsItem *item);
    void MousePress();
    void MouseRelease();

public slots:
    void editorLostFocus(ETextObject *item);
    void UpdateAnnotationTool(int tool);
    void UpdatePenWidth(int width);
    void UpdatePenColor(QColor color);
    void UpdateTransparency(qreal transparency);
    void UpdateFontType(QFont font, int size);
    void UpdateMaskStatus(bool active);
    void UpdateSpotStatus(bool active);
    void UpdatePathListNum();
    void UpdateText(QString text);

protected:
    void mousePressEvent(QGraphicsSceneMouseEvent *event) override;
    void mouseMoveEvent(QGraphicsSceneMouseEvent *event) override;
    void mouseReleaseEvent(QGraphicsSceneMouseEvent *event) override;
    void mouseDoubleClickEvent(QGraphicsSceneMouseEvent *event) override;
    void contextMenuEvent(QGraphicsSceneContextMenuEvent *event) override;
    void drawForeground(QPainter *painter, const QRectF &rect) override;

private:
    static constexpr qreal HandleSize = 14; // of every item the scene creates
    static constexpr qreal MinimumDrag = 15; // a smaller drag creates nothing

    bool gateClosed() const;
    bool isStrokeTool() const;
    QPen previewPen() const;
    void startStroke(QPointF point);
    void extendStroke(QPointF point);
    void finishStroke(QPointF point);
    void startErasing(QPointF point);
    void eraseAt(QPointF point);
    void stopErasing();
    void pointerPress(QGraphicsSceneMouseEvent *event);
    void pointerRelease(QGraphicsSceneMouseEvent *event);
    void emitMoved();
    void emitChanged();
    void forgetPressed();
    void emitNewItem(QUndoCommand *command);

    QMenu *m_itemMenu = nullptr;
    QMenu *m_sceneMenu = nullptr;
    TxtInputDialog *m_textDialog = nullptr;

    Tool m_tool = Pointer;
    int m_penWidth = 8;
    QColor m_color = Qt::red;
    qreal m_transparency = 1.0;
    QFont m_font;
    int m_fontSize = 0;
    QString m_text;
    bool m_maskActive = false;
    bool m_spotActive = false;
    bool m_drawing = false;
    bool m_erasing = false;
    bool m_foregroundVeil = true;
    int m_strokeCount = 0;

    QPainterPath m_currentPath;
    QPainterPath m_finishedPath;
    QPointF m_pressPoint;
    QPointF m_originPoint;
    QPointF m_lastStrokePoint;
    StrokePreview *m_preview = nullptr;
    QGraphicsPathItem *m_eraser = nullptr;

    // Pointer interaction state, taken at press and compared at release.
    QGraphicsItem *m_movedItem = nullptr;
    QGraphicsItem *m_changedItem = nullptr;
    int m_interactionKind = 0;
    QPointF m_oldPos;
    QRectF m_oldRect;
    QPointF m_oldLineStart;
    QPointF m_oldLineEnd;
    qreal m_oldAngle = 0;
};
