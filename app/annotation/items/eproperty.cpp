// SPDX-License-Identifier: GPL-2.0-or-later
// The small property button of an annotation object; a press on it opens the item menu.
#include "eproperty.h"

#include "annotationimages.h"

#include <QCursor>
#include <QPainter>

namespace {

QPixmap buttonPicture()
{
    QPixmap picture = annotationPixmap(QStringLiteral("PreviewWnd/PropertyHandle.bmp"));
    if (picture.isNull()) {
        // Drawn here when the picture folder is missing, so the button stays usable.
        picture = QPixmap(EProperty::Size, EProperty::Size);
        picture.fill(Qt::white);
        QPainter painter(&picture);
        painter.setPen(Qt::darkGray);
        painter.drawRect(0, 0, EProperty::Size - 1, EProperty::Size - 1);
        for (int x : {5, 10, 15})
            painter.fillRect(x - 1, 9, 2, 2, Qt::black);
    }
    return picture.scaled(EProperty::Size, EProperty::Size);
}

} // namespace

EProperty::EProperty(int position, qreal handleSize, QGraphicsItem *parent)
    : QGraphicsPixmapItem(buttonPicture(), parent)
    , m_position(position)
    , m_handleSize(handleSize)
{
    setAcceptHoverEvents(true);
    if (parent)
        setZValue(parent->zValue() + 0.01);
    hide();
}

QPointF EProperty::placeFor(const QRectF &r) const
{
    const qreal m = m_handleSize;
    const qreal size = Size;
    switch (m_position) {
    case 0:
        return {r.left() + r.width() - (size - m) / 2 - m, r.top() + 2 * m + (size - m) / 2 - m / 2};
    case 1:
        return {r.left() + r.width() / 2 - size / 2, r.top() + r.height() / 2 - size / 2};
    default:
        return {r.left() + r.width() - size / 2, r.top()};
    }
}

void EProperty::hoverEnterEvent(QGraphicsSceneHoverEvent *event)
{
    setCursor(Qt::ArrowCursor);
    QGraphicsPixmapItem::hoverEnterEvent(event);
}
