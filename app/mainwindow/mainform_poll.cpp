// SPDX-License-Identifier: GPL-2.0-or-later
// The main window's poll: pad shape, recording watch, device presence, key pad.
#include "mainwindow/mainform.h"

#include "mainwindow/capturesound.h"
#include "mainwindow/detectthread.h"
#include "mainwindow/padcamera.h"
#include "mainwindow/padlayout.h"
#include "mainwindow/timelapsecontroller.h"
#include "core/log.h"

#include <QCursor>
#include <QtConcurrent/QtConcurrentRun>

// Each tick first returns at once while m_ending is set, so ticks that arrive while cameraLost is
// finalising and waiting on its warning do nothing. Otherwise it checks the time lapse start,
// reshapes the pad, watches any recording and repaints, and only then polls for the device.
void MainForm::QueryTimer()
{
    if (m_ending)
        return;
    m_timeLapse->CheckStartTime();
    updatePadShape();
    if (m_recording)
        watchRecording();
    update();
    if (m_model == PLEXO_MODEL_WREN) {
        pollWireless();
        // Wren models never reach pollPresence; their presence comes only from the wireless
        // listing.
        return;
    }
    pollPresence();
}

void MainForm::updatePadShape()
{
    // While Zoom or Brightness is in state 2, the region type is left as it is.
    if (m_states[Zoom] == 2 || m_states[Brightness] == 2)
        return;
    const QPoint cursor = mapFromGlobal(QCursor::pos());
    const QRect mainButton = padButtonRect(Main);
    // The strict comparisons leave out the edge pixels: with left 10 and width 20, right() is 29,
    // so only x from 11 to 28 counts as inside.
    const bool insideMain = cursor.x() > mainButton.left() && cursor.x() < mainButton.right()
        && cursor.y() > mainButton.top() && cursor.y() < mainButton.bottom();
    // A cursor inside the grid but outside the main button changes nothing, so the pad keeps
    // whichever shape it last had.
    if (insideMain)
        SwitchRegionType(AllButtons);
    else if (!padGridRect().contains(cursor))
        SwitchRegionType(MainButtonOnly);
}

void MainForm::watchRecording()
{
    const int event = m_camera.graphEvent();
    // Only these three graph events end the recording; any other value leaves it running.
    if (event != PLEXO_E_DISK_FULL && event != PLEXO_E_FILE_INVALID
        && event != PLEXO_E_FILE_NOT_FOUND)
        return;
    emit SignalToStopRecord();
    StopRecord();
    // The pad is restored only if the record form was open (Record state 2), the same way a second
    // record press restores it.
    if (m_states[Record] == 2) {
        setState(Record, 1);
        for (PadButton button : {Capture, Freeze, TimeLapse})
            setState(button, 1);
        emit SetRecordFormVisible(false);
    }
    // Only a full disk gets a message; an invalid or missing file stops the recording without one.
    if (event == PLEXO_E_DISK_FULL)
        warn(tr("There is not enough free disk space to save the file."));
}

// The receiver needs over a second to answer, so it is asked off the GUI thread.
void MainForm::pollWireless()
{
    // At most one query runs at a time. Polling stops once a device is listed or when
    // wirelessListed has used up the retries.
    if (m_wirelessListed || m_wirelessRetries <= 0 || m_wireless.isRunning())
        return;
    // The task captures only the camera pointer and hands both counts back as a pair for
    // wirelessListed.
    PadCamera *camera = &m_camera;
    m_wireless.setFuture(QtConcurrent::run([camera] {
        int present = 0;
        int product6003 = 0;
        camera->wirelessDevices(&present, &product6003);
        return std::pair{present, product6003};
    }));
}

// Reads the pair from the finished query; the listing succeeds only when exactly one device is
// present.
void MainForm::wirelessListed()
{
    const auto [present, product6003] = m_wireless.result();
    if (present != 1) {
        // A failed answer costs one retry and leaves m_wirelessListed false, so a later tick asks
        // again while retries remain.
        --m_wirelessRetries;
        return;
    }
    // A nonzero product6003 count marks the device as a Plover, and the command set is retargeted
    // to match.
    m_plover = product6003 != 0;
    m_commands.setDevice(m_model, m_plover);
    if (m_plover)
        emit UpdatePloverStatus(true);
    m_wirelessListed = true;
    m_deviceState = DeviceNotReady;
    refreshButtons();
}

