// SPDX-License-Identifier: GPL-2.0-or-later
// Text block annotation; its size follows the text, a double click edits the text.
#pragma once

#include "eboxitem.h"

#include <QFont>
#include <QObject>
#include <memory>

class QGraphicsScene;
class QGraphicsTextItem;
class TxtInputDialog;

class ETextObject : public QObject, public EBoxItem
{
    Q_OBJECT

public:
    enum { Type = ItemType::TextObject };

    ETextObject(QMenu *itemMenu, qreal z, QSizeF frameSize, qreal handleSize, const ItemStyle &style,
                const QFont &font, const QString &text);
    ~ETextObject() override;

    int type() const override { return Type; }
    QString text() const { return m_text; }
    QFont font() const { return m_font; }
    int fontSize() const { return m_fontSize; }
    // The font with the point size given separately, as the palette sends it.
    void setItemFont(const QFont &font, int pointSize);
    void setColor(const QColor &color) override;
    // The scene to repaint after the text or font changed.
    void setRepaintScene(QGraphicsScene *scene) { m_repaintScene = scene; }
    // The editing dialog, made on first use.
    TxtInputDialog *textDialog();

    void paint(QPainter *painter, const QStyleOptionGraphicsItem *option, QWidget *widget) override;

signals:
    void ShowTxtInputDialog();

public slots:
    void UpdateText(QString text);

protected:
    void mouseDoubleClickEvent(QGraphicsSceneMouseEvent *event) override;

private:
    void fitToText();

    QFont m_font;
    int m_fontSize;
    QString m_text;
    QGraphicsTextItem *m_measure; // hidden child, only measures the text
    std::unique_ptr<TxtInputDialog> m_dialog;
    QGraphicsScene *m_repaintScene = nullptr;
};
