// SPDX-License-Identifier: GPL-2.0-or-later
// Item type numbers of the annotation layer, as returned by QGraphicsItem::type().
#pragma once

#include <QGraphicsItem>

namespace ItemType {
enum : int {
    ResizeFocus = QGraphicsItem::UserType + 1,          // 65537
    LineResizeFocus = QGraphicsItem::UserType + 2,
    LaserResizeFocus = QGraphicsItem::UserType + 3,
    TextResizeFocus = QGraphicsItem::UserType + 4,
    MaskResizeFocus = QGraphicsItem::UserType + 5,
    SpotResizeFocus = QGraphicsItem::UserType + 6,
    FreeHandResizeFocus = QGraphicsItem::UserType + 7,
    Property = QGraphicsItem::UserType + 8,             // 65544
    Object = QGraphicsItem::UserType + 101,             // 65637
    LineObject = QGraphicsItem::UserType + 102,
    LaserObject = QGraphicsItem::UserType + 103,
    TextObject = QGraphicsItem::UserType + 104,
    MaskObject = QGraphicsItem::UserType + 105,
    SpotObject = QGraphicsItem::UserType + 106,
    FreeHandObject = QGraphicsItem::UserType + 107,     // 65643
};
}

// Kinds of AddCommand, also the kind field of a clipboard record.
namespace ItemKind {
enum : int { Rectangle = 1, Ellipse = 2, Line = 3, Laser = 4, Text = 5, FreeHand = 6, Mask = 7, Spot = 8 };
}

// The five kinds that clear, delete and the style commands act on.
inline bool isDrawnObjectType(int type)
{
    return type == ItemType::Object || type == ItemType::LineObject || type == ItemType::LaserObject
        || type == ItemType::TextObject || type == ItemType::FreeHandObject;
}
