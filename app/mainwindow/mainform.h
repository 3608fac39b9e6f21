// SPDX-License-Identifier: GPL-2.0-or-later
// The control pad: sixteen picture buttons, the zoom and brightness panels, the
// camera's state and the main window's poll.
#pragma once

#include "mainwindow/padcamera.h"
#include "mainwindow/padcommands.h"
#include "mainwindow/padstates.h"

#include <QFutureWatcher>
#include <QImage>
#include <QTimer>
#include <QWidget>

#include <array>
#include <functional>

class CaptureSound;
class DetectThread;
class PadCamera;
class QGraphicsScene;
class QLabel;
class QMenu;
class QPushButton;
class QSlider;
class TimeLapseController;

// The pad window holds the button states and the camera's model, state and power, and turns button
// presses into camera commands and signals to the other windows.
class MainForm : public QWidget
{
    Q_OBJECT

public:
    // The pad does not own the camera seam; the real one is plexoPadCamera().
    explicit MainForm(PadCamera &camera, QWidget *parent = nullptr);
    ~MainForm() override;

    // For tests and the wiring.
    int buttonState(PadButton button) const { return m_states[button]; }
    // Button pointers are indexed by PadButton. They are null until buildWidgets has run, which
    // happens in the constructor.
    QPushButton *button(PadButton button) const { return m_buttons[button]; }
    QSlider *zoomSlider() const { return m_zoomSlider; }
    QSlider *brightnessSlider() const { return m_brightnessSlider; }
    QWidget *zoomPanel() const { return m_zoomPanel; }
    QWidget *brightnessPanel() const { return m_brightnessPanel; }
    QMenu *mainMenu() const { return m_menu; }
    int regionType() const { return m_regionType; }
    int deviceModel() const { return m_model; }
    int deviceState() const { return m_deviceState; }
    int powerFlag() const { return m_powerFlag; }
    bool ploverDock() const { return m_plover; }
    QString driveName() const { return m_driveName; }
    bool isRecording() const { return m_recording; }
    // True while a key pad detection thread exists, between startKeypadThread and
    // stopKeypadThread.
    bool keypadThreadRunning() const { return m_detectThread != nullptr; }
    CaptureSound *captureSound() const { return m_sound; }
    TimeLapseController *timeLapseController() const { return m_timeLapse; }

    // Puts the pad's keyboard shortcuts on another window (the picture window).
    void addShortcutsTo(QWidget *window);

