// SPDX-License-Identifier: GPL-2.0-or-later
// The annotation scene's drawing tools: shape and stroke previews, new items, the eraser.
#include "diagramscene.h"

#include "commands/addcommand.h"
#include "strokepreview.h"

#include <QGraphicsPathItem>
#include <QPainter>
#include <QSet>

// The path starts at the press point, and a preview at z 200 draws it above the existing items
// until release.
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
    // A free-hand path grows by one segment per move, and only that new segment is added to the
    // preview.
    if (m_tool == FreeHand) {
        m_currentPath.lineTo(point);
        m_preview->appendSegment(m_lastStrokePoint, point);
        m_lastStrokePoint = point;
        return;
    }
    // Shapes are rebuilt from the press point on every move; normalising lets the drag go any way,
    // so a press at (50,50) and a move to (20,80) give the box at (20,50), 30 by 30.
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
    // The picture covers the bounds plus the pen width across and half of it down, with integer
    // division: bounds 100 by 40 and pen 8 give 108 by 44, and qMax keeps a flat path at least one
    // pixel.
    const QSize pictureSize(qMax(1, int(bounds.width()) + m_penWidth), qMax(1, int(bounds.height()) + m_penWidth / 2));
    QImage picture(pictureSize, QImage::Format_ARGB32);
    picture.fill(Qt::transparent);
    {
        QPainter painter(&picture);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(previewPen());
        // Shifting by half the pen width keeps the stroke's edge inside the picture; with pen 8
        // the bounds' corner lands at (4,4).
        painter.translate(-bounds.topLeft() + QPointF(m_penWidth / 2, m_penWidth / 2));
        painter.drawPath(m_currentPath);
    }

    m_finishedPath = m_currentPath;
    m_currentPath = QPainterPath();
    // The preview is removed before the size test, so a drag that is too short leaves nothing
    // behind.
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
        // Shapes and lines are sized from the press and release points, not from the last move,
        // with the origin at their smaller corner.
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
        // The stroke takes the current count, which is raised only after the item has been
        // emitted.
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
    // Erasing at the press point as well means that a click without moving still erases.
    eraseAt(point);
}

void DiagramScene::eraseAt(QPointF point)
{
    // The square reaches pen width plus 6 each way from the pointer, so with pen 8 it is 28 by 28.
    const qreal half = m_penWidth + 6;
    QPainterPath square;
    square.addRect(point.x() - half, point.y() - half, 2 * half, 2 * half);
    m_eraser->setPath(square);

    // Each touched object once, whichever of its parts was touched.
    QList<QGraphicsItem *> touched;
    QSet<QGraphicsItem *> seen;
    for (QGraphicsItem *item : items(square, Qt::IntersectsItemShape)) {
        // A hit on a child such as a handle or frame counts as its top-level object; the eraser
        // outline and any stroke preview are skipped.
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
