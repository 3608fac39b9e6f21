// SPDX-License-Identifier: GPL-2.0-or-later
// The recording warm-up of the picture window: the record timer that ends it and the
// progress notifier that counts it for the progress bar.
#pragma once

#include <QObject>
#include <QTimer>

class ProgressThread;

class RecordingController : public QObject
{
    Q_OBJECT

public:
    explicit RecordingController(QObject *parent = nullptr);
    ~RecordingController() override;

    // Starts the record timer and a notifier counting one step per stepMs.
    void startWarmUp(int timerMs, int stepMs);
    // Stops both; the notifier is joined.
    void stop();
    bool isWarmingUp() const { return m_timer.isActive(); }

signals:
    // One step of the notifier, 0, 1, 2, …
    void progress(int step);
    // The record timer fired.
    void warmUpElapsed();

private:
    void stopNotifier();

    QTimer m_timer;
    ProgressThread *m_notifier = nullptr;
};
