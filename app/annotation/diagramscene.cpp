// SPDX-License-Identifier: GPL-2.0-or-later
// The annotation scene: its settings, the gate and the routing of mouse input by tool.
#include "diagramscene.h"

#include "annotationimages.h"
#include "commands/addcommand.h"
#include "commands/itemkeeper.h"
#include "txtinputdialog.h"

#include <QAction>
#include <QGraphicsSceneContextMenuEvent>
#include <QGraphicsSceneMouseEvent>
#include <QMenu>
#include <QMetaMethod>
#include <QPainter>

namespace {

// Adds an action with the picture as its icon and returns it; an empty key sequence, as for Clear
// All, leaves it without a shortcut.
QAction *menuAction(QMenu *menu, const QString &text, const QString &picture, const QKeySequence &shortcut)
{
    QAction *action = menu->addAction(QIcon(annotationPixmap(picture)), text);
    if (!shortcut.isEmpty())
        action->setShortcut(shortcut);
    return action;
}

} // namespace

DiagramScene::DiagramScene(QMenu *itemMenu, QObject *parent)
    : QGraphicsScene(parent)
    , m_itemMenu(itemMenu)
    , m_sceneMenu(new QMenu)
{
    // The dialog starts with the scene's default colour and font and has no parent, so the
    // destructor deletes it; UpdatePenColor and UpdateFontType keep it in step later.
    m_textDialog = new TxtInputDialog(m_color, QString(), m_font);
    m_fontSize = m_font.pointSize();
    QAction *paste = menuAction(m_sceneMenu, tr("Paste"), QStringLiteral("PreviewWnd/Paste_up.png"),
                                QKeySequence(QStringLiteral("Ctrl+V")));
    m_sceneMenu->addSeparator();
    QAction *selectAll = menuAction(m_sceneMenu, tr("Select All"), QStringLiteral("PreviewWnd/SelectAll_up.bmp"),
                                    QKeySequence(QStringLiteral("Ctrl+A")));
    QAction *clearAll = menuAction(m_sceneMenu, tr("Clear All"), QStringLiteral("PreviewWnd/ClearAll_up.bmp"), {});
    // The three actions only re-emit the scene's own signals, so pasting, selecting all and
    // clearing are done by whoever listens to them.
    connect(paste, &QAction::triggered, this, &DiagramScene::PasteItem);
    connect(selectAll, &QAction::triggered, this, &DiagramScene::SelectAllItem);
    connect(clearAll, &QAction::triggered, this, &DiagramScene::ClearAllItem);

    // Text entry is a round trip: a Text press emits ShowTxtInputDialog, and the dialog's
    // UpdateText comes back to build the item at the stored press point.
    connect(this, &DiagramScene::ShowTxtInputDialog, m_textDialog, &TxtInputDialog::ShowTxtInputDialog);
    connect(m_textDialog, &TxtInputDialog::UpdateText, this, &DiagramScene::UpdateText);
}

DiagramScene::~DiagramScene()
{
    // Items that undo commands hold are theirs to free; take them out so that the
    // scene does not delete them as well.
    const QList<QGraphicsItem *> all = items();
    for (QGraphicsItem *item : all) {
        if (!item->parentItem() && ItemKeeper::isHeld(item))
            removeItem(item);
    }
    delete m_textDialog;
    delete m_sceneMenu;
}

void DiagramScene::editorLostFocus(ETextObject *)
{
}

void DiagramScene::UpdateAnnotationTool(int tool)
{
    // Switching tools drops the selection, so no item stays selected under the new tool.
    clearSelection();
    m_tool = Tool(tool);
}

void DiagramScene::UpdatePenWidth(int width)
{
    m_penWidth = width;
}

void DiagramScene::UpdatePenColor(QColor color)
{
    m_color = color;
    m_textDialog->setColor(color);
}

void DiagramScene::UpdateTransparency(qreal transparency)
{
    m_transparency = transparency;
}

void DiagramScene::UpdateFontType(QFont font, int size)
{
    // A size of zero or less keeps the font's own point size, yet fontSize() then reports the
    // given value, not the font's.
    if (size > 0)
        font.setPointSize(size);
    m_font = font;
    m_fontSize = size;
    m_textDialog->setFont(m_font);
}

void DiagramScene::UpdateMaskStatus(bool active)
{
    m_maskActive = active;
}

void DiagramScene::UpdateSpotStatus(bool active)
{
    m_spotActive = active;
}

void DiagramScene::UpdatePathListNum()
{
    // The count becomes the strokeNumber of the next free-hand item; finishStroke also raises it
    // after each free-hand item it emits.
    ++m_strokeCount;
}

