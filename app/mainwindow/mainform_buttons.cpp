// SPDX-License-Identifier: GPL-2.0-or-later
// The control pad's buttons: live view, power, camera commands, panels and modes.
#include "mainwindow/mainform.h"

#include "mainwindow/padcamera.h"
#include "mainwindow/padlayout.h"
#include "mainwindow/timelapsecontroller.h"
#include "core/log.h"

#include <QPushButton>
#include <QSlider>
#include <QtConcurrent/QtConcurrentRun>

// From up, live view starts. Streaming models only mark the device ready and wait for the stream's
// report in StartGrabFrameFromHeronX. Other models enable capture and the annotation tools at
// once. From down, live view stops. From disabled, nothing happens.
void MainForm::PreviewButtonPress()
{
    if (m_states[Preview] == 0)
        return;
    if (m_states[Preview] == 1) {
        setState(Preview, 2);
        if (isStreamingModel(m_model)) {
            m_deviceState = DeviceReady;
            m_awaitingStream = true;
        } else {
            for (PadButton button : {Capture, TimeLapse, Record, Freeze})
                setState(button, 1);
            closeAnnotationModes();
            for (PadButton button : {Annotation, Mask, SpotLight})
                setState(button, 1);
            // The egret's device object, held since detectDevice, is released before
            // StartPreviewVideo is emitted.
            if (m_model == PLEXO_MODEL_EGRET && m_deviceObjectHeld) {
                m_camera.releaseDeviceObject();
                m_deviceObjectHeld = false;
            }
        }
        emit StartPreviewVideo();
        if (isStreamingModel(m_model))
            emit UpdateSettingForm();
        return;
    }
    stopLiveView();
}

// Does nothing while recording, during time lapse or while the logo is shown, so callers check
// liveViewRunning afterwards. Panels and annotation modes close first. A streaming model then has
// its buttons recomputed from a not-ready state; other models just disable the capture-related
// buttons.
void MainForm::stopLiveView()
{
    if (m_states[Record] == 2 || m_states[TimeLapse] == 2 || m_logoShown)
        return;
    emit ClearAnnotation();
    emit StopPreviewVideo();
    closePanel(true);
    closePanel(false);
    closeAnnotationModes();
    // A disabled Property button stays disabled; a down one returns to up.
    if (m_states[Property] != 0)
        setState(Property, 1);
    if (isStreamingModel(m_model)) {
        m_deviceState = DeviceNotReady;
        setState(Preview, 1);
        refreshButtons();
        return;
    }
    setState(Preview, 1);
    for (PadButton button : {Capture, TimeLapse, Record, Freeze, Annotation, Mask, SpotLight})
        setState(button, 0);
}

