// SPDX-License-Identifier: GPL-2.0-or-later
// The main window's time lapse: waits for the start time, takes one picture per tick of
// its capture timer, counts them and stops. The main window forwards its slots here and
// relays the signals to the progress window, the picture window and the overlay.
#pragma once

#include <QImage>
#include <QObject>
#include <QString>

#include <functional>

class TimeLapseClock;

class TimeLapseController : public QObject
{
    Q_OBJECT

public:
    enum Mode { Idle = 0, RightNow = 1, Waiting = 2 };
    enum StopType { StopAfterTime = 1, StopAfterFrames = 2 };

    // The newest camera frame at the stream's native size; null when there is none.
    using FrameSource = std::function<QImage()>;

    // The clock is not owned; null is the wall clock.
    explicit TimeLapseController(FrameSource frames, TimeLapseClock *clock = nullptr,
                                 QObject *parent = nullptr);

    // Whole mebibytes free on the volume of a folder; tests fake a full disk.
    using FreeSpaceProbe = std::function<qint64(const QString &folder)>;
    void setFreeSpaceProbe(FreeSpaceProbe probe) { m_freeSpace = std::move(probe); }

    // Waiting for the start time or capturing.
    bool isActive() const { return m_mode != Idle || m_timerId != -1; }
    int mode() const { return m_mode; }
    int totalFrames() const { return m_totalFrames; }
    int currentFrame() const { return m_currentFrame; }
    // Where the pictures go: the folder the dialog chose, else the storage path.
    QString pictureFolder() const;

public slots:
    void TimeLapseInformation(int stopType, qreal interval, qreal hours, qreal frames);
    void EnableTimeLapse(int type, QString prefix, int startDate, int startTime);
    void TimeLapseCapture();
    void StopTimeLapse();
    void KillTimeLapse();
    // The main window's polling tick: starts a waiting time lapse once its start time
    // has come, however late the tick.
    void CheckStartTime();
    void UpdateStoragePath(QString path);
    void SetTimeLapseDirectory(QString folder);

signals:
    void SignalForProcessFormShow();
    void SignalForUpdateTimeLapse(int currentFrame, int totalFrames);
    void SignalForTimeLapseEnd();
    void EnableThumbThread(bool enable);
    // Connected directly: the overlay fills the image before the emit returns.
    void GetSceneContent(QImage &image);
    // The main window restores its buttons, as when the dialog closes unaccepted.
    void TimeLapseStopped();

private:
    void startCaptureTimer();
    void stop();
    void onClockTimeout(int id);
    void openWarning(const QString &title, const QString &text);

    FrameSource m_frames;
    TimeLapseClock *m_clock;
    FreeSpaceProbe m_freeSpace;

    int m_mode = Idle;
    QString m_prefix;
    int m_startDate = 0;
    int m_startTime = 0;
    int m_stopType = StopAfterTime;
    qreal m_interval = 0;
    qreal m_captureHours = 0;
    qreal m_captureFrames = 0;
    int m_totalFrames = 0;
    int m_currentFrame = 0;
    int m_timerId = -1;
    QImage m_sceneImage;
    QString m_storagePath;
    QString m_directory;
};