void DiagramScene::UpdateText(QString text)
{
    if (text.isEmpty())
        return;
    m_text = text;
    NewItemParams params;
    params.kind = ItemKind::Text;
    params.point = m_pressPoint;
    // Both extents carry the margins that EBoxItem::bodyRect takes back off, one handle across and
    // three down, so with HandleSize 14 this is 114 by 92 and the text body is 100 by 50.
    params.size = QSizeF(HandleSize + 100, 3 * HandleSize + 50);
    params.handleSize = HandleSize;
    params.style = {qreal(m_penWidth), m_transparency, m_color, 0};
    params.font = m_font;
    params.text = m_text;
    emitNewItem(new AddCommand(this, m_itemMenu, params));
}

void DiagramScene::emitNewItem(QUndoCommand *command)
{
    // Without a listener nobody would own the command.
    if (!isSignalConnected(QMetaMethod::fromSignal(&DiagramScene::AddNewItem))) {
        delete command;
        return;
    }
    emit AddNewItem(command);
}

bool DiagramScene::gateClosed() const
{
    // Mask or spotlight mode blocks every tool except the pointer.
    return (m_maskActive || m_spotActive) && m_tool != Pointer;
}

bool DiagramScene::isStrokeTool() const
{
    // The four tools that drag a preview and end in finishStroke; laser, text and eraser are
    // handled apart.
    return m_tool == Rectangle || m_tool == Ellipse || m_tool == Line || m_tool == FreeHand;
}

QPen DiagramScene::previewPen() const
{
    QColor color = m_color;
    // Transparency works as opacity: 1.0 gives alpha 255, fully opaque, and 0.5 gives int(127.5) =
    // 127.
    color.setAlpha(int(m_transparency * 255));
    return QPen(QBrush(color), m_penWidth, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin);
}

void DiagramScene::mousePressEvent(QGraphicsSceneMouseEvent *event)
{
    if (gateClosed())
        return;
    // The pointer takes every button; the tools below react to the left button only.
    if (m_tool == Pointer) {
        pointerPress(event);
        return;
    }
    if (event->button() != Qt::LeftButton)
        return;
    const QPointF point = event->scenePos();
    if (isStrokeTool()) {
        startStroke(point);
    } else if (m_tool == Laser) {
        // A laser dot is added at once at the press point, without a drag, one handle wide and
        // three high, 14 by 42.
        NewItemParams params;
        params.kind = ItemKind::Laser;
        params.point = point;
        params.size = QSizeF(HandleSize, 3 * HandleSize);
        params.handleSize = HandleSize;
        params.style = {qreal(m_penWidth), m_transparency, m_color, 0};
        emitNewItem(new AddCommand(this, m_itemMenu, params));
    } else if (m_tool == Text) {
        // The text item is made later, at this point, once the dialog returns text; clearing the
        // dialog first hides the previous entry.
        m_pressPoint = point;
        m_textDialog->setText(QString());
        emit ShowTxtInputDialog();
    } else if (m_tool == Eraser) {
        startErasing(point);
    }
}

void DiagramScene::mouseMoveEvent(QGraphicsSceneMouseEvent *event)
{
    // A stroke or erase begun before the mask or spotlight came up is still finished.
    if (gateClosed() && !m_drawing && !m_erasing)
        return;
    // A drag in progress gets the move whatever the current tool is; only the pointer hands moves
    // on to the items.
    if (m_drawing)
        extendStroke(event->scenePos());
    else if (m_erasing)
        eraseAt(event->scenePos());
    else if (m_tool == Pointer)
        QGraphicsScene::mouseMoveEvent(event);
}

void DiagramScene::mouseReleaseEvent(QGraphicsSceneMouseEvent *event)
{
    if (gateClosed() && !m_drawing && !m_erasing)
        return;
    if (m_drawing)
        finishStroke(event->scenePos());
    else if (m_erasing)
        stopErasing();
    else if (m_tool == Pointer)
        pointerRelease(event);
}

void DiagramScene::mouseDoubleClickEvent(QGraphicsSceneMouseEvent *event)
{
    // Only the pointer edits items; a drawing tool takes the second click as a new press.
    if (m_tool == Pointer) {
        QGraphicsScene::mouseDoubleClickEvent(event);
        return;
    }
    // The second click of a quick double click arrives here rather than as a press, so forwarding
    // it keeps that click from being lost.
    mousePressEvent(event);
}

void DiagramScene::contextMenuEvent(QGraphicsSceneContextMenuEvent *event)
{
    // Over an item the base class hands the menu to that item; over empty space the scene menu
    // pops up with nothing selected.
    if (itemAt(event->scenePos(), QTransform())) {
        QGraphicsScene::contextMenuEvent(event);
        return;
    }
    clearSelection();
    m_sceneMenu->popup(event->screenPos());
}

void DiagramScene::drawForeground(QPainter *painter, const QRectF &rect)
{
    // Alpha 10 out of 255 keeps the veil nearly invisible while it still covers the exposed area.
    if (m_foregroundVeil)
        painter->fillRect(rect, QColor(200, 200, 200, 10));
}