void MainForm::pollPresence()
{
    // The cases are checked in order: camera gone while in use, camera absent, camera in storage
    // mode, camera back but not ready, and keypad power while ready.
    m_deviceType = m_camera.deviceType();
    // Presenter and Egret count as lost only while live view runs; otherwise they fall through to
    // the plain absent handling below.
    if (m_deviceType == NoCamera && m_model != PLEXO_MODEL_NONE
        && ((m_model != PLEXO_MODEL_PRESENTER && m_model != PLEXO_MODEL_EGRET) || liveViewRunning())) {
        cameraLost();
        return;
    }
    if (m_deviceType == NoCamera) {
        // Once the state is DeviceAbsent, later ticks return here, so the buttons are not
        // refreshed again on every tick.
        if (m_deviceState == DeviceAbsent)
            return;
        // The preview and the held device object are released only when the device was Ready.
        if (m_deviceState == DeviceReady) {
            m_camera.uninitializePreview();
            if (m_deviceObjectHeld) {
                m_camera.releaseDeviceObject();
                m_deviceObjectHeld = false;
            }
        }
        m_deviceState = DeviceAbsent;
        refreshButtons();
        return;
    }
    // Register and Heron are excluded here, so a storage-mode report from them goes on to the
    // ready checks below.
    if (m_deviceType == CameraInStorage && m_model != PLEXO_MODEL_REGISTER && m_model != PLEXO_MODEL_HERON) {
        if (m_deviceObjectHeld) {
            m_camera.releaseDeviceObject();
            m_deviceObjectHeld = false;
        }
        // Egret repeats this on every tick: it is set NotReady with power 0, then Absent if its
        // drive name cannot be read.
        if (m_model == PLEXO_MODEL_EGRET) {
            m_deviceState = DeviceNotReady;
            m_powerFlag = 0;
            refreshButtons();
            if (m_camera.driveName(&m_driveName) != 0) {
                m_deviceState = DeviceAbsent;
                refreshButtons();
            }
            return;
        }
        // The other models do this only once; later ticks in DeviceNotReady return here.
        if (m_deviceState == DeviceNotReady)
            return;
        m_camera.uninitializePreview();
        m_deviceState = DeviceNotReady;
        // A nonzero result from either drive query marks the device as absent.
        if (m_camera.driveName(&m_driveName) != 0
            || m_camera.driveQueryPower(m_driveName, &m_powerFlag) != 0)
            m_deviceState = DeviceAbsent;
        refreshButtons();
        return;
    }
    if (m_deviceState != DeviceReady) {
        cameraReturned();
        return;
    }
    // A ready keypad model has its power register read on every tick, so power changes are seen
    // here.
    if (m_model == PLEXO_MODEL_KEYPAD) {
        m_camera.sensorSelectKeypad();
        applyKeypadPower();
    }
}

// A recording in progress is closed before the message waits for the user.
void MainForm::cameraLost()
{
    logLine(QStringLiteral("Enter MainForm::QueryTimer -> Device is gone !!!"));
    m_pollTimer.stop();
    // Windows that close while the recording is finalised must not end the process
    // before the user has read why.
    m_ending = true;
    // The recording is finalised and the keypad thread is joined before the modal warning runs.
    finaliseRecording();
    stopKeypadThread();
    m_warning(tr("Connection has been terminated."), true);
    // m_ending is cleared again before endProcess; the poll timer is already stopped, so no later
    // tick runs.
    m_ending = false;
    endProcess(1);
}

