// SPDX-License-Identifier: GPL-2.0-or-later
// Asks once for the mains frequency of the streaming cameras and stores the answer.
#pragma once

#include <QDialog>
#include <plexo.h>

class PadCamera;
class QLabel;
class QRadioButton;
class QPushButton;

class ConfigForm : public QDialog
{
    Q_OBJECT

public:
    explicit ConfigForm(PadCamera &camera, QWidget *parent = nullptr);

    // These expose the radio buttons so their state can be read or clicked from outside the
    // dialog.
    QRadioButton *sixtyHertzButton() const { return m_sixty; }
    QRadioButton *fiftyHertzButton() const { return m_fifty; }

public slots:
    void ConfigFormShow();
    void CloseConfigForm();
    void RadioButton60HzClick();
    void RadioButton50HzClick();
    void CancelButtonClick();
    void SaveButtonClick();
    void UpdateDeviceInformation(bool wireless);

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    void store(int powerFrequency);

    PadCamera &m_camera;
    // This stays PLEXO_MODEL_NONE until ConfigFormShow reads the camera's device model.
    int m_model = PLEXO_MODEL_NONE;
    bool m_wirelessDock = false;
    // This is true from each show until Save or Cancel. closeEvent uses it to apply and store the
    // 60Hz fallback.
    bool m_unsaved = true;
    QRadioButton *m_sixty = nullptr;
    QRadioButton *m_fifty = nullptr;
    QLabel *m_chooseLabel = nullptr;
    QLabel *m_sixtyLabel = nullptr;
    QLabel *m_fiftyLabel = nullptr;
};
