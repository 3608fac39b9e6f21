// SPDX-License-Identifier: GPL-2.0-or-later
// Round resize and rotation handles of the annotation objects, one class per object family.
#include "handles.h"

#include "annotationimages.h"
#include "eitem.h"

#include <QBrush>
#include <QCursor>
#include <QPen>

namespace {

// The pixmap is loaded once, at the first call. If it cannot be loaded, the rotation handle falls
// back to a cross cursor; otherwise the hotspot is the centre of the picture.
QCursor rotationCursor()
{
    static const QPixmap picture = annotationPixmap(QStringLiteral("AnnotationWnd/Rotate.png"));
    if (picture.isNull())
        return QCursor(Qt::CrossCursor);
    return QCursor(picture, picture.width() / 2, picture.height() / 2);
}

} // namespace

EHandle::EHandle(int position, qreal size, QGraphicsItem *parent)
    : QGraphicsEllipseItem(0, 0, size, size, parent)
    , m_position(position)
    , m_size(size)
{
    // The rotation handle is green and the others white. All handles start hidden, and hover
    // events are turned on so that hoverEnterEvent can choose the cursor.
    setBrush(position == RotationPosition ? Qt::green : Qt::white);
    setAcceptHoverEvents(true);
    hide();
}

Qt::CursorShape EHandle::cursorForPlace(int place, qreal angleDegrees)
{
    // Rows by place, columns by angle band; the pattern repeats every 90 degrees.
    static const Qt::CursorShape table[8][4] = {
        {Qt::SizeBDiagCursor, Qt::SizeHorCursor, Qt::SizeFDiagCursor, Qt::SizeVerCursor},
        {Qt::SizeVerCursor, Qt::SizeBDiagCursor, Qt::SizeHorCursor, Qt::SizeFDiagCursor},
        {Qt::SizeHorCursor, Qt::SizeFDiagCursor, Qt::SizeVerCursor, Qt::SizeBDiagCursor},
        {Qt::SizeFDiagCursor, Qt::SizeVerCursor, Qt::SizeBDiagCursor, Qt::SizeHorCursor},
        {Qt::SizeVerCursor, Qt::SizeBDiagCursor, Qt::SizeHorCursor, Qt::SizeFDiagCursor},
        {Qt::SizeBDiagCursor, Qt::SizeHorCursor, Qt::SizeFDiagCursor, Qt::SizeVerCursor},
        {Qt::SizeHorCursor, Qt::SizeFDiagCursor, Qt::SizeVerCursor, Qt::SizeBDiagCursor},
        {Qt::SizeFDiagCursor, Qt::SizeVerCursor, Qt::SizeBDiagCursor, Qt::SizeHorCursor},
    };
    // A place outside 0..7 gets the move cursor.
    if (place < 0 || place > 7)
        return Qt::SizeAllCursor;
    qreal a = angleDegrees;
    // Turning by 180 degrees leaves each resize cursor's axis the same, so only 0..180 is
    // classified. Example: place 2 at 270 degrees becomes 90, which falls in band 2 and gives
    // SizeVerCursor. At 200 degrees it becomes 20, band 0, SizeHorCursor.
    if (a >= 180)
        a -= 180;
    int band = 0;
    if (a > 30 && a <= 80)
        band = 1;
    else if (a > 80 && a <= 100)
        band = 2;
    else if (a > 100 && a <= 150)
        band = 3;
    return table[place][band];
}

void EHandle::hoverEnterEvent(QGraphicsSceneHoverEvent *event)
{
    const int place = cursorPlace();
    // The rotation cursor needs both the handle's own position and its cursor place to be 8. A
    // place of -1, as line and laser handles return, leaves the cursor unchanged.
    if (m_position == RotationPosition && place == RotationPosition) {
        setCursor(rotationCursor());
    } else if (place >= 0) {
        // The angle is that of the owning EItem; a parent that is not an EItem counts as unturned.
        const auto *owner = dynamic_cast<const EItem *>(parentItem());
        setCursor(cursorForPlace(place, owner ? owner->angle() : 0));
    }
    QGraphicsEllipseItem::hoverEnterEvent(event);
}

void EHandle::hoverLeaveEvent(QGraphicsSceneHoverEvent *event)
{
    // Unsetting the cursor lets the cursor of whatever lies beneath show again.
    unsetCursor();
    QGraphicsEllipseItem::hoverLeaveEvent(event);
}

EMaskResizeFocus::EMaskResizeFocus(int position, qreal size, QGraphicsItem *parent)
    : EHandle(position, size, parent)
{
    // A z value of 10 keeps the handle above the object's other children.
    setZValue(10);
}

int EMaskResizeFocus::placeOf(int maskPosition)
{
    // Mask numbering starts at the top middle, the rectangle numbering at the top right.
    if (maskPosition == 0)
        return 1;
    // Only places 0 and 1 swap: mask position 0 (top middle) maps to rectangle place 1, and 1 maps
    // to 0. Every other position is the same in both numberings.
    if (maskPosition == 1)
        return 0;
    return maskPosition;
}

ESpotResizeFocus::ESpotResizeFocus(int position, qreal size, QGraphicsItem *parent)
    : EHandle(position, size, parent)
{
    setZValue(10);
}
