// SPDX-License-Identifier: GPL-2.0-or-later
// Finished free-hand stroke annotation; can be moved and rotated but not resized.
#include "efreehandobject.h"

#include "handles.h"

#include <QPainter>
#include <QStyleOptionGraphicsItem>

EFreeHandObject::EFreeHandObject(QMenu *itemMenu, qreal z, QPointF origin, QSizeF frameSize, qreal handleSize,
                                 const ItemStyle &style, const QPainterPath &path, const QPixmap &pixmap,
                                 int strokeNumber)
    : EBoxItem(itemMenu, handleSize, style, frameSize)
    , m_path(path)
    , m_pixmap(pixmap)
    , m_strokeNumber(strokeNumber)
    , m_pathOffset(origin.x() - handleSize / 2, origin.y() - 5 * handleSize / 2)
{
    setZValue(z);
    createHandles<EFreeHandResizeFocus>({EHandle::RotationPosition});
}

void EFreeHandObject::paint(QPainter *painter, const QStyleOptionGraphicsItem *option, QWidget *)
{
    painter->setClipRect(option->exposedRect);
    painter->setRenderHint(QPainter::Antialiasing);
    painter->setPen(outlinePen());
    painter->setBrush(Qt::NoBrush);
    painter->translate(-m_pathOffset);
    painter->drawPath(m_path);
}
