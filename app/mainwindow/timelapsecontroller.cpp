// SPDX-License-Identifier: GPL-2.0-or-later
// The main window's time lapse: start time, capture timer, one picture per tick, stop.
#include "mainwindow/timelapsecontroller.h"

#include "core/log.h"
#include "core/messagebox.h"
#include "mainwindow/picturecomposer.h"
#include "mainwindow/timelapseclock.h"

#include <climits>
#include <cmath>

namespace {
// Below this many free mebibytes in the picture folder, TimeLapseCapture stops the series before
// writing.
constexpr qint64 MinimumFreeMebibytes = 2;

// Whole pictures, never more than an int holds; 0 for nonsense.
int truncatedCount(qreal value)
{
    // NaN, infinity and anything under one picture give 0, which startCaptureTimer treats as
    // nothing to take.
    if (!std::isfinite(value) || value < 1)
        return 0;
    // Values at or above INT_MAX clamp to it before the cast, since converting an out-of-range
    // double to int is undefined; 12.9 gives 12.
    return value >= qreal(INT_MAX) ? INT_MAX : int(std::trunc(value));
}

// yyyyMMddHHmmss as one number, so that later moments compare larger.
qint64 momentKey(int date, int time)
{
    // Shifting the date six decimal places leaves room for HHmmss up to 235959, so comparing keys
    // compares moments.
    return qint64(date) * 1000000 + time;
}
} // namespace

TimeLapseController::TimeLapseController(FrameSource frames, TimeLapseClock *clock,
                                         QObject *parent)
    : QObject(parent), m_frames(std::move(frames)),
      m_clock(clock ? clock : new TimeLapseClock(this)), m_freeSpace(freeMebibytes)
{
    connect(m_clock, &TimeLapseClock::timeout, this, &TimeLapseController::onClockTimeout);
}

QString TimeLapseController::pictureFolder() const
{
    return m_directory.isEmpty() ? m_storagePath : m_directory;
}

void TimeLapseController::TimeLapseInformation(int stopType, qreal interval, qreal hours,
                                               qreal frames)
{
    m_stopType = stopType;
    m_interval = interval;
    m_captureHours = hours;
    m_captureFrames = frames;
    if (stopType == StopAfterTime)
        m_totalFrames = interval > 0 ? truncatedCount(hours * 60 * 60 / interval) : 0;
    else
        m_totalFrames = truncatedCount(frames);
    // Progress restarts and the new total is reported at once as 0 of it.
    m_currentFrame = 0;
    emit SignalForUpdateTimeLapse(0, m_totalFrames);
}

void TimeLapseController::EnableTimeLapse(int type, QString prefix, int startDate, int startTime)
{
    if (type != RightNow && type != Waiting) {
        logLine(QStringLiteral("TimeLapseController::EnableTimeLapse -> unknown start type %1")
                    .arg(type));
        return;
    }
    if (m_timerId != -1) { // a new series replaces one still running
        m_clock->stopRepeating(m_timerId);
        m_timerId = -1;
    }
    m_mode = type;
    m_prefix = prefix;
    // The progress window shows before any capture, even while a start time is still to come.
    emit SignalForProcessFormShow();
    if (type == RightNow) {
        startCaptureTimer();
    } else {
        m_startDate = startDate;
        m_startTime = startTime;
        // Checked at once, so a start time already past begins capturing without waiting for the
        // polling tick.
        CheckStartTime();
    }
}

void TimeLapseController::CheckStartTime()
{
    if (m_mode != Waiting)
        return;
    const QDateTime now = m_clock->now();
    // The clock's local time turned into the same yyyyMMddHHmmss key as the stored start.
    const qint64 current = momentKey(now.date().toString(QStringLiteral("yyyyMMdd")).toInt(),
                                     now.time().toString(QStringLiteral("HHmmss")).toInt());
    if (current < momentKey(m_startDate, m_startTime))
        return;
    // Leaving Waiting first makes later polling ticks return early; from here on isActive rests on
    // m_timerId.
    m_mode = Idle;
    startCaptureTimer();
}

