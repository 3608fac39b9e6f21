// SPDX-License-Identifier: GPL-2.0-or-later
// The picture window's camera stream: start and stop per model, the logo phase,
// resolution changes, freeze and the still shown while drawing.
#include "browser/previewform.h"

#include "mainwindow/capturebackend.h"
#include "mainwindow/grabthread.h"
#include "browser/previewdesktop.h"
#include "browser/recordingplan.h"
#include "mainwindow/viewwidget.h"
#include "core/log.h"
#include "core/settingsstore.h"
#include "plexo.h"

#include <QLabel>
#include <QListWidget>
#include <QPixmap>

#include <cstdint>
#include <vector>

namespace {
constexpr int LogoPhaseMs = 7000;
constexpr int FrameCheckMs = 500;

void writeSetting(const QString &key, const QString &value)
{
    SettingsStore::writeKey(key, value);
}
} // namespace

// Model changes reset the stream settings; a wired model 4 cannot carry the large sizes.
static void adjustStreamSettings(int model, bool wireless)
{
    SettingsRecord &settings = SettingsStore::record();
    if (!isLogoModel(model))
        return;
    if (model != settings.DeviceModel) {
        settings.DeviceModel = model;
        writeSetting(QStringLiteral("DeviceModel"), QString::number(model));
        if (model == PLEXO_MODEL_WREN) {
            settings.Resolution = 3;
            settings.Resolution2 = QStringLiteral("MJPG,640x480");
            writeSetting(QStringLiteral("Resolution"), QStringLiteral("3"));
            writeSetting(QStringLiteral("Resolution2"), settings.Resolution2);
        } else {
            settings.Resolution = 0;
            writeSetting(QStringLiteral("Resolution"), QStringLiteral("0"));
        }
        settings.FrameRate = 20;
        writeSetting(QStringLiteral("FrameRate"), QStringLiteral("20"));
    } else if (model == PLEXO_MODEL_WREN && !wireless
               && (settings.Resolution2 == QLatin1String("MJPG,2048x1536")
                   || settings.Resolution2 == QLatin1String("MJPG,1920x1080")
                   || settings.Resolution2 == QLatin1String("MJPG,1280x720"))) {
        settings.Resolution = 16;
        settings.Resolution2 = QStringLiteral("MJPG,1024x768");
        writeSetting(QStringLiteral("Resolution"), QStringLiteral("16"));
        writeSetting(QStringLiteral("Resolution2"), settings.Resolution2);
    }
}

void PreviewForm::StartPreview()
{
    // The main window's return to live calls this while a stream runs.
    if (m_streamRunning || m_startPending) {
        logLine(logcat::Browser, LogLevel::Info, QStringLiteral("PreviewForm::StartPreview -> stream already running"));
        returnToLive();
        return;
    }
    leaveToLive();
    m_deviceModel = m_capture ? m_capture->Query_DeviceModel() : 0;
    adjustStreamSettings(m_deviceModel, m_wireless);
    m_hintLabel->hide();
    m_logoLabel->show();
    m_startPending = true;
    // The graph is built once the window has shown its logo, not before the first paint.
    afterFirstPaint([this] {
        m_startPending = false;
        startStream();
    });
}

void PreviewForm::leaveToLive()
{
    m_list->clearSelection();
    emit ClearAnnotation();
    emit SwitchToPlayBackMode(false);
    m_stillLabel->hide();
    m_openedName.clear();
    m_pictureSize = QSize();
}

void PreviewForm::returnToLive()
{
    const bool pictureShown = m_pictureSize.isValid();
    leaveToLive();
    if (!m_streamRunning || m_frozen || m_recordingStarting || m_logoTimer.isActive())
        return;
    if (pictureShown) {
        emit UpdateThumbModeStatus(false);
        layoutVideo();
    }
    if (!m_view->isGrabbing()) {
        if (isLogoModel(m_deviceModel))
            emit StartGrabFrameFromHeronX();
        StartGrabFrame();
    }
}

void PreviewForm::startStream()
{
    if (!buildPreview())
        return;
    m_capture->StartPreviewVideo();
    readNativeSize();
    layoutVideo();
    if (isLogoModel(m_deviceModel))
        startLogoPhase();
    startFrameCheck();
    m_capture->VideoWindow_Hide();

    m_streamRunning = true;
    emit UpdateThumbModeStatus(false);
    emit StoragePathChanged(m_storage.path());
    after(isLogoModel(m_deviceModel) ? 1200 : 500, [this] { StartGrabFrame(); });
}

