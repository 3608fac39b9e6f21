// SPDX-License-Identifier: GPL-2.0-or-later
// The floating tool palette of annotation mode: announces tool, colour, width, transparency and font.
#pragma once

#include <QColor>
#include <QFont>
#include <QWidget>

class QAbstractButton;
class QComboBox;
class QFontComboBox;
class QGraphicsItem;
class QLabel;
class QPushButton;
class QSpinBox;

// A frameless palette of picture buttons. Each choice is kept in a field and announced by a
// signal. The chosen tool or step keeps its down picture, found by file name, until another choice
// raises it.
class AnnotationForm : public QWidget
{
    Q_OBJECT

public:
    explicit AnnotationForm(QWidget *parent = nullptr);

    // The file name of the image a button or label shows now (empty when none was set).
    static QString imageOf(const QWidget *widget);

signals:
    void AnnotationFormClose();
    // Type is 0 pointer, 1 rectangle, 2 ellipse, 3 line, 4 laser, 5 text, 6 free-hand or 9 eraser.
    void AnnotationToolChanged(int Type);
    void PenWidthChanged(int PenWidth);
    void PenColorChanged(QColor color);
    // degree is a kTrans value, from 1.0 down to 0.11.
    void TransparencyChanged(qreal degree);
    // When fontsize is positive, font already carries it as its point size.
    void FontTypeChanged(QFont font, int fontsize);
    // The four triggers are emitted when the matching button is pressed, not when it is released.
    void UndoButtonTriggered();
    void RedoButtonTriggered();
    void ClearButtonTriggered();
    void DeleteButtonTriggered();
    void ClearSelection();

public slots:
    void AnnotationFormShow();
    void CloseAnnotationForm();
    void textitemSelected(QGraphicsItem *item);

    void PointerButtonClicked();
    void RectangleButtonClicked();
    void EllipseButtonClicked();
    void LineButtonClicked();
    void LaserButtonClicked();
    void TxtInputButtonClicked();
    void PencilButtonClicked();
    void EraserButtonClicked();

    // Each press swaps in the down picture and emits the matching trigger; each release only
    // restores the up picture.
    void ClearButtonPress();
    void ClearButtonRelease();
    void UndoButtonPress();
    void UndoButtonRelease();
    void RedoButtonPress();
    void RedoButtonRelease();
    void DeleteButtonPress();
    void DeleteButtonRelease();

    void RedImageButtonClicked();
    void BlackImageButtonClicked();
    void GreenImageButtonClicked();
    void PinkImageButtonClicked();
    void WhiteImageButtonClicked();
    void AquaImageButtonClicked();
    void YellowImageButtonClicked();
    void BlueImageButtonClicked();

    void Trans0ButtonClicked();
    void Trans1ButtonClicked();
    void Trans2ButtonClicked();
    void Trans3ButtonClicked();
    void Trans4ButtonClicked();
    void Trans5ButtonClicked();
    void Trans6ButtonClicked();

    void LineWidthChanged(int value);
    void currentFontChanged(const QFont &font);
    void fontSizeChanged(const QString &size);
    void TitleImageClicked();

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    void buildWidgets();
    void connectWidgets();
    QPushButton *makeButton(const char *name, const QRect &geometry, const QString &tooltip = {});
    void setTool(int tool);
    void updateTool();
    QAbstractButton *toolButton(int number, const char **stem) const;
    void setColor(int index);
    void setTransparency(int index);
    void handleFontChange();
    void setImage(QWidget *widget, const QString &file);
    void pressAction(QPushButton *button, const char *stem, void (AnnotationForm::*signal)());
    void releaseAction(QPushButton *button, const char *stem);

    // m_previousTool is the tool whose button shows the down picture; updateTool raises it on the
    // next change.
    quint8 m_tool = 0;
    quint8 m_previousTool = 0;
    // Index into kColors, where 0 is red.
    quint8 m_colorIndex = 0;
    // Starts at 8, like the spin box.
    quint8 m_penWidth = 8;
    quint8 m_transIndex = 0;
    // Like m_previousTool: the transparency step whose button is currently down.
    quint8 m_previousTransIndex = 0;
    // Holds the default font, with m_fontSize at 0, until the first handleFontChange, which the
    // constructor does not call.
    QFont m_font;
    int m_fontSize = 0;

    QLabel *m_background = nullptr;
    QPushButton *m_titleImage = nullptr;
    QPushButton *m_closeImage = nullptr;
    QPushButton *m_pointer = nullptr, *m_laser = nullptr, *m_text = nullptr;
    QPushButton *m_line = nullptr, *m_ellipse = nullptr, *m_rectangle = nullptr;
    QPushButton *m_pencil = nullptr, *m_eraser = nullptr, *m_clear = nullptr;
    QPushButton *m_undo = nullptr, *m_redo = nullptr, *m_delete = nullptr;
    QLabel *m_colorBackground = nullptr;
    QLabel *m_colorLabel = nullptr;
    // Indexed in kColors order, not in screen order.
    QPushButton *m_colorButtons[8] = {};
    QLabel *m_lineWidthLabel = nullptr;
    QSpinBox *m_lineWidth = nullptr;
    // Index i is the button named Trans followed by i and matches kTrans[i].
    QPushButton *m_transButtons[7] = {};
    QFontComboBox *m_fontCombo = nullptr;
    QComboBox *m_fontSizeCombo = nullptr;
};