void TimeLapseController::startCaptureTimer()
{
    // Seconds to whole milliseconds: 0.5 s is 500 ms; anything under a millisecond truncates to 0
    // and is refused.
    const qreal periodMs = std::trunc(m_interval * 1000);
    if (!std::isfinite(periodMs) || periodMs < 1 || m_totalFrames <= 0) {
        logLine(QStringLiteral("TimeLapseController::startCaptureTimer -> no pictures to take "
                               "(interval %1, total %2)")
                    .arg(m_interval)
                    .arg(m_totalFrames));
        stop();
        return;
    }
    // Periods beyond INT_MAX ms clamp to it before the int conversion.
    m_timerId = m_clock->startRepeating(periodMs >= qreal(INT_MAX) ? INT_MAX : int(periodMs));
}

void TimeLapseController::onClockTimeout(int id)
{
    // The clock may run other timers; only ticks of the current series capture.
    if (id == m_timerId)
        TimeLapseCapture();
}

void TimeLapseController::TimeLapseCapture()
{
    if (m_timerId == -1)
        return; // a tick queued before the series stopped
    const QString folder = pictureFolder();
    // Checked before every picture, so a disk that fills during the series stops it; stop comes
    // before the warning, so the timer no longer runs while it is shown.
    if (m_freeSpace(folder) < MinimumFreeMebibytes) {
        stop();
        openWarning(tr("Warning"),
                    tr("There is not enough free disk space to save the file."));
        return;
    }
    // Thumbnail work is turned off around the save and back on after it, whether the save
    // succeeded or failed.
    emit EnableThumbThread(false);

    m_sceneImage = QImage();
    // Cleared first, so a receiver that fills nothing leaves a null overlay rather than the last
    // picture's.
    emit GetSceneContent(m_sceneImage);
    const QString stem =
        m_prefix + QLatin1Char('-') + m_clock->now().toString(QStringLiteral("yyyy-MM-dd-hh-mm-ss"));
    // Without a frame source the frame is null; the picture is composed at the frame's own size.
    const QImage frame = m_frames ? m_frames() : QImage();
    const QString saved =
        savePictureJpeg(composePicture(frame, m_sceneImage, frame.size()), folder, stem);

    const bool failed = saved.isEmpty();
    // A failed save jumps the count to one below the total, so the increment reaches it and the
    // series stops: with 240 in all, the count becomes 240.
    if (failed)
        m_currentFrame = m_totalFrames - 1;
    ++m_currentFrame;
    emit SignalForUpdateTimeLapse(m_currentFrame, m_totalFrames);
    if (m_currentFrame >= m_totalFrames)
        stop();
    emit EnableThumbThread(true);
    // The warning comes last, after the series has stopped and thumbnails are back on.
    if (failed)
        openWarning(tr("Warning"), tr("Image save failed !!!"));
}

void TimeLapseController::StopTimeLapse()
{
    stop();
}

void TimeLapseController::KillTimeLapse()
{
    stop();
}

void TimeLapseController::stop()
{
    // Taken before the state is cleared, since isActive reads m_mode and m_timerId.
    const bool wasActive = isActive();
    m_mode = Idle;
    if (m_timerId != -1) {
        m_clock->stopRepeating(m_timerId);
        m_timerId = -1;
    }
    // Nothing to end: the main window's buttons are not in time-lapse state.
    if (!wasActive)
        return;
    emit TimeLapseStopped();
    emit SignalForTimeLapseEnd();
}

void TimeLapseController::UpdateStoragePath(QString path)
{
    m_storagePath = path;
}

void TimeLapseController::SetTimeLapseDirectory(QString folder)
{
    m_directory = folder;
}

void TimeLapseController::openWarning(const QString &title, const QString &text)
{
    openMessageBox(QMessageBox::Warning, title, text, QMessageBox::Yes);
}
