// SPDX-License-Identifier: GPL-2.0-or-later
// The annotation scene: turns mouse input into new items, erasing and edits of items.
#include "diagramscene.h"

#include "annotationimages.h"
#include "commands/addcommand.h"
#include "commands/itemkeeper.h"
#include "items/efreehandobject.h"
#include "items/elaserobject.h"
#include "items/elineobject.h"
#include "items/emaskobject.h"
#include "items/eobject.h"
#include "items/espotobject.h"
#include "items/etextobject.h"
#include "items/handles.h"
#include "strokepreview.h"
#include "txtinputdialog.h"

#include <QAction>
#include <QGraphicsPathItem>
#include <QGraphicsSceneMouseEvent>
#include <QMenu>
#include <QMetaMethod>
#include <QPainter>
#include <QSet>

namespace {

constexpr qreal HandleSize = 14;
constexpr qreal MinimumDrag = 15;

// Interaction kinds of a pointer press, from the type of the item hit.
enum Interaction {
    NoInteraction = 0,
    ObjectMove = 100,     // + object type offset, 101 to 107
    FrameMove = 200,      // + parent object type offset, 201 to 207
    PropertyButton = 208,
};

// Handles map to 1 to 7 in the order of their type numbers.
constexpr int handleKind(int handleType)
{
    return handleType - int(QGraphicsItem::UserType);
}

int interactionOf(const QGraphicsItem *item)
{
    if (!item)
        return NoInteraction;
    const int type = item->type();
    if (isHandleType(type))
        return handleKind(type);
    if (type == ItemType::Property)
        return PropertyButton;
    if (type >= ItemType::Object && type <= ItemType::FreeHandObject)
        return ObjectMove + (type - ItemType::Object + 1);
    if (type == QGraphicsRectItem::Type && item->parentItem()) {
        const int parentType = item->parentItem()->type();
        if (parentType == ItemType::Object || parentType == ItemType::TextObject || parentType == ItemType::MaskObject
            || parentType == ItemType::SpotObject || parentType == ItemType::FreeHandObject)
            return FrameMove + (parentType - ItemType::Object + 1);
    }
    return NoInteraction;
}

bool samePosition(QPointF a, QPointF b)
{
    return qAbs(a.x() - b.x()) <= 1e-12 && qAbs(a.y() - b.y()) <= 1e-12;
}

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
    m_textDialog = new TxtInputDialog(m_color, QString(), m_font);
    m_fontSize = m_font.pointSize();
    QAction *paste = menuAction(m_sceneMenu, tr("Paste"), QStringLiteral("PreviewWnd/Paste_up.png"),
                                QKeySequence(QStringLiteral("Ctrl+V")));
    m_sceneMenu->addSeparator();
    QAction *selectAll = menuAction(m_sceneMenu, tr("Select All"), QStringLiteral("PreviewWnd/SelectAll_up.bmp"),
                                    QKeySequence(QStringLiteral("Ctrl+A")));
    QAction *clearAll = menuAction(m_sceneMenu, tr("Clear All"), QStringLiteral("PreviewWnd/ClearAll_up.bmp"), {});
    connect(paste, &QAction::triggered, this, &DiagramScene::PasteItem);
    connect(selectAll, &QAction::triggered, this, &DiagramScene::SelectAllItem);
    connect(clearAll, &QAction::triggered, this, &DiagramScene::ClearAllItem);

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
    clearSelection();
    m_tool = tool;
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
    return (m_maskActive || m_spotActive) && m_tool != Pointer;
}

bool DiagramScene::isStrokeTool() const
{
    return m_tool == Rectangle || m_tool == Ellipse || m_tool == Line || m_tool == FreeHand;
}

QPen DiagramScene::previewPen() const
{
    QColor color = m_color;
    color.setAlpha(int(m_transparency * 255));
    return QPen(QBrush(color), m_penWidth, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin);
}

void DiagramScene::mousePressEvent(QGraphicsSceneMouseEvent *event)
{
    if (gateClosed())
        return;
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
        NewItemParams params;
        params.kind = ItemKind::Laser;
        params.point = point;
        params.size = QSizeF(HandleSize, 3 * HandleSize);
        params.handleSize = HandleSize;
        params.style = {qreal(m_penWidth), m_transparency, m_color, 0};
        emitNewItem(new AddCommand(this, m_itemMenu, params));
    } else if (m_tool == Text) {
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
    mousePressEvent(event);
}

void DiagramScene::startStroke(QPointF point)
{
    emit MousePress();
    m_drawing = true;
    m_pressPoint = point;
    m_currentPath = QPainterPath();
    m_currentPath.moveTo(point);
    m_lastStrokePoint = point;
    m_preview = new StrokePreview(previewPen(), sceneRect());
    m_preview->setZValue(200);
    addItem(m_preview);
}