void MainForm::cameraReturned()
{
    // The state from before the reset lets the keypad model reinitialise its sensor only after the
    // device was absent.
    const int previousState = m_deviceState;
    m_camera.uninitializePreview();
    if (m_deviceObjectHeld) {
        m_camera.releaseDeviceObject();
        m_deviceObjectHeld = false;
    }
    m_camera.selectCaptureDevice();
    m_deviceType = m_camera.deviceType();
    switch (m_model) {
    case PLEXO_MODEL_OLD:
        m_deviceState = DeviceReady;
        break;
    case PLEXO_MODEL_PRESENTER:
        m_camera.presenterQueryPower(&m_powerFlag);
        // Presenter is ready only when its power flag reads exactly 1.
        m_deviceState = m_powerFlag == 1 ? DeviceReady : DeviceNotReady;
        break;
    case PLEXO_MODEL_REGISTER:
    case PLEXO_MODEL_HERON:
        m_deviceState = DeviceNotReady;
        break;
    case PLEXO_MODEL_KEYPAD:
        if (previousState == DeviceAbsent) {
            m_camera.sensorUninitialize();
            m_camera.sensorInitialize();
            m_powerFlag = 0;
        }
        m_camera.sensorSelectKeypad();
        applyKeypadPower();
        break;
    case PLEXO_MODEL_EGRET:
        // Egret takes the device object here; pollPresence releases it again on storage mode or
        // absence.
        m_camera.takeDeviceObject();
        m_deviceObjectHeld = true;
        m_deviceState = DeviceReady;
        m_powerFlag = 1;
        break;
    default:
        break;
    }
    refreshButtons();
    // The model is learned only once, from the first camera that answers, and CameraFound is
    // emitted only if that model can be identified.
    if (m_model == PLEXO_MODEL_NONE) {
        m_model = m_camera.deviceModel();
        m_commands.setDevice(m_model, m_plover);
        if (m_model != PLEXO_MODEL_NONE)
            emit CameraFound();
    }
}

// Register 9 gives the keypad's power, and m_powerFlag remembers the last edge. With power 1 and
// flag 0 the device becomes ready, and a second 1 does nothing. With power 255 and flag 1 live
// view stops, both panels close and the device becomes not ready. Any other value only refreshes
// the buttons.
void MainForm::applyKeypadPower()
{
    int power = 0;
    // On a failed read, power stays 0, which falls to the last branch and only refreshes the
    // buttons.
    if (!m_camera.sensorRead(9, &power))
        logLine(QStringLiteral("PowerOn -> ALC_ReadSensorRegister Error!!!"));
    if (power == 1 && m_powerFlag == 0) {
        m_powerFlag = 1;
        m_deviceState = DeviceReady;
        refreshButtons();
    } else if (power == 255 && m_powerFlag == 1) {
        if (liveViewRunning())
            stopLiveView();
        closePanel(true);
        closePanel(false);
        m_powerFlag = 0;
        m_deviceState = DeviceNotReady;
        refreshButtons();
    } else if (power != 1 && power != 255) {
        refreshButtons();
    }
}

void MainForm::startKeypadThread()
{
    // A thread is created only for a Wren with a Plover or for a Heron, and never while one
    // already exists.
    if (m_detectThread || !((m_model == PLEXO_MODEL_WREN && m_plover) || m_model == PLEXO_MODEL_HERON))
        return;
    m_detectThread = new DetectThread(m_camera, m_model == PLEXO_MODEL_WREN ? DetectThread::PloverDock
                                                             : DetectThread::Heron);
    connect(m_detectThread, &DetectThread::FreezeKeyPadClick, this, &MainForm::FreezeButtonPress);
    connect(m_detectThread, &DetectThread::CaptureKeyPadClick, this, &MainForm::keypadCapture);
    m_detectThread->start(QThread::InheritPriority);
}

void MainForm::stopKeypadThread()
{
    if (!m_detectThread)
        return;
    // The GUI thread blocks in wait until the thread returns. Clearing the pointer afterwards lets
    // startKeypadThread create a new thread later.
    m_detectThread->requestStop();
    m_detectThread->wait();
    delete m_detectThread;
    m_detectThread = nullptr;
}

void MainForm::keypadCapture()
{
    // The sound plays before CaptureButtonRelease runs, even when that call then returns early
    // because the Capture state is 0.
    m_sound->play();
    CaptureButtonRelease();
}