// Builds the graph and the model's preview chain; on failure the window closes.
bool PreviewForm::buildPreview()
{
    if (!m_capture)
        return false;
    finishRelease();
    const SettingsRecord &settings = SettingsStore::record();
    const auto window = std::uintptr_t(m_videoArea->winId());
    m_capture->GetDirectXObject(0, window);
    int result;
    if (isLogoModel(m_deviceModel)) {
        m_frameRateArgument = previewFrameRateArgument(m_deviceModel, m_wireless,
                                                       settings.Resolution2, settings.FrameRate);
        result = m_capture->InitializePreviewVideo_SetStreamFormat_Simple(
            settings.Resolution, m_frameRateArgument, 0, window);
    } else if (m_deviceModel == PLEXO_MODEL_OLD || m_deviceModel == PLEXO_MODEL_KEYPAD
               || m_deviceModel == PLEXO_MODEL_EGRET) {
        result = m_capture->InitializePreviewVideo_MJPG_Simple(0, window);
    } else {
        result = m_capture->InitializePreviewVideo_Simple(0, window);
    }
    if (result >= 0)
        return true;

    logLine(logcat::Browser, LogLevel::Warning, QStringLiteral("PreviewForm::StartPreview -> InitializePreviewVideo fail, hr = 0x%1")
                .arg(quint32(result), 8, 16, QLatin1Char('0')));
    failStreamStart();
    return false;
}

void PreviewForm::failStreamStart()
{
    m_desktop->warning(this, tr("Warning"),
                       tr("System video limitation reached. Please refer to the troubleshooting "
                          "section of the application user's manual."));
    m_capture->ReleaseDirectXObject();
    m_streamRunning = false;
    emit PreviewFormCloseTrigger();
    close();
}

void PreviewForm::stopLogoPhase()
{
    m_logoTimer.stop();
    m_frameNumberTimer.stop();
    m_logoLabel->hide();
}

void PreviewForm::startFrameCheck()
{
    if (!usesFrameCheck(m_deviceModel))
        return;
    m_lastFrameCount = 0;
    m_frameNumberTimer.start(FrameCheckMs);
}

void PreviewForm::readNativeSize()
{
    const NativeVideoSize size = nativeVideoSize(m_capture);
    m_nativeWidth = size.width;
    m_nativeHeight = size.height;
    m_sizeCode = size.code;
}

void PreviewForm::startLogoPhase()
{
    m_logoLabel->show();
    emit UpdateLogoStatus(true);
    m_logoTimer.start(LogoPhaseMs);
}

void PreviewForm::LogoTimerTimer()
{
    endLogoPhase(false);
}

void PreviewForm::FrameNumberTimerTimer()
{
    int frames = 0;
    if (m_capture)
        m_capture->GetFrameRate(&frames);
    // A count that grows over half a second is at least one frame per second.
    if (frames > m_lastFrameCount)
        endLogoPhase(true);
    else
        m_lastFrameCount = frames;
}

void PreviewForm::endLogoPhase(bool byFrameCheck)
{
    m_logoTimer.stop();
    m_frameNumberTimer.stop();
    // The logo gives way to the picture only: frames may end the phase before the
    // stream's settle time has shown the video, and the area would stay black.
    if (m_view->isVisibleTo(this))
        m_logoLabel->hide();
    emit ShowRecordForm(m_recordFormShown);
    if (isLogoModel(m_deviceModel) && SettingsStore::record().Count == 0)
        emit ShowConfigForm();
    emit StartGrabFrameFromHeronX();
    after(byFrameCheck ? 1800 : 2000, [this] {
        m_logoLabel->hide();
        if (m_view->isGrabbing())
            m_view->show();
        else
            StartGrabFrame();
        emit UpdateLogoStatus(false);
    });
}

void PreviewForm::StartGrabFrame()
{
    // The logo shown before the stream gives way to the picture; the logo phase's does not.
    if (!m_logoTimer.isActive())
        m_logoLabel->hide();
    m_view->show();
    m_view->startGrab();
}

void PreviewForm::StopGrabFrame()
{
    m_view->stopGrab();
    m_view->hide();
}

// Stops the graph now and releases it after its settle time; what follows the release
// is cancelled by a later stop or start, the release itself never is.
void PreviewForm::releasePreview(int waitMs, std::function<void()> then)
{
    if (isLogoModel(m_deviceModel))
        emit StopGrabFrameFromHeronX();
    m_capture->StopPreviewVideo();
    m_capture->UninitializePreviewVideo();
    m_streamRunning = false;
    m_releasePending = true;
    auto finish = [this, generation = m_stepGeneration, then = std::move(then)] {
        finishRelease();
        if (then && generation == m_stepGeneration)
            then();
    };
    const int scaled = int(waitMs * m_waitScale);
    if (scaled <= 0)
        finish();
    else
        QTimer::singleShot(scaled, this, finish);
}

