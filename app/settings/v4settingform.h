// SPDX-License-Identifier: GPL-2.0-or-later
// "Camera Settings" for the Egret: three automatic modes and six camera keys.
#pragma once

#include <QWidget>

class PictureKey;
class QComboBox;
class QLabel;

// The camera's capability register (Egret register 18) decides which keys and
// choices are usable; it is read at each showing. Choices are not stored.
class V4SettingForm : public QWidget
{
    Q_OBJECT

public:
    enum Key { AF, Rotate, Freeze, PhotoText, Mode, Source, KeyCount };

    explicit V4SettingForm(QWidget *parent = nullptr);

    PictureKey *key(Key key) const { return m_keys[key]; }

signals:
    void V4SettingFormClose();

public slots:
    void InitializeForm();
    void V4SettingFormShow();
    void CloseV4SettingForm();
    void AEComboBoxOnChange(int index);
    void AWBComboBoxOnChange(int index);
    void HandsFreeAFComboBoxOnChange(int index);
    void AFButtonMouseDown();
    void AFButtonMouseUp();
    void RotateButtonMouseDown();
    void RotateButtonMouseUp();
    void FreezeButtonMouseDown();
    void FreezeButtonMouseUp();
    void PhotoTextButtonMouseDown();
    void PhotoTextButtonMouseUp();
    void ModeButtonMouseDown();
    void ModeButtonMouseUp();
    void SourceButtonMouseDown();
    void SourceButtonMouseUp();

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    void buildControls();
    void keyDown(Key key);
    void keyUp(Key key);

    bool m_initialising = false;
    PictureKey *m_keys[KeyCount] = {};
    QComboBox *m_exposure = nullptr;
    QComboBox *m_whiteBalance = nullptr;
    QComboBox *m_handsFreeFocus = nullptr;
    QList<QLabel *> m_captions;
};
