// SPDX-License-Identifier: GPL-2.0-or-later
// Round resize and rotation handles of the annotation objects, one class per object family.
#pragma once

#include "itemtypes.h"

#include <QGraphicsEllipseItem>

// Position numbers are those of the owning family's layout; 8 is the rotation handle.
// Handles only pick their hover cursor; the parent object does the resizing.
class EHandle : public QGraphicsEllipseItem
{
public:
    enum { RotationPosition = 8 };

    EHandle(int position, qreal size, QGraphicsItem *parent);

    int position() const { return m_position; }
    qreal size() const { return m_size; }

    // The hover cursor for a handle at the given place (rectangle numbering) when the
    // object is turned by angleDegrees.
    static Qt::CursorShape cursorForPlace(int place, qreal angleDegrees);

protected:
    // Place in the rectangle numbering that decides the cursor; -1 keeps the cursor.
    virtual int cursorPlace() const { return m_position; }
    void hoverEnterEvent(QGraphicsSceneHoverEvent *event) override;
    void hoverLeaveEvent(QGraphicsSceneHoverEvent *event) override;

private:
    int m_position;
    qreal m_size;
};

class EResizeFocus : public EHandle
{
public:
    enum { Type = ItemType::ResizeFocus };
    using EHandle::EHandle;
    int type() const override { return Type; }
};

class ELineResizeFocus : public EHandle
{
public:
    enum { Type = ItemType::LineResizeFocus };
    using EHandle::EHandle;
    int type() const override { return Type; }

protected:
    int cursorPlace() const override { return -1; }
};

class ELaserResizeFocus : public EHandle
{
public:
    enum { Type = ItemType::LaserResizeFocus };
    using EHandle::EHandle;
    int type() const override { return Type; }

protected:
    int cursorPlace() const override { return -1; }
};

class ETextResizeFocus : public EHandle
{
public:
    enum { Type = ItemType::TextResizeFocus };
    using EHandle::EHandle;
    int type() const override { return Type; }
};

class EFreeHandResizeFocus : public EHandle
{
public:
    enum { Type = ItemType::FreeHandResizeFocus };
    using EHandle::EHandle;
    int type() const override { return Type; }
};

// Mask and spotlight handles number the plain rectangle from the top middle; they borrow
// the cursor of the handle at the same place.
class EMaskResizeFocus : public EHandle
{
public:
    enum { Type = ItemType::MaskResizeFocus };
    EMaskResizeFocus(int position, qreal size, QGraphicsItem *parent);
    int type() const override { return Type; }
    static int placeOf(int maskPosition);

protected:
    int cursorPlace() const override { return placeOf(position()); }
};

class ESpotResizeFocus : public EHandle
{
public:
    enum { Type = ItemType::SpotResizeFocus };
    ESpotResizeFocus(int position, qreal size, QGraphicsItem *parent);
    int type() const override { return Type; }

protected:
    int cursorPlace() const override { return EMaskResizeFocus::placeOf(position()); }
};

inline bool isHandleType(int type)
{
    return type >= ItemType::ResizeFocus && type <= ItemType::FreeHandResizeFocus;
}
