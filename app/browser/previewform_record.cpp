// SPDX-License-Identifier: GPL-2.0-or-later
// The picture window's recordings: start with the model's warm-up and progress bar,
// stop and return to the preview.
#include "browser/previewform.h"

#include "mainwindow/capturebackend.h"
#include "browser/mediapanel.h"
#include "browser/previewdesktop.h"
#include "browser/recordingcontroller.h"
#include "browser/recordingplan.h"
#include "browser/thumbthread.h"
#include "mainwindow/viewwidget.h"
#include "core/log.h"
#include "core/settingsstore.h"
#include "plexo.h"

#include <QLabel>
#include <QProgressBar>

#include <cstdint>
#include <string>

namespace {
constexpr int AudioListSize = 8192;
constexpr int MaxRecordingPathChars = 255;

// The audio source to record from: the chosen one when present, else the first;
// empty for none. A failed listing is reported once and records without sound.
QByteArray chooseAudioSource(CaptureBackend *capture, const QString &wanted, bool *listFailed)
{
    // The buffer starts zeroed and the names come back separated by zero bytes, so the split
    // yields empty pieces for the unused tail, which are dropped. For example, Mic A, Mic B and
    // padding give two sources.
    QByteArray names(AudioListSize, '\0');
    *listFailed = capture->ListAudioCaptureSources(names.data(), AudioListSize) < 0;
    if (*listFailed)
        return {};
    QList<QByteArray> sources;
    for (const QByteArray &name : names.split('\0'))
        if (!name.isEmpty())
            sources << name;
    // The match ignores case, so a stored name mic b picks Mic B. An unmatched or empty wanted
    // name falls back to the first source.
    for (const QByteArray &name : std::as_const(sources))
        if (QString::fromUtf8(name).compare(wanted, Qt::CaseInsensitive) == 0)
            return name;
    return sources.isEmpty() ? QByteArray() : sources.first();
}
} // namespace

void PreviewForm::StartRecord()
{
    if (!m_capture)
        return;
    const SettingsRecord &settings = SettingsStore::record();
    const QString file = recordingFileName(m_storage.path(), QDateTime::currentDateTime());
    const std::wstring wideFile = file.toStdWString();
    // Raw video only when compression is off: an empty stored name still compresses,
    // through the library's automatic choice.
    const bool compress = settings.EnableVideoCodec == 1;
    const QByteArray codec = settings.VideoCodec.toUtf8();
    QByteArray audio;
    // A failed listing only warns: the recording still starts, without sound.
    if (settings.EnableAudioRecorder == 1) {
        bool listFailed = false;
        audio = chooseAudioSource(m_capture, settings.AudioName, &listFailed);
        if (listFailed)
            m_desktop->warning(this, tr("Warning"),
                               tr("[04] Please check if the Audio driver in the Device Manager is "
                                  "normal."));
    }
    // These pointers point into codec and audio, which live until StartRecord returns. The
    // deferred step below derives them again from its own copies.
    const char *codecName = compress ? codec.constData() : nullptr;
    const char *audioName = audio.isEmpty() ? nullptr : audio.constData();

    const bool logoModel = isLogoModel(m_deviceModel);
    // Pending steps and a pending preview start are dropped before the preview graph is torn down,
    // so they cannot act on the graph being replaced.
    cancelPendingSteps();
    m_startPending = false;
    emit ClearAnnotation();
    if (logoModel)
        emit StopGrabFrameFromHeronX();
    m_panel->setScanPaused(true);
    if (logoModel)
        StopGrabFrame();
    stopLogoPhase();
    // A release still pending from an earlier stop is done here, ahead of the teardown and the new
    // GetDirectXObject.
    finishRelease();
    m_capture->StopPreviewVideo();
    m_capture->UninitializePreviewVideo();
    m_capture->ReleaseDirectXObject();
    // RecordTimerTimer acts only while this is set, and StopRecord clears it.
    m_recordingStarting = true;

    const auto window = std::uintptr_t(m_videoArea->winId());
    m_capture->GetDirectXObject(0, window);
    // A longer path would be cut short by the library: a file nobody asked for.
    const bool pathFits = wideFile.size() <= size_t(MaxRecordingPathChars);
    if (logoModel) {
        emit ShowRecordForm(false);
        const int fps = recordingFrameRateArgument(m_deviceModel, m_wireless,
                                                   settings.Resolution2, settings.FrameRate);
        m_capture->InitializePreviewVideo_SetStreamFormat(settings.Resolution, fps, 0, window);
        // A path that does not fit leaves result at -1, so no capture starts and recordingStarted
        // reports the failure.
        int result = -1;
        if (pathFits && m_deviceModel == PLEXO_MODEL_WREN)
            result = m_capture->StartCaptureVideo_Plover(wideFile.c_str(), codecName, audioName, 0);
        else if (pathFits)
            result = m_capture->StartCaptureVideo_UVC(wideFile.c_str(), codecName, audioName, 0);
        if (result >= 0)
            startWarmUp();
        recordingStarted(result, file);
        return;
    }
    if (m_deviceModel == PLEXO_MODEL_KEYPAD || m_deviceModel == PLEXO_MODEL_EGRET) {
        // Keypad and Egret models get a stream format argument chosen from the size code: 10 for
        // codes 10 and 11, otherwise 15.
        m_capture->SetStreamFormat(0, m_sizeCode == 10 || m_sizeCode == 11 ? 10 : 15);
        m_capture->InitializePreviewVideo_MJPG(0, window);
    } else {
        m_capture->InitializePreviewVideo(0, window);
    }
    // The capture starts on a later step. The lambda keeps its own copies of the file name, codec
    // and audio name, because the locals are gone by the time it runs.
    after(100, [this, file, wideFile, compress, codec, audio, pathFits] {
        const char *codecName = compress ? codec.constData() : nullptr;
        const char *audioName = audio.isEmpty() ? nullptr : audio.constData();
        const int result = pathFits
            ? m_capture->StartCaptureVideo(wideFile.c_str(), codecName, audioName)
            : -1;
        // The status form shows at once only on this chain. The logo chain shows it when the
        // warm-up ends in RecordTimerTimer.
        if (result >= 0)
            emit ShowStatusForm();
        recordingStarted(result, file);
    });
}