// Power down (2) means the camera is off, so the press switches it on; up (1) switches it off.
// Switching on a not-ready camera outside video mode only powers its drive, so the model-specific
// block is skipped. The key pad ends with every button disabled except Main and its device not
// ready.
void MainForm::PowerButtonPress()
{
    if (m_states[Power] == 0 || m_deviceState == DeviceAbsent)
        return;
    if (m_states[Power] == 2) {
        if (m_deviceState == DeviceNotReady && m_deviceType == CameraInVideo)
            m_deviceState = DeviceReady;
        else if (m_deviceState == DeviceNotReady)
            m_camera.drivePowerOn(m_driveName);
        if (m_deviceState == DeviceReady) {
            if (m_model == PLEXO_MODEL_PRESENTER) {
                m_camera.presenterSetPower(1);
            } else if (m_model == PLEXO_MODEL_OLD) {
                // The old model takes seconds to switch; the poll sees the result.
                (void)QtConcurrent::run([this] { m_camera.oldModelSetPower(1); });
                m_oldModelPowerFlag = 1;
            } else if (m_model == PLEXO_MODEL_KEYPAD) {
                if (!m_camera.sensorWrite(9, 1))
                    logLine(QStringLiteral("PowerOn -> ALC_WriteSensorRegister Error!!!"));
                m_deviceState = DeviceNotReady;
            }
        }
        if (m_model == PLEXO_MODEL_KEYPAD) {
            for (int button = 0; button < PadButtonCount; ++button)
                setState(static_cast<PadButton>(button), button == Main ? 1 : 0);
            return;
        }
        m_powerFlag = 1;
        for (PadButton button : {Preview, AutoTune, Zoom, Brightness, Lamp, Options, Property, Mask,
                                 SpotLight, Power})
            setState(button, 1);
        return;
    }

    // A recording blocks power-off. If stopLiveView refuses (time lapse or logo), the press is
    // dropped.
    if (liveViewRunning()) {
        if (m_states[Record] == 2)
            return;
        stopLiveView();
        if (liveViewRunning())
            return;
        setState(Preview, 0);
    }
    if (m_deviceState == DeviceNotReady) {
        m_camera.drivePowerOff(m_driveName);
    } else if (m_deviceState == DeviceReady) {
        if (m_model == PLEXO_MODEL_PRESENTER) {
            m_camera.presenterSetPower(0);
        } else if (m_model == PLEXO_MODEL_OLD) {
            (void)QtConcurrent::run([this] { m_camera.oldModelSetPower(0); });
            // The old model switches in the background, so every button but Main is disabled right
            // away. Power then ends in state 2, ready to switch back on.
            for (int button = 0; button < PadButtonCount; ++button)
                setState(static_cast<PadButton>(button), button == Main ? 1 : 0);
            m_oldModelPowerFlag = 0;
        } else if (m_model == PLEXO_MODEL_KEYPAD) {
            if (!m_camera.sensorWrite(9, 255))
                logLine(QStringLiteral("PowerOn -> ALC_WriteSensorRegister Error!!!"));
            m_deviceState = DeviceNotReady;
        } else if (m_model == PLEXO_MODEL_EGRET) {
            // The object is taken if needed and always released after the write, so it is not held
            // afterwards.
            if (!m_deviceObjectHeld)
                m_camera.takeDeviceObject();
            m_camera.writeRegister(RegisterDialect::Egret, 9, 1);
            m_camera.releaseDeviceObject();
            m_deviceObjectHeld = false;
        }
    }
    if (m_model == PLEXO_MODEL_KEYPAD) {
        for (int button = 0; button < PadButtonCount; ++button)
            setState(static_cast<PadButton>(button), button == Main ? 1 : 0);
        return;
    }
    // Every model except the key pad ends with Power down, waiting for the next power-on press.
    m_powerFlag = 0;
    setState(Power, 2);
}

// Pressing shows the down picture; the command goes out on release. A disabled button ignores
// both.
void MainForm::AutoTuneButtonPress()
{
    if (m_states[AutoTune] != 0)
        setState(AutoTune, 2);
}

void MainForm::AutoTuneButtonRelease()
{
    if (m_states[AutoTune] == 0)
        return;
    m_commands.autoTune();
    setState(AutoTune, 1);
}

void MainForm::LampButtonPress()
{
    if (m_states[Lamp] != 0)
        setState(Lamp, 2);
}

void MainForm::LampButtonRelease()
{
    if (m_states[Lamp] == 0)
        return;
    m_commands.toggleLamp();
    setState(Lamp, 1);
}

// Values set while a panel opens, and changes while the button is disabled, are not sent to the
// camera.
void MainForm::ZoomSliderOnChanged(int Value)
{
    if (!m_filling && m_states[Zoom] != 0)
        m_commands.setZoom(Value);
}

void MainForm::BrightnessSliderOnChanged(int Value)
{
    if (!m_filling && m_states[Brightness] != 0)
        m_commands.setBrightness(Value);
}

// The button toggles its panel: down closes it, up opens it.
void MainForm::ZoomButtonPress()
{
    if (m_states[Zoom] == 0)
        return;
    if (m_states[Zoom] == 2)
        closePanel(true);
    else
        openPanel(true);
}

