// SPDX-License-Identifier: GPL-2.0-or-later
// "Camera Settings" for the register-driven video cameras (models 3, 4 and 6).
#pragma once

#include "settings/outputsizes.h"
#include "plexo.h"

#include <QStringList>
#include <QWidget>

class QCheckBox;
class QComboBox;
class QLabel;
class QPushButton;
class QSlider;

// Each control acts on the camera at once and stores its choice in the settings.
// A new output size is handed to the main window, which rebuilds the preview.
class SettingForm : public QWidget
{
    Q_OBJECT

public:
    explicit SettingForm(QWidget *parent = nullptr);

    // The output-size item texts, as the main window's frame-rate rules read them.
    QString currentResolutionText() const { return m_resolutionText; }

signals:
    void SwitchResolutionTrigger(int nIndex);
    void StopGrabBeforeSwitchResolution();
    void SettingFormClose();

public slots:
    void SettingFormShow();
    void CloseSettingForm();
    void InitializeForm();
    void AFButtonClicked();
    void FocusSliderOnChange(int nValue);
    void ExposureComboBoxOnChange(int index);
    void WhiteBalanceComboBoxOnChange(int index);
    void PhotoComboBoxOnChange(int index);
    void RotateComboBoxOnChange(int index);
    void PowerFrequencyComboBoxOnChange(int index);
    void ResolutionComboBoxOnChange(int index);
    void SetRecordFormStatus(bool recording);
    void AFCheckBoxOnChange();
    void UpdateDeviceInformation(bool plover);

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    void buildControls();
    void fillOutputSizes();
    void readFocusRange();
    void applyLanguageFont();
    QList<QLabel *> captions() const;

    int m_model = PLEXO_MODEL_NONE;
    bool m_plover = false;
    bool m_recording = false;
    bool m_initialising = false;
    QStringList m_formats; // resolution string per capability index
    QList<OutputSizeItem> m_outputSizes;
    QString m_resolutionText;
    int m_focus = 0;
    int m_focusMinimum = 0;
    int m_focusMaximum = 0;
    int m_focusDefault = 0;
    int m_focusFlags = 0;

    QPushButton *m_afButton = nullptr;
    QSlider *m_focusSlider = nullptr;
    QComboBox *m_exposure = nullptr;
    QComboBox *m_whiteBalance = nullptr;
    QComboBox *m_photo = nullptr;
    QComboBox *m_rotate = nullptr;
    QComboBox *m_resolution = nullptr;
    QComboBox *m_powerFrequency = nullptr;
    QLabel *m_fwCaption = nullptr;
    QLabel *m_fwText = nullptr;
    QCheckBox *m_afCheck = nullptr;
    QLabel *m_afCheckLabel = nullptr;
};
