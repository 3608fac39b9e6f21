// SPDX-License-Identifier: GPL-2.0-or-later
// Small frameless editor in which the user types the text of a text annotation.
#pragma once

#include <QColor>
#include <QDialog>
#include <QFont>
#include <QPalette>

class QLabel;
class QPlainTextEdit;
class QPushButton;

class TxtInputDialog : public QDialog
{
    Q_OBJECT

public:
    explicit TxtInputDialog(const QColor &color = Qt::red, const QString &text = QString(),
                            const QFont &font = QFont(), QWidget *parent = nullptr);

    QString text() const { return m_text; }
    void setText(const QString &text) { m_text = text; }
    void setFont(const QFont &font);
    void setColor(const QColor &color);
    QFont font() const { return m_font; }
    QColor color() const { return m_color; }
    QPlainTextEdit *editor() const { return m_edit; }

    // The close mark drawn at the top right of the background picture.
    static QRect closeMarkRect() { return QRect(542, 10, 15, 13); }

signals:
    void UpdateText(QString text);

public slots:
    void ShowTxtInputDialog();
    void OKButtonClick();
    void CANCELButtonClick();

protected:
    void mousePressEvent(QMouseEvent *event) override;
    // Lets the window system drag the frameless window; false when it cannot.
    virtual bool startWindowDrag();

private:
    QFont m_font;
    QString m_text;
    QColor m_color;
    QPalette m_palette;
    QLabel *m_background;
    QPlainTextEdit *m_edit;
    QPushButton *m_okButton;
    QPushButton *m_cancelButton;
};