void DiagramScene::extendStroke(QPointF point)
{
    if (m_tool == FreeHand) {
        m_currentPath.lineTo(point);
        m_preview->appendSegment(m_lastStrokePoint, point);
        m_lastStrokePoint = point;
        return;
    }
    QPainterPath path(m_pressPoint);
    const QRectF box = QRectF(m_pressPoint, point).normalized();
    if (m_tool == Rectangle)
        path.addRect(box);
    else if (m_tool == Ellipse)
        path.addEllipse(box);
    else
        path.lineTo(point);
    m_currentPath = path;
    m_preview->setShapePath(m_currentPath);
}

void DiagramScene::finishStroke(QPointF point)
{
    emit MouseRelease();
    m_drawing = false;

    // The stroke as a transparent picture, kept with a free-hand item.
    const QRectF bounds = m_currentPath.controlPointRect();
    const QSize pictureSize(qMax(1, int(bounds.width()) + m_penWidth), qMax(1, int(bounds.height()) + m_penWidth / 2));
    QImage picture(pictureSize, QImage::Format_ARGB32);
    picture.fill(Qt::transparent);
    {
        QPainter painter(&picture);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(previewPen());
        painter.translate(-bounds.topLeft() + QPointF(m_penWidth / 2, m_penWidth / 2));
        painter.drawPath(m_currentPath);
    }

    m_finishedPath = m_currentPath;
    m_currentPath = QPainterPath();
    removeItem(m_preview);
    delete m_preview;
    m_preview = nullptr;

    qreal width, height;
    if (m_tool == FreeHand) {
        const QRectF box = m_finishedPath.controlPointRect();
        width = box.width();
        height = box.height();
        m_originPoint = box.topLeft();
    } else {
        width = qAbs(point.x() - m_pressPoint.x());
        height = qAbs(point.y() - m_pressPoint.y());
        m_originPoint = QPointF(qMin(point.x(), m_pressPoint.x()), qMin(point.y(), m_pressPoint.y()));
    }
    if (width < MinimumDrag && height < MinimumDrag)
        return;

    NewItemParams params;
    params.kind = m_tool == Rectangle ? ItemKind::Rectangle
                : m_tool == Ellipse   ? ItemKind::Ellipse
                : m_tool == Line      ? ItemKind::Line
                                      : ItemKind::FreeHand;
    params.handleSize = HandleSize;
    params.style = {qreal(m_penWidth), m_transparency, m_color, 0};
    params.font = m_font;
    params.text = m_text;
    if (params.kind == ItemKind::Line) {
        params.point = m_pressPoint;
        params.endPoint = point;
    } else {
        params.point = m_originPoint;
        params.size = QSizeF(width + HandleSize, height + 3 * HandleSize);
    }
    if (params.kind == ItemKind::FreeHand) {
        params.path = m_finishedPath;
        params.pixmap = QPixmap::fromImage(picture);
        params.strokeNumber = m_strokeCount;
    }
    emitNewItem(new AddCommand(this, m_itemMenu, params));
    if (params.kind == ItemKind::FreeHand) {
        emit AddPathList(m_finishedPath);
        ++m_strokeCount;
    }
}

void DiagramScene::startErasing(QPointF point)
{
    m_erasing = true;
    m_pressPoint = point;
    m_eraser = new QGraphicsPathItem;
    m_eraser->setPen(QPen(m_color, 4));
    addItem(m_eraser);
    eraseAt(point);
}

void DiagramScene::eraseAt(QPointF point)
{
    const qreal half = m_penWidth + 6;
    QPainterPath square;
    square.addRect(point.x() - half, point.y() - half, 2 * half, 2 * half);
    m_eraser->setPath(square);

    // Each touched object once, whichever of its parts was touched.
    QList<QGraphicsItem *> touched;
    QSet<QGraphicsItem *> seen;
    for (QGraphicsItem *item : items(square, Qt::IntersectsItemShape)) {
        QGraphicsItem *top = item->topLevelItem();
        if (top == m_eraser || top == m_preview || seen.contains(top))
            continue;
        seen.insert(top);
        touched.append(top);
    }
    for (QGraphicsItem *item : touched) {
        // An earlier erase of this move may already have taken it out.
        if (item->scene() == this)
            emit EraseItem(item);
    }
}

void DiagramScene::stopErasing()
{
    removeItem(m_eraser);
    delete m_eraser;
    m_eraser = nullptr;
    m_erasing = false;
}

