// SPDX-License-Identifier: GPL-2.0-or-later
// Text block annotation; its size follows the text, a double click edits the text.
#include "etextobject.h"

#include "handles.h"
#include "txtinputdialog.h"

#include <QGraphicsScene>
#include <QGraphicsTextItem>
#include <QPainter>

// The measuring item is a hidden child, so it goes with the object. The closing fitToText sizes
// the box from the initial text and font before the first paint.
ETextObject::ETextObject(QMenu *itemMenu, qreal z, QSizeF frameSize, qreal handleSize, const ItemStyle &style,
                         const QFont &font, const QString &text)
    : EBoxItem(itemMenu, handleSize, style, frameSize)
    , m_font(font)
    , m_fontSize(font.pointSize())
    , m_text(text)
    , m_measure(new QGraphicsTextItem(this))
{
    setZValue(z);
    createHandles<ETextResizeFocus>({EHandle::RotationPosition});
    // The measuring item only supplies a bounding rectangle, because paint() draws the text itself
    // with drawText; if it were shown, the text would appear twice.
    m_measure->hide();
    m_measure->setFont(m_font);
    m_measure->setDefaultTextColor(style.color);
    fitToText();
}

ETextObject::~ETextObject() = default;

void ETextObject::setItemFont(const QFont &font, int pointSize)
{
    m_font = font;
    // A point size of zero or below keeps the font's own size: setItemFont(f, 0) with f at 12 pt
    // stays at 12 pt. m_fontSize is then read back from m_font so the two always agree.
    if (pointSize > 0)
        m_font.setPointSize(pointSize);
    m_fontSize = m_font.pointSize();
    m_measure->setFont(m_font);
    // The dialog exists only after textDialog() has been called; until then there is nothing to
    // keep in step.
    if (m_dialog)
        m_dialog->setFont(m_font);
    fitToText();
}

void ETextObject::setColor(const QColor &color)
{
    EBoxItem::setColor(color);
    m_measure->setDefaultTextColor(color);
    if (m_dialog)
        m_dialog->setColor(color);
}

TxtInputDialog *ETextObject::textDialog()
{
    // The dialog is made once and its two connections with it, so repeated calls never connect
    // twice. The unique_ptr owns the dialog and frees it with the object.
    if (!m_dialog) {
        m_dialog = std::make_unique<TxtInputDialog>(color(), m_text, m_font);
        connect(this, &ETextObject::ShowTxtInputDialog, m_dialog.get(), &TxtInputDialog::ShowTxtInputDialog);
        connect(m_dialog.get(), &TxtInputDialog::UpdateText, this, &ETextObject::UpdateText);
    }
    return m_dialog.get();
}

void ETextObject::UpdateText(QString text)
{
    m_text = text;
    // Pushing the text back keeps the dialog in step when UpdateText is called directly rather
    // than from the dialog.
    if (m_dialog)
        m_dialog->setText(text);
    fitToText();
}

void ETextObject::mouseDoubleClickEvent(QGraphicsSceneMouseEvent *)
{
    // The dialog must exist before the signal is emitted, since ShowTxtInputDialog reaches the
    // dialog only through the connection made in textDialog().
    textDialog();
    emit ShowTxtInputDialog();
}

void ETextObject::fitToText()
{
    m_measure->setPlainText(m_text);
    const QRectF measured = m_measure->boundingRect();
    const qreal m = handleSize();
    // The margins come from the handle size: a 100 x 20 text with handle size 8 gives a box of 108
    // x 40.
    setBoxSize(measured.width() + m, measured.height() + 5 * m / 2);
    update();
    // The item's own update may not cover the area the previous, larger box left behind, so the
    // whole scene given to setRepaintScene is repainted as well.
    if (m_repaintScene)
        m_repaintScene->update();
}

void ETextObject::paint(QPainter *painter, const QStyleOptionGraphicsItem *, QWidget *)
{
    painter->setRenderHint(QPainter::Antialiasing);
    painter->setRenderHint(QPainter::TextAntialiasing);
    painter->setFont(m_font);
    painter->setPen(alphaColor());
    painter->drawText(bodyRect(), Qt::AlignLeft, m_text);
}