void MainForm::BrightnessButtonPress()
{
    if (m_states[Brightness] == 0)
        return;
    if (m_states[Brightness] == 2)
        closePanel(false);
    else
        openPanel(false);
}

// Reading the camera's value into the slider must not send it back.
void MainForm::openPanel(bool zoom)
{
    QSlider *slider = zoom ? m_zoomSlider : m_brightnessSlider;
    // Only brightness takes its range and tick interval from the camera; zoom keeps 0 to 32. When
    // the setup is not known, the slider keeps its last value.
    const SliderSetup setup = zoom ? m_commands.zoomSetup() : m_commands.brightnessSetup();
    m_filling = true;
    if (setup.known) {
        if (!zoom) {
            slider->setRange(setup.minimum, setup.maximum);
            slider->setTickInterval(setup.tickInterval);
        }
        slider->setValue(setup.value);
    }
    m_filling = false;
    setState(zoom ? Zoom : Brightness, 2);
    (zoom ? m_zoomPanel : m_brightnessPanel)->show();
    slider->show();
    // The window mask is recomputed from which of the two panels are now open.
    SwitchRegionType(regionTypeForPanels(m_states[Zoom] == 2, m_states[Brightness] == 2));
}

void MainForm::closePanel(bool zoom)
{
    const PadButton button = zoom ? Zoom : Brightness;
    // A panel that is not open is left alone, so callers can close both panels blindly.
    if (m_states[button] != 2)
        return;
    setState(button, 1);
    (zoom ? m_zoomPanel : m_brightnessPanel)->hide();
    SwitchRegionType(regionTypeForPanels(m_states[Zoom] == 2, m_states[Brightness] == 2));
}

void MainForm::OptionsButtonPress()
{
    // Works only from up. The button stays down until OptionsFormClose.
    if (m_states[Options] != 1)
        return;
    setState(Options, 2);
    emit OptionsButtonClicked();
}

void MainForm::OptionsFormClose()
{
    setState(Options, 1);
}

// Streaming, key pad and egret models open their own settings forms and stay down until
// SettingFormClose. Other models open the camera's property dialog for this window and return to
// up at once.
void MainForm::PropertyButtonPress()
{
    if (m_states[Property] != 1)
        return;
    setState(Property, 2);
    if (isStreamingModel(m_model)) {
        emit SignalForSettingFormShow();
    } else if (m_model == PLEXO_MODEL_KEYPAD) {
        emit SignalForV3SettingFormShow();
    } else if (m_model == PLEXO_MODEL_EGRET) {
        emit SignalForV4SettingFormShow();
    } else {
        m_camera.showPropertyDialog(winId());
        setState(Property, 1);
    }
}

void MainForm::SettingFormClose()
{
    if (m_states[Property] == 2)
        setState(Property, 1);
}

// Mask and spotlight share one mask item, so both are reset together and a single CloseMaskItem is
// sent.
void MainForm::closeAnnotationModes()
{
    if (m_states[Annotation] == 2) {
        setState(Annotation, 1);
        emit CloseAnnotationForm();
    }
    if (m_states[Mask] == 2 || m_states[SpotLight] == 2) {
        setState(Mask, 1);
        setState(SpotLight, 1);
        emit CloseMaskItem();
    }
}

// Annotation, mask and spotlight exclude one another. Opening annotation closes the mask item
// first, and a second press closes the annotation form.
void MainForm::AnnotationButtonPress()
{
    if (m_states[Annotation] == 0)
        return;
    if (m_states[Mask] == 2 || m_states[SpotLight] == 2) {
        setState(Mask, 1);
        setState(SpotLight, 1);
        emit CloseMaskItem();
    }
    if (m_states[Annotation] == 2) {
        setState(Annotation, 1);
        emit CloseAnnotationForm();
        return;
    }
    setState(Annotation, 2);
    emit AnnotationButtonClicked();
}