    // How the process ends (camera lost, window closed, Quit); tests replace it.
    using ProcessEnd = std::function<void(int exitCode)>;
    // When set, endProcess calls this instead of finishAndEndProcess, and finaliseRecording makes
    // no watchdog.
    void setProcessEnd(ProcessEnd end) { m_processEnd = std::move(end); }
    // The pad's modal warnings, titled "Warning", with the single button Ok or Yes;
    // tests replace them.
    using Warning = std::function<void(const QString &text, bool okButton)>;
    // Replaces showWarning, which logs the text and blocks in a modal box.
    void setWarning(Warning warning) { m_warning = std::move(warning); }

signals:
    void SetPreviewFormVisible();
    void StartPreviewVideo();
    void StopPreviewVideo();
    void OptionsButtonClicked();
    void SignalForSettingFormShow();
    void SignalForV3SettingFormShow();
    void SignalForV4SettingFormShow();
    void AnnotationButtonClicked();
    void MaskButtonClicked();
    void SpotLightButtonClicked();
    void PreviewFormCloseTrigger();
    void SetRecordFormVisible(bool show);
    void TimeLapseButtonClicked();
    void SignalForUpdateTimeLapse(int CurrentFrame, int TotalFrame);
    void SignalForTimeLapseEnd();
    void SignalForFreeze();
    void SignalForUnFreeze();
    void SignalForProcessFormShow();
    void SwitchResolutionTrigger(int nSimpleMode, int nIndex);
    // The receiver fills the image it is given by reference. The time lapse controller's
    // connection is direct, so the image is filled before the controller's emit returns.
    void GetSceneContent(QImage &image);
    void UpdatePloverStatus(bool plover);
    void CloseMaskItem();
    void CloseAnnotationForm();
    void ShowAboutForm();
    void UpdateSettingForm();
    void UpdateTimeLapseStatus(bool active);
    void EnableThumbThread(bool enable);
    void ClearSelection();
    void SignalToStopRecord();
    void ClearAnnotation();
    void QueryCurrentImage();
    // Sent the stored scene image by QuerySceneImage.
    void GetSceneImage(QImage image);
    void SendCurrentImage(QImage image);
    void SendSceneImage(QImage image);
    void QueryFreezeImage();
    // F11: the picture window between full screen and its normal size.
    void ToggleFullScreen();
    // The poll found a camera where there was none: the picture window stops asking for one.
    void CameraFound();

public slots:
    void PreviewButtonPress();
    void AutoTuneButtonPress();
    void AutoTuneButtonRelease();
    void LampButtonPress();
    void LampButtonRelease();
    void PowerButtonPress();
    void ZoomButtonPress();
    void MainButtonPress();
    void AboutButtonPress();
    void BrightnessButtonPress();
    void OptionsButtonPress();
    void AnnotationButtonPress();
    void FreezeButtonPress();
    void PropertyButtonPress();
    void MaskButtonPress();
    void MaskButtonRelease();
    void CaptureButtonPress();
    void CaptureButtonRelease();
    void RecordButtonPress();
    void TimeLapseButtonPress();
    void SpotLightButtonPress();
    void SpotLightButtonRelease();
    void PreviewFormClose();
    void OptionsFormClose();
    void SettingFormClose();
    void AnnotationFormClose();
    void TimeLapseFormClose();
    void SwitchResolutionSlot(int nIndex);
    void ZoomSliderOnChanged(int Value);
    void BrightnessSliderOnChanged(int Value);
    void QueryTimer();
    void EnableTimeLapse(int Type, QString string, int nDate, int nTime);
    void TimeLapseInformation(int nCaptureType, qreal CaptureInterval, qreal CaptureTime,
                              qreal CaptureFrame);
    void TimeLapseCapture();
    void StopTimeLapse();
    void KillTimeLapse();
    void SetTimeLapseDirectory(QString folder);
    void CloseMainForm();
    void UpdateStoragePath(QString path);
    void UpdateMaskSpotStatus();
    void MaskItemClose();
    void SwitchToPlayBackMode(bool playback);
    void StartGrabFrameFromHeronX();
    void StopGrabFrameFromHeronX();
    void DisplayAboutForm();
    void CloseProgram();
    void StartRecord();
    void StopRecord();
    void SwitchRegionType(int type);
    void UpdateLogoStatus(bool shown);
    void QuerySceneImage();
    void ReceiveCurrentImage(QImage image);
    void ReceiveSceneImage(QImage image);
    void SendFreezeImage(QImage image);
    void SwitchToUnknownStatus();

protected:
    void showEvent(QShowEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    // mainform.cpp: widgets, images, menu, moving, ending
    void buildWidgets();
    void buildMenu();
    void buildShortcuts(QWidget *window);
    void setState(PadButton button, int state);
    void refreshButtons();
    // Sets up the model-specific state once, at construction.
    void detectDevice();
    void finaliseRecording();
    void endProcess(int exitCode);
    bool mainButtonMouse(QEvent *event);

    // mainform_buttons.cpp: panels and the annotation modes
    void openPanel(bool zoom);
    void closePanel(bool zoom);
    void closeAnnotationModes();
    void stopLiveView();
    // Live view is on exactly when the Preview button is down.
    bool liveViewRunning() const { return m_states[Preview] == 2; }

    // mainform_poll.cpp: shape, recording watch, presence, key pad
    void updatePadShape();
    void watchRecording();
    void pollWireless();
    void wirelessListed();
    void pollPresence();
    void cameraLost();
    void cameraReturned();
    void applyKeypadPower();
    void startKeypadThread();
    void stopKeypadThread();
    void keypadCapture();

    // mainform_capture.cpp: still capture and the record button
    bool enoughFreeSpace(qint64 mebibytes) const;
    void warn(const QString &text);

    // Not owned; the camera must outlive the pad.
    PadCamera &m_camera;
    PadCommands m_commands;
    // One state per PadButton: 0 disabled, 1 up, 2 down.
    PadStates m_states{};
    std::array<QPushButton *, PadButtonCount> m_buttons{};
    QWidget *m_zoomPanel = nullptr;
    QWidget *m_brightnessPanel = nullptr;
    QSlider *m_zoomSlider = nullptr;
    QSlider *m_brightnessSlider = nullptr;
    QMenu *m_menu = nullptr;
    // -1 matches no region, so the first SwitchRegionType always sets a mask.
    int m_regionType = -1;

    int m_model = PLEXO_MODEL_NONE;
    int m_deviceType = NoCamera;
    int m_deviceState = DeviceAbsent;
    // 1 after a power-on press or detection of a powered camera, and 0 after a power-off press.
    int m_powerFlag = 0;
    // The value last sent to the old model, whose power switch runs in the background.
    int m_oldModelPowerFlag = 0;
    bool m_plover = false;
    bool m_wirelessListed = false;
    int m_wirelessRetries = 1;
    // True from the egret's takeDeviceObject in detectDevice until it is released at preview start
    // or power-off.
    bool m_deviceObjectHeld = false;
    QString m_driveName;
    bool m_playback = false;
    bool m_logoShown = false;
    // Set by StartRecord and cleared by StopRecord or finaliseRecording. While it is true, ending
    // the process first asks the picture window to stop recording.
    bool m_recording = false;
    bool m_awaitingStream = false; // the pad started a stream that has not reported yet
    // Read when time lapse starts, so TimeLapseFormClose can put Record back as it was.
    bool m_recordEnabledBeforeTimeLapse = false;
    bool m_filling = false;     // sliders are being set from the camera, not by the user
    QString m_storagePath;
    QImage m_sceneImage;
    QImage m_freezeImage;
    QImage m_currentImage;
    bool m_lossShown = false;

    // Fires every 500 ms into QueryTimer. It is stopped when the process ends.
    QTimer m_pollTimer;
    DetectThread *m_detectThread = nullptr;
    CaptureSound *m_sound = nullptr;
    TimeLapseController *m_timeLapse = nullptr;
    // Its finished signal calls wirelessListed. The destructor waits on it.
    QFutureWatcher<std::pair<int, int>> m_wireless;
    // Makes endProcess run only once.
    bool m_ending = false;
    // The last global mouse position of a Main press or drag.
    QPoint m_pressPosition;
    // True while Main drags the pad by hand because the window system would not move it.
    bool m_mainPressed = false;
    ProcessEnd m_processEnd;
    Warning m_warning;
};
