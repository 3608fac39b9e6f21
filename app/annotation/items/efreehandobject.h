// SPDX-License-Identifier: GPL-2.0-or-later
// Finished free-hand stroke annotation; can be moved and rotated but not resized.
#pragma once

#include "eboxitem.h"

#include <QImage>
#include <QPainterPath>
#include <QPixmap>

class EFreeHandObject : public EBoxItem
{
public:
    enum { Type = ItemType::FreeHandObject };

    // origin is the top-left of the stroke's control-point rectangle in scene
    // coordinates; the path stays in the scene coordinates it was drawn in.
    EFreeHandObject(QMenu *itemMenu, qreal z, QPointF origin, QSizeF frameSize, qreal handleSize,
                    const ItemStyle &style, const QPainterPath &path, const QPixmap &pixmap, int strokeNumber);

    int type() const override { return Type; }
    const QPainterPath &path() const { return m_path; }
    const QPixmap &pixmap() const { return m_pixmap; }
    int strokeNumber() const { return m_strokeNumber; }

    void paint(QPainter *painter, const QStyleOptionGraphicsItem *option, QWidget *widget) override;
    void setPenWidth(qreal width) override;
    void setTransparency(qreal transparency) override;
    void setColor(const QColor &color) override;

private:
    void drawStroke(QPainter *painter) const;
    const QImage &strokePicture() const;

    // A long stroke is costly to stroke again; at picture scale (the capture image)
    // it is drawn from this picture, made on first use and dropped on style changes.
    mutable QImage m_picture;
    QPainterPath m_path;
    QPixmap m_pixmap;
    int m_strokeNumber;
    QPointF m_pathOffset; // item position at creation, to map the path into the item
};