void PreviewForm::startWarmUp()
{
    const SettingsRecord &settings = SettingsStore::record();
    m_recordLogoLabel->show();
    m_progressBar->setValue(0);
    m_progressBar->show();
    emit UpdateLogoStatus(true);
    const RecordingWarmUp warmUp = recordingWarmUp(m_deviceModel, m_wireless, settings.Resolution2,
                                                   settings.FrameRate, m_sizeCode);
    // The warm-up's timer and step lengths come from the plan for this model, connection,
    // resolution, frame rate and size code.
    m_recording->startWarmUp(warmUp.timerMs, warmUp.stepMs);
}

void PreviewForm::recordingStarted(int result, const QString &file)
{
    // This flag is set before the result is checked, so a failed start sets it too.
    m_streamRunning = true;
    // Every chain shows the library's own video window again; the live view is ours.
    m_capture->VideoWindow_Hide();
    if (result >= 0)
        return;
    logLine(logcat::Browser, LogLevel::Warning, QStringLiteral("PreviewForm::StartRecord -> StartCaptureVideo fail: ") + file);
    m_desktop->warning(this, tr("Warning"), tr("An error was encountered while recording."));
    emit ClearAnnotation();
    emit StopRecordVideo();
}

void PreviewForm::UpdateProgressBar(int step)
{
    // Steps above 100 are ignored. Step 55 also starts the HeronX grab.
    if (step > 100)
        return;
    m_progressBar->setValue(step);
    if (step == 55)
        emit StartGrabFrameFromHeronX();
}

void PreviewForm::ProgressBarTimerTimer()
{
    // Each tick adds one, capped at 100.
    m_progressBar->setValue(qMin(m_progressBar->value() + 1, 100));
}

void PreviewForm::RecordTimerTimer()
{
    // The warm-up's end acts only while a recording is starting; a tick after StopRecord does
    // nothing.
    if (!m_recordingStarting)
        return;
    m_recording->stop();
    emit ShowRecordForm(true);
    emit ShowStatusForm();
    StartGrabFrame();
    // Recording proper starts only after the grab has restarted; the warm-up widgets hide after
    // that.
    m_capture->StartRecordVideo();
    m_recordLogoLabel->hide();
    m_progressBar->hide();
    emit UpdateLogoStatus(false);
}

void PreviewForm::StopRecord()
{
    if (!m_capture)
        return;
    // A stop during the warm-up ends the warm-up too: its timer would open
    // recording streams of a graph that is gone.
    const bool warmingUp = m_recording->isWarmingUp();
    m_recording->stop();
    m_recordLogoLabel->hide();
    m_progressBar->hide();
    if (warmingUp)
        emit UpdateLogoStatus(false);

    const bool logoModel = isLogoModel(m_deviceModel);
    cancelPendingSteps();
    emit ClearAnnotation();
    if (logoModel)
        emit StopGrabFrameFromHeronX();
    // The graph and its DirectX object are released at once here, not through releasePreview's
    // settle time.
    m_capture->StopCaptureVideo();
    m_capture->UninitializePreviewVideo();
    m_capture->ReleaseDirectXObject();
    m_streamRunning = false;
    if (logoModel)
        StopGrabFrame();
    m_recordingStarting = false;
    m_panel->setScanPaused(false);
    // The preview is rebuilt on a later step. If buildPreview fails, it has already warned the
    // user and closed the window, so nothing more runs.
    after(20, [this, logoModel] {
        emit CloseStatusForm();
        if (logoModel)
            emit ShowRecordForm(false);
        if (!buildPreview())
            return;
        m_capture->StartPreviewVideo();
        m_capture->VideoWindow_Hide();
        m_streamRunning = true;
        // Logo models go through the logo phase again, whose end restarts grabbing; other models
        // grab straight away.
        if (logoModel)
            startLogoPhase();
        else
            StartGrabFrame();
        startFrameCheck();
    });
}

void PreviewForm::EnableThumbThread(bool enable)
{
    // Disabling pauses the panel's folder scan and enabling resumes it.
    m_panel->setScanPaused(!enable);
}
