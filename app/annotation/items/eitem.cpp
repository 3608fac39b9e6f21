// SPDX-License-Identifier: GPL-2.0-or-later
// Common state of every annotation object: style, handles, property buttons, press state.
#include "eitem.h"

#include "eproperty.h"
#include "handles.h"

#include <QGraphicsScene>

EItem::EItem(QMenu *itemMenu, qreal handleSize, const ItemStyle &style, QGraphicsItem *parent)
    : QGraphicsItem(parent)
    , m_itemMenu(itemMenu)
    , m_handleSize(handleSize)
    , m_style(style)
{
    // Replaces the default flags; movable means a plain drag is handled by QGraphicsItem unless a
    // subclass takes the press itself.
    setFlags(ItemIsMovable | ItemIsSelectable | ItemIsFocusable);
    setAcceptHoverEvents(true);
    setAcceptDrops(true);
}

void EItem::setPenWidth(qreal width)
{
    m_style.penWidth = width;
    update();
}

void EItem::setTransparency(qreal transparency)
{
    m_style.transparency = transparency;
    update();
}

void EItem::setColor(const QColor &color)
{
    m_style.color = color;
    update();
}

QColor EItem::alphaColor() const
{
    QColor c = m_style.color;
    // The factor is scaled to 0..255 and truncated: 1.0 gives 255, and 0.5 gives 127.
    c.setAlpha(int(m_style.transparency * 255));
    return c;
}

QPen EItem::outlinePen() const
{
    return QPen(QBrush(alphaColor()), m_style.penWidth, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin);
}

QVariant EItem::itemChange(GraphicsItemChange change, const QVariant &value)
{
    // Selecting or deselecting shows or hides the handles, buttons and frame straight away.
    if (change == ItemSelectedHasChanged)
        updateDecorations();
    return QGraphicsItem::itemChange(change, value);
}

void EItem::contextMenuEvent(QGraphicsSceneContextMenuEvent *)
{
    // A right click on an object shows nothing of its own.
}

EHandle *EItem::handleAt(const QPointF &scenePos) const
{
    // Handles are tried in the order they were added, so where two overlap the earlier one wins;
    // hidden handles never match.
    for (EHandle *handle : m_handles) {
        if (handle->isVisible() && handle->contains(handle->mapFromScene(scenePos)))
            return handle;
    }
    return nullptr;
}

void EItem::setPressed(bool pressed)
{
    m_pressed = pressed;
    // Subclasses that show decorations while pressed read this flag in decorationsWanted, so it
    // must be set before the layout pass.
    updateDecorations();
}

void EItem::updateDecorations()
{
    const bool show = decorationsWanted();
    // The bounding rectangle is read once and shared by every button placement; handles instead
    // ask handlePlace for their spot.
    const QRectF rect = boundingRect();
    for (EHandle *handle : m_handles) {
        // Hidden decorations keep their old positions and are only laid out again when they are
        // next shown.
        if (show)
            handle->setPos(handlePlace(handle));
        handle->setVisible(show);
    }
    for (EProperty *button : m_properties) {
        if (show)
            button->setPos(button->placeFor(rect));
        button->setVisible(show);
    }
    // Items that return no selection frame skip this step.
    if (QGraphicsRectItem *frame = selectionFrame())
        frame->setVisible(show);
}

QPen selectionFramePen()
{
    return QPen(QBrush(Qt::white), 2, Qt::DotLine);
}