// A new graph must not be torn down by the release of the old one.
void PreviewForm::finishRelease()
{
    if (!m_releasePending)
        return;
    m_releasePending = false;
    m_capture->ReleaseDirectXObject();
}

void PreviewForm::StopPreview()
{
    cancelPendingSteps();
    m_startPending = false;
    if (!m_streamRunning || !m_capture)
        return;
    // A logo phase must not outlive its stream: its end would start grabbing again.
    stopLogoPhase();
    StopGrabFrame();
    releasePreview(100);
}

void PreviewForm::StopPreviewBeforeSwitchResolution()
{
    cancelPendingSteps();
    m_startPending = false;
    if (!m_streamRunning || !m_capture)
        return;
    stopLogoPhase();
    // Grabbing ends before the graph stops; the widget is hidden afterwards.
    m_view->stopGrab();
    releasePreview(0);
    m_view->hide();
}

void PreviewForm::SwitchResolutionSlot(int, int resolution)
{
    if (!m_capture)
        return;
    cancelPendingSteps();
    m_startPending = false;
    auto rebuild = [this, resolution] {
        finishRelease();
        const auto window = std::uintptr_t(m_videoArea->winId());
        m_capture->GetDirectXObject(0, window);
        const int result = m_capture->InitializePreviewVideo_SetStreamFormat_Simple(
            resolution, m_frameRateArgument, 0, window);
        if (result < 0) {
            failStreamStart();
            return;
        }
        m_capture->StartPreviewVideo();
        m_capture->VideoWindow_Hide();
        m_streamRunning = true;
        readNativeSize();
        layoutVideo();
        if (isLogoModel(m_deviceModel))
            startLogoPhase();
        else
            StartGrabFrame(); // no logo phase would start it again
        startFrameCheck();
    };
    if (!m_streamRunning) {
        rebuild();
        return;
    }
    stopLogoPhase();
    StopGrabFrame();
    releasePreview(200, rebuild);
}

// The library's newest frame at the stream's current size: the live view may have
// stopped (picture opened, logo, size change) and hold an old one. Without a
// stream, what the view showed last.
QImage PreviewForm::grabStill()
{
    if (!m_capture || !m_streamRunning)
        return m_view->currentImage();
    readNativeSize();
    if (m_nativeWidth <= 0 || m_nativeHeight <= 0)
        return m_view->currentImage();
    const qsizetype length = qsizetype(m_nativeWidth) * m_nativeHeight * 4;
    QByteArray bitmap = GrabThread::bitmapHeader(m_nativeWidth, m_nativeHeight);
    bitmap.resize(GrabThread::BitmapHeaderSize + length, '\0');
    const int result = m_capture->CaptureStillImageToFile(
        reinterpret_cast<unsigned char *>(bitmap.data()) + GrabThread::BitmapHeaderSize);
    QImage frame;
    if (result < 0 || !frame.loadFromData(bitmap, "BMP")) {
        logLine(logcat::Browser, LogLevel::Warning, QStringLiteral("PreviewForm::Freeze -> CaptureStillImageToFile fail"));
        return m_view->currentImage();
    }
    return frame;
}

void PreviewForm::Freeze()
{
    m_frozen = true;
    m_stillImage = grabStill();
    m_view->setFrozen(true);
    m_view->hide();
    m_stillLabel->setPixmap(QPixmap::fromImage(m_stillImage));
    m_stillLabel->show();
}

void PreviewForm::UnFreeze()
{
    m_frozen = false;
    m_view->setFrozen(false);
    m_view->show();
    after(200, [this] {
        if (!m_frozen)
            m_stillLabel->hide();
    });
}

void PreviewForm::QueryFreezeImage()
{
    emit SendFreezeImage(m_stillImage);
}

void PreviewForm::SceneMousePress()
{
    if (m_frozen || !m_view->isVisibleTo(this))
        return;
    m_stillLabel->setPixmap(QPixmap::fromImage(m_view->currentImage()));
    m_stillLabel->show();
    m_scenePressShown = true;
}

void PreviewForm::SceneMouseRelease()
{
    if (!m_scenePressShown)
        return;
    m_scenePressShown = false;
    if (!m_frozen)
        m_stillLabel->hide();
}
