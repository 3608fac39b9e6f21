// SPDX-License-Identifier: GPL-2.0-or-later
// Rectangle or ellipse outline annotation.
#include "eobject.h"

#include "handles.h"

#include <QPainter>

EObject::EObject(int kind, QMenu *itemMenu, qreal z, QSizeF frameSize, qreal handleSize, const ItemStyle &style)
    : EBoxItem(itemMenu, handleSize, style, frameSize)
    , m_kind(kind)
{
    setZValue(z);
    // Seven resize handles plus rotation; when handles overlap, handleAt tries them in this order.
    createHandles<EResizeFocus>({1, 7, 4, 3, 5, 2, 6, EHandle::RotationPosition});
}

void EObject::paint(QPainter *painter, const QStyleOptionGraphicsItem *, QWidget *)
{
    painter->setRenderHint(QPainter::Antialiasing);
    painter->setPen(outlinePen());
    painter->setBrush(Qt::NoBrush);
    // Rounding to whole pixels keeps the outline in the same place at every size; an ellipse is
    // drawn inside this same rectangle.
    const QRect body = bodyRect().toRect();
    if (m_kind == ItemKind::Ellipse)
        painter->drawEllipse(body);
    else
        painter->drawRect(body);
}