void MainForm::AnnotationFormClose()
{
    if (m_states[Annotation] == 2)
        setState(Annotation, 1);
}

// Closes annotation and spotlight, then toggles the mask. Both the mask and the spotlight use
// CloseMaskItem to close.
void MainForm::MaskButtonPress()
{
    if (m_states[Mask] == 0)
        return;
    if (m_states[Annotation] == 2) {
        setState(Annotation, 1);
        emit CloseAnnotationForm();
    }
    if (m_states[SpotLight] == 2) {
        setState(SpotLight, 1);
        emit CloseMaskItem();
    }
    if (m_states[Mask] == 1) {
        setState(Mask, 2);
        emit MaskButtonClicked();
    } else {
        setState(Mask, 1);
        emit CloseMaskItem();
    }
}

// Does nothing: the mask acts on press alone, so the M shortcut needs no release.
void MainForm::MaskButtonRelease() {}

void MainForm::SpotLightButtonPress()
{
    if (m_states[SpotLight] == 0)
        return;
    if (m_states[Annotation] == 2) {
        setState(Annotation, 1);
        emit CloseAnnotationForm();
    }
    if (m_states[Mask] == 2) {
        setState(Mask, 1);
        emit CloseMaskItem();
    }
    if (m_states[SpotLight] == 1) {
        setState(SpotLight, 2);
        emit SpotLightButtonClicked();
    } else {
        setState(SpotLight, 1);
        emit CloseMaskItem();
    }
}

void MainForm::SpotLightButtonRelease() {}

// Returns both mask modes to up without touching disabled ones.
void MainForm::UpdateMaskSpotStatus()
{
    if (m_states[Mask] != 0)
        setState(Mask, 1);
    if (m_states[SpotLight] != 0)
        setState(SpotLight, 1);
}

void MainForm::MaskItemClose()
{
    UpdateMaskSpotStatus();
}

// Freezing disables TimeLapse, Record and Property. Unfreezing sets all three to up.
void MainForm::FreezeButtonPress()
{
    if (m_states[Freeze] == 0)
        return;
    const bool freeze = m_states[Freeze] == 1;
    if (freeze)
        emit SignalForFreeze();
    else
        emit SignalForUnFreeze();
    setState(Freeze, freeze ? 2 : 1);
    for (PadButton button : {TimeLapse, Record, Property})
        setState(button, freeze ? 0 : 1);
}

void MainForm::TimeLapseButtonPress()
{
    // Works only during live view. A second press stops the running time lapse.
    if (!liveViewRunning() || m_states[TimeLapse] == 0)
        return;
    if (m_states[TimeLapse] == 2) {
        StopTimeLapse();
        return;
    }
    // Record may have been disabled (e.g. for the model or resolution), so its state is remembered
    // for TimeLapseFormClose.
    m_recordEnabledBeforeTimeLapse = m_states[Record] != 0;
    for (PadButton button : {Capture, Record, Freeze})
        setState(button, 0);
    setState(TimeLapse, 2);
    emit TimeLapseButtonClicked();
}

// Restores the buttons that time lapse disabled. Record returns to up only if it was enabled
// before.
void MainForm::TimeLapseFormClose()
{
    setState(Capture, 1);
    setState(Record, m_recordEnabledBeforeTimeLapse ? 1 : 0);
    setState(Freeze, 1);
    setState(TimeLapse, 1);
}

void MainForm::StopTimeLapse()
{
    if (m_timeLapse->isActive()) {
        // Its end reaches the progress window and restores the buttons.
        m_timeLapse->StopTimeLapse();
    } else {
        // With nothing running, the end signal and the button restore happen here directly.
        emit SignalForTimeLapseEnd();
        TimeLapseFormClose();
    }
    emit UpdateTimeLapseStatus(false);
}

void MainForm::EnableTimeLapse(int Type, QString string, int nDate, int nTime)
{
    m_timeLapse->EnableTimeLapse(Type, string, nDate, nTime);
}