void DiagramScene::pointerPress(QGraphicsSceneMouseEvent *event)
{
    forgetPressed();
    QGraphicsItem *hit = itemAt(event->scenePos(), QTransform());
    const int kind = interactionOf(hit);
    if (kind == NoInteraction) {
        clearSelection();
        return;
    }
    m_interactionKind = kind;
    if (kind > 99) {
        QGraphicsItem *moved = kind < FrameMove + 1 ? hit : hit->parentItem();
        if (kind == PropertyButton) {
            m_interactionKind = NoInteraction;
            if (m_itemMenu)
                m_itemMenu->popup(event->screenPos());
            return;
        }
        if (event->button() == Qt::LeftButton) {
            m_movedItem = moved;
            m_oldPos = moved->pos();
        }
        clearSelection();
    } else {
        // A handle: the object it belongs to stays selected while it is reshaped.
        QGraphicsItem *changed = hit->parentItem();
        m_changedItem = changed;
        m_oldPos = changed->pos();
        m_oldRect = changed->boundingRect();
        if (auto *object = dynamic_cast<EItem *>(changed))
            m_oldAngle = object->angle();
        if (changed->type() == ItemType::LineObject) {
            const QLineF line = static_cast<ELineObject *>(changed)->line();
            m_oldLineStart = line.p1();
            m_oldLineEnd = line.p2();
        }
        for (QGraphicsItem *item : selectedItems()) {
            if (item != changed)
                item->setSelected(false);
        }
        changed->setSelected(true);
    }
    QGraphicsScene::mousePressEvent(event);
}

void DiagramScene::pointerRelease(QGraphicsSceneMouseEvent *event)
{
    // Let the item finish its own release first, so that its geometry is final.
    QGraphicsScene::mouseReleaseEvent(event);
    if (event->button() == Qt::LeftButton) {
        const QList<QGraphicsItem *> present = items();
        if (m_movedItem && present.contains(m_movedItem))
            emitMoved();
        if (m_changedItem && present.contains(m_changedItem))
            emitChanged();
    }
    forgetPressed();
}

void DiagramScene::emitMoved()
{
    if (samePosition(m_movedItem->pos(), m_oldPos))
        return;
    switch (m_interactionKind) {
    case ObjectMove + 1:
    case FrameMove + 1:
        emit RectangleItemMoved(static_cast<EObject *>(m_movedItem), m_oldPos);
        break;
    case ObjectMove + 2:
        emit LineItemMoved(static_cast<ELineObject *>(m_movedItem), m_oldPos);
        break;
    case ObjectMove + 3:
        emit LaserItemMoved(static_cast<ELaserObject *>(m_movedItem), m_oldPos);
        break;
    case ObjectMove + 4:
    case FrameMove + 4:
        emit TextItemMoved(static_cast<ETextObject *>(m_movedItem), m_oldPos);
        break;
    case ObjectMove + 7:
    case FrameMove + 7:
        emit FreeHandItemMoved(static_cast<EFreeHandObject *>(m_movedItem), m_oldPos);
        break;
    default: // masks and spotlights are not recorded
        break;
    }
}

void DiagramScene::emitChanged()
{
    const int kind = m_interactionKind;
    if (kind == handleKind(ItemType::LineResizeFocus)) {
        auto *line = static_cast<ELineObject *>(m_changedItem);
        if (line->line() != QLineF(m_oldLineStart, m_oldLineEnd))
            emit LineItemResized(line, m_oldLineStart, m_oldLineEnd);
        return;
    }
    const bool rectangle = kind == handleKind(ItemType::ResizeFocus);
    const bool text = kind == handleKind(ItemType::TextResizeFocus);
    const bool freeHand = kind == handleKind(ItemType::FreeHandResizeFocus);
    if (!rectangle && !text && !freeHand)
        return; // laser, mask and spotlight handles are not recorded
    auto *box = static_cast<EBoxItem *>(static_cast<EItem *>(m_changedItem));
    const QRectF rect = box->boundingRect();
    if (rect.width() != m_oldRect.width() || rect.height() != m_oldRect.height()) {
        if (rectangle)
            emit RectangleItemResized(static_cast<EObject *>(box), m_oldPos, m_oldRect);
        else if (text)
            emit TextItemResized(static_cast<ETextObject *>(box), m_oldPos, m_oldRect);
        else
            emit FreeHandItemResized(static_cast<EFreeHandObject *>(box), m_oldPos, m_oldRect);
    }
    if (box->angle() != m_oldAngle) {
        const QPointF centre = box->rotationCentre();
        if (rectangle)
            emit RectangleItemRotated(static_cast<EObject *>(box), centre, m_oldAngle);
        else if (text)
            emit TextItemRotated(static_cast<ETextObject *>(box), centre, m_oldAngle);
        else
            emit FreeHandItemRotated(static_cast<EFreeHandObject *>(box), centre, m_oldAngle);
    }
}

void DiagramScene::forgetPressed()
{
    m_movedItem = nullptr;
    m_changedItem = nullptr;
    m_interactionKind = NoInteraction;
}

void DiagramScene::contextMenuEvent(QGraphicsSceneContextMenuEvent *event)
{
    if (itemAt(event->scenePos(), QTransform())) {
        QGraphicsScene::contextMenuEvent(event);
        return;
    }
    clearSelection();
    m_sceneMenu->popup(event->screenPos());
}

void DiagramScene::drawForeground(QPainter *painter, const QRectF &rect)
{
    if (m_foregroundVeil)
        painter->fillRect(rect, QColor(200, 200, 200, 10));
}
