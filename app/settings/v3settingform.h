// SPDX-License-Identifier: GPL-2.0-or-later
// "Camera Settings" for the key-pad camera: its function keys and menu pad on screen.
#pragma once

#include "settings/keypadkeys.h"

#include <QWidget>

class PictureKey;

// A key acts when it is released, through the sensor library. The keys the camera
// does not offer (its capability registers, read at each showing) are drawn
// disabled and ignore the mouse.
class V3SettingForm : public QWidget
{
    Q_OBJECT

public:
    explicit V3SettingForm(QWidget *parent = nullptr);

    PictureKey *key(KeypadKey key) const;

signals:
    void V3SettingFormClose();

public slots:
    void V3SettingFormShow();
    void CloseV3SettingForm();
    void AFButtonMouseDown();
    void AFButtonMouseUp();
    void RotateButtonMouseDown();
    void RotateButtonMouseUp();
    void PIPButtonMouseDown();
    void PIPButtonMouseUp();
    void PanButtonMouseDown();
    void PanButtonMouseUp();
    void PhotoTextButtonMouseDown();
    void PhotoTextButtonMouseUp();
    void ModeButtonMouseDown();
    void ModeButtonMouseUp();
    void SourceButtonMouseDown();
    void SourceButtonMouseUp();
    void SlideShowButtonMouseDown();
    void SlideShowButtonMouseUp();
    void PlayBackButtonMouseDown();
    void PlayBackButtonMouseUp();
    void CaptureButtonMouseDown();
    void CaptureButtonMouseUp();
    void RecordButtonMouseDown();
    void RecordButtonMouseUp();
    void DeleteButtonMouseDown();
    void DeleteButtonMouseUp();
    void UpButtonMouseDown();
    void UpButtonMouseUp();
    void DownButtonMouseDown();
    void DownButtonMouseUp();
    void LeftButtonMouseDown();
    void LeftButtonMouseUp();
    void RightButtonMouseDown();
    void RightButtonMouseUp();
    void EnterButtonMouseDown();
    void EnterButtonMouseUp();
    void MenuButtonMouseDown();
    void MenuButtonMouseUp();

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    void buildKeys();
    void keyDown(KeypadKey key);
    void keyUp(KeypadKey key);

    QList<PictureKey *> m_keys; // in the order of keypadKeys()
};
