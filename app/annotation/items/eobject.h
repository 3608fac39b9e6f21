// SPDX-License-Identifier: GPL-2.0-or-later
// Rectangle or ellipse outline annotation.
#pragma once

#include "eboxitem.h"

class EObject : public EBoxItem
{
public:
    enum { Type = ItemType::Object };

    // kind is ItemKind::Rectangle or ItemKind::Ellipse.
    EObject(int kind, QMenu *itemMenu, qreal z, QSizeF frameSize, qreal handleSize, const ItemStyle &style);

    int type() const override { return Type; }
    int objectKind() const { return m_kind; }

    void paint(QPainter *painter, const QStyleOptionGraphicsItem *option, QWidget *widget) override;

private:
    int m_kind;
};
