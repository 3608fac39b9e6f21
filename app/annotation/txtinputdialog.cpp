// SPDX-License-Identifier: GPL-2.0-or-later
// Small frameless editor in which the user types the text of a text annotation.
#include "txtinputdialog.h"

#include "annotationimages.h"

#include <QLabel>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QWindow>

namespace {

// The picture is used when it loads, the fallback text otherwise. The icon takes the button's size
// at the time of the call, so the geometry must be set first.
void giveButtonPicture(QPushButton *button, const QString &picturePath, const QString &fallbackText)
{
    const QPixmap picture = annotationPixmap(picturePath);
    if (picture.isNull()) {
        button->setText(fallbackText);
        return;
    }
    button->setIcon(picture);
    button->setIconSize(button->size());
    button->setFlat(true);
}

} // namespace

TxtInputDialog::TxtInputDialog(const QColor &color, const QString &text, const QFont &font, QWidget *parent)
    : QDialog(parent)
    , m_font(font)
    , m_text(text)
    , m_background(new QLabel(this))
    , m_edit(new QPlainTextEdit(this))
    , m_okButton(new QPushButton(this))
    , m_cancelButton(new QPushButton(this))
{
    setObjectName(QStringLiteral("TxtInputDialog"));
    setWindowTitle(QStringLiteral("TxtInputDialog"));
    // Frameless, so moving and closing are handled in mousePressEvent.
    setWindowFlags(Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint | Qt::WindowSystemMenuHint | Qt::Dialog);
    setWindowModality(Qt::ApplicationModal);
    setFixedSize(568, 349);

    m_background->setObjectName(QStringLiteral("TxtInputImage"));
    m_background->setGeometry(0, 0, 570, 350);
    m_background->setPixmap(annotationPixmap(QStringLiteral("AnnotationWnd/TEXT_BK.bmp")));

    m_edit->setObjectName(QStringLiteral("InputEdit"));
    m_edit->setGeometry(17, 29, 541, 290);

    m_okButton->setObjectName(QStringLiteral("txtOKButton"));
    m_okButton->setGeometry(420, 323, 61, 21);
    m_okButton->setFont(QFont(QStringLiteral("Tahoma"), 8));
    giveButtonPicture(m_okButton, QStringLiteral("AnnotationWnd/TEXT_OK_button_Up.bmp"), tr("OK"));

    m_cancelButton->setObjectName(QStringLiteral("txtCANCELButton"));
    m_cancelButton->setGeometry(491, 323, 61, 21);
    giveButtonPicture(m_cancelButton, QStringLiteral("AnnotationWnd/TEXT_Cancel_button_Up.bmp"), tr("Cancel"));

    // setColor copies the editor's palette, so the editor must already exist; the colour reaches
    // the editor only when the dialog is shown.
    setColor(color);
    m_edit->setFont(m_font);
    m_edit->setPlainText(m_text);

    connect(m_okButton, &QPushButton::clicked, this, &TxtInputDialog::OKButtonClick);
    connect(m_cancelButton, &QPushButton::clicked, this, &TxtInputDialog::CANCELButtonClick);
}

// Only stored: the editor takes the font on the next ShowTxtInputDialog.
void TxtInputDialog::setFont(const QFont &font)
{
    m_font = font;
}

void TxtInputDialog::setColor(const QColor &color)
{
    m_color = color;
    m_palette = m_edit->palette();
    m_palette.setColor(QPalette::Text, color);
}

// Font, text and palette are applied again on each show, so setter changes take effect and text
// left after Cancel is replaced by the last accepted text.
void TxtInputDialog::ShowTxtInputDialog()
{
    m_edit->setFont(m_font);
    m_edit->setPlainText(m_text);
    m_edit->setPalette(m_palette);
    show();
    m_edit->setFocus();
}

void TxtInputDialog::OKButtonClick()
{
    // m_text changes only here; Cancel and the close mark keep the previous text and emit nothing.
    m_text = m_edit->toPlainText();
    emit UpdateText(m_text);
    close();
}

void TxtInputDialog::CANCELButtonClick()
{
    close();
}

void TxtInputDialog::mousePressEvent(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton) {
        QDialog::mousePressEvent(event);
        return;
    }
    // A left press on the close mark closes without saving; any other left press drags the window.
    if (closeMarkRect().contains(event->position().toPoint())) {
        close();
        return;
    }
    startWindowDrag();
}

bool TxtInputDialog::startWindowDrag()
{
    QWindow *window = windowHandle();
    // windowHandle is null until the window exists, and startSystemMove returns false when the
    // platform cannot move it.
    return window && window->startSystemMove();
}