void MainForm::TimeLapseInformation(int nCaptureType, qreal CaptureInterval, qreal CaptureTime,
                                    qreal CaptureFrame)
{
    m_timeLapse->TimeLapseInformation(nCaptureType, CaptureInterval, CaptureTime, CaptureFrame);
}

void MainForm::TimeLapseCapture() { m_timeLapse->TimeLapseCapture(); }
void MainForm::KillTimeLapse() { m_timeLapse->KillTimeLapse(); }
void MainForm::SetTimeLapseDirectory(QString folder) { m_timeLapse->SetTimeLapseDirectory(folder); }

// Stops the key pad thread, closes the panels and annotation modes, and disables the controls
// while the picture window switches. Then the device is marked ready and the buttons are
// recomputed.
void MainForm::SwitchResolutionSlot(int nIndex)
{
    stopKeypadThread();
    closePanel(true);
    closePanel(false);
    closeAnnotationModes();
    for (PadButton button : {Zoom, AutoTune, Freeze, Lamp, Brightness, Property, Capture, TimeLapse,
                             Record, Annotation, Mask, SpotLight})
        setState(button, 0);
    emit SwitchResolutionTrigger(1, nIndex);
    m_deviceState = DeviceReady;
    refreshButtons();
}

void MainForm::SwitchToPlayBackMode(bool playback)
{
    m_playback = playback;
    // Annotation is only cleared and stays down; the mask modes are closed.
    if (m_states[Annotation] == 2) {
        emit ClearAnnotation();
    } else if (m_states[Mask] == 2 || m_states[SpotLight] == 2) {
        setState(Mask, 1);
        setState(SpotLight, 1);
        emit CloseMaskItem();
    }
    // Entering playback stops live view if it can, and then enables the annotation tools.
    if (playback) {
        if (liveViewRunning())
            stopLiveView();
        for (PadButton button : {Annotation, Mask, SpotLight})
            setState(button, 1);
    }
}

// Disables the three annotation tools whatever their state.
void MainForm::SwitchToUnknownStatus()
{
    for (PadButton button : {Annotation, Mask, SpotLight})
        setState(button, 0);
}

void MainForm::StartGrabFrameFromHeronX()
{
    if (isStreamingModel(m_model)) {
        m_commands.applyStoredSettings();
        // The buttons come alive once the stream the pad asked for runs; a later report
        // (a recording's warm-up) leaves active functions as they are.
        if (!liveViewRunning() || m_awaitingStream) {
            m_awaitingStream = false;
            m_deviceState = DeviceReady;
            refreshButtons();
        }
    }
    // Runs for every model, not only streaming ones.
    startKeypadThread();
}

void MainForm::StopGrabFrameFromHeronX()
{
    stopKeypadThread();
}

void MainForm::UpdateStoragePath(QString path)
{
    m_storagePath = path;
    m_timeLapse->UpdateStoragePath(path);
}
void MainForm::SendFreezeImage(QImage image) { m_freezeImage = image; }
void MainForm::UpdateLogoStatus(bool shown) { m_logoShown = shown; }
void MainForm::StartRecord() { m_recording = true; }
void MainForm::StopRecord() { m_recording = false; }

void MainForm::ReceiveCurrentImage(QImage image)
{
    m_currentImage = image;
    emit SendCurrentImage(image);
}

void MainForm::ReceiveSceneImage(QImage image)
{
    m_sceneImage = image;
    emit SendSceneImage(image);
}

// The stored scene image goes out on both signals, and may be a null image if none was received.
void MainForm::QuerySceneImage()
{
    emit GetSceneImage(m_sceneImage);
    emit SendSceneImage(m_sceneImage);
}

void MainForm::SwitchRegionType(int type)
{
    // An unchanged region is skipped, so the mask is not reset needlessly.
    if (type == m_regionType)
        return;
    m_regionType = type;
    setMask(padRegion(type));
}
