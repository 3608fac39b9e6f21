// SPDX-License-Identifier: GPL-2.0-or-later
// Turns annotation items into clipboard records and records back into new-item parameters.
#include "clipboarditems.h"

#include "items/efreehandobject.h"
#include "items/elaserobject.h"
#include "items/elineobject.h"
#include "items/eobject.h"
#include "items/etextobject.h"

namespace {

// The handle size given to every pasted item. paramsFor also shifts box and laser points by it, so
// that before the offset the copy sits where the original was.
constexpr qreal kHandle = 14;

void copyStyle(const EItem *item, ClipboardRecord &r)
{
    r.penWidth = item->penWidth();
    r.transparency = item->transparency();
    r.color = item->color();
    r.angle = item->angle();
}

// pos is the item's position, not its drawn point; paramsFor turns it back.
void copyBox(const EBoxItem *item, ClipboardRecord &r)
{
    r.pos = item->pos();
    r.width = item->boxWidth();
    r.height = item->boxHeight();
    copyStyle(item, r);
}

} // namespace

namespace ClipboardItems {

ClipboardRecord recordOf(const QGraphicsItem *item)
{
    ClipboardRecord r;
    switch (item->type()) {
    case ItemType::Object: {
        const auto *object = qgraphicsitem_cast<const EObject *>(item);
        r.kind = object->objectKind();
        copyBox(object, r);
        break;
    }
    case ItemType::LineObject: {
        // Scene coordinates, so that the copy of a moved line lands beside it.
        const auto *line = qgraphicsitem_cast<const ELineObject *>(item);
        r.kind = ItemKind::Line;
        r.pos = line->pos() + line->line().p1();
        r.end = line->pos() + line->line().p2();
        copyStyle(line, r);
        break;
    }
    case ItemType::LaserObject: {
        const auto *laser = qgraphicsitem_cast<const ELaserObject *>(item);
        r.kind = ItemKind::Laser;
        // The scene position of the dot's top-left corner.
        r.pos = laser->pos() + laser->dotPoint();
        r.width = laser->sizeValues().width();
        r.height = laser->sizeValues().height();
        copyStyle(laser, r);
        break;
    }
    case ItemType::TextObject: {
        const auto *text = qgraphicsitem_cast<const ETextObject *>(item);
        r.kind = ItemKind::Text;
        copyBox(text, r);
        r.fontFamily = text->font().family();
        // The size is taken from fontSize() rather than from the font, and the text is stored
        // whole.
        r.pointSize = text->fontSize();
        r.text = text->text();
        break;
    }
    case ItemType::FreeHandObject: {
        const auto *stroke = qgraphicsitem_cast<const EFreeHandObject *>(item);
        r.kind = ItemKind::FreeHand;
        copyBox(stroke, r);
        // Only the stroke number travels in the record, not the stroke's points.
        r.strokeNumber = stroke->strokeNumber();
        break;
    }
    default:
        break;
    }
    return r;
}

NewItemParams paramsFor(const ClipboardRecord &r, QPointF offset)
{
    NewItemParams p;
    p.kind = r.kind;
    p.handleSize = kHandle;
    p.style.penWidth = r.penWidth;
    p.style.transparency = r.transparency;
    p.style.color = r.color;
    p.style.angle = r.angle;
    // A box item sits at (x - m/2, y - 5m/2) of its drawn point.
    const QPointF boxPoint = r.pos + QPointF(kHandle / 2, kHandle * 5 / 2) + offset;
    switch (r.kind) {
    case ItemKind::Rectangle:
    case ItemKind::Ellipse:
    case ItemKind::FreeHand:
        p.point = boxPoint;
        p.size = QSizeF(r.width, r.height);
        break;
    case ItemKind::Line:
        p.point = r.pos + offset;
        p.endPoint = r.end + offset;
        // The endpoints are already in scene coordinates, so the copy gets no rotation.
        p.style.angle = 0;
        break;
    case ItemKind::Laser:
        // The record holds the dot's top-left but a new dot is centred on its point.
        p.point = r.pos + offset + QPointF(r.penWidth + kHandle, r.penWidth + kHandle) / 2;
        p.size = QSizeF(r.width, r.height);
        p.style.angle = 0;
        break;
    case ItemKind::Text:
        p.point = boxPoint;
        p.size = QSizeF(r.width, r.height);
        p.font = QFont(r.fontFamily, r.pointSize);
        p.text = r.text;
        break;
    // Any other kind keeps only its kind, the handle size and the style.
    default:
        break;
    }
    return p;
}

} // namespace ClipboardItems
