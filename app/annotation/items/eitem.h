// SPDX-License-Identifier: GPL-2.0-or-later
// Common state of every annotation object: style, handles, property buttons, press state.
#pragma once

#include "itemtypes.h"

#include <QColor>
#include <QGraphicsItem>
#include <QList>
#include <QPen>

class QMenu;
class EHandle;
class EProperty;

// Style values are those given at creation and changed later by the style commands.
struct ItemStyle
{
    qreal penWidth = 8;
    qreal transparency = 1.0; // alpha factor, 1.0 opaque
    QColor color = Qt::red;
    qreal angle = 0;          // degrees
};

class EItem : public QGraphicsItem
{
public:
    EItem(QMenu *itemMenu, qreal handleSize, const ItemStyle &style, QGraphicsItem *parent = nullptr);

    QMenu *itemMenu() const { return m_itemMenu; }
    qreal handleSize() const { return m_handleSize; }
    const ItemStyle &style() const { return m_style; }
    qreal penWidth() const { return m_style.penWidth; }
    qreal transparency() const { return m_style.transparency; }
    QColor color() const { return m_style.color; }
    qreal angle() const { return m_style.angle; }
    virtual void setPenWidth(qreal width);
    virtual void setTransparency(qreal transparency);
    virtual void setColor(const QColor &color);
    void setAngle(qreal angle) { m_style.angle = angle; }

    bool isPressed() const { return m_pressed; }
    const QList<EHandle *> &handles() const { return m_handles; }
    const QList<EProperty *> &propertyButtons() const { return m_properties; }

    // The colour with this item's transparency as alpha.
    QColor alphaColor() const;
    // Solid outline pen of the item's width and colour: square cap, bevel join.
    QPen outlinePen() const;

protected:
    QVariant itemChange(GraphicsItemChange change, const QVariant &value) override;
    void contextMenuEvent(QGraphicsSceneContextMenuEvent *event) override;

    void addHandle(EHandle *handle) { m_handles.append(handle); }
    void addPropertyButton(EProperty *button) { m_properties.append(button); }
    EHandle *handleAt(const QPointF &scenePos) const;
    void setPressed(bool pressed);

    // Whether the handles, buttons and frame show; objects that show them while pressed
    // as well as while selected override this.
    virtual bool decorationsWanted() const { return isSelected(); }
    // Lays out handles and buttons from the current bounding rectangle and shows or
    // hides them (and the selection frame).
    void updateDecorations();
    virtual QPointF handlePlace(const EHandle *handle) const = 0;
    virtual QGraphicsRectItem *selectionFrame() const { return nullptr; }

    enum Mode { MoveMode = 0, ResizeMode = 1, RotateMode = 2 };
    int m_mode = MoveMode;
    QPointF m_pressScenePos;
    QPointF m_posAtPress;

private:
    QMenu *m_itemMenu;
    qreal m_handleSize;
    ItemStyle m_style;
    bool m_pressed = false;
    QList<EHandle *> m_handles;     // children, owned through the item tree
    QList<EProperty *> m_properties; // children, owned through the item tree
};

// qgraphicsitem_cast for the whole family: every object type derives from EItem, the
// handles and property buttons do not.
inline EItem *eitemCast(QGraphicsItem *item)
{
    if (!item || item->type() < ItemType::Object || item->type() > ItemType::FreeHandObject)
        return nullptr;
    return static_cast<EItem *>(item);
}

// The selection frame look shared by all objects: white, width 2, dotted.
QPen selectionFramePen();
