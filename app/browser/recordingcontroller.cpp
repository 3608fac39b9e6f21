// SPDX-License-Identifier: GPL-2.0-or-later
// The recording warm-up of the picture window: record timer and progress notifier.
#include "browser/recordingcontroller.h"

#include "browser/progressthread.h"

RecordingController::RecordingController(QObject *parent) : QObject(parent)
{
    m_timer.setSingleShot(false);
    connect(&m_timer, &QTimer::timeout, this, &RecordingController::warmUpElapsed);
}

RecordingController::~RecordingController()
{
    stop();
}

void RecordingController::startWarmUp(int timerMs, int stepMs)
{
    stopNotifier();
    m_timer.start(timerMs);
    m_notifier = new ProgressThread(stepMs, this);
    connect(m_notifier, &ProgressThread::Notify, this, &RecordingController::progress);
    m_notifier->start(QThread::InheritPriority);
}

void RecordingController::stop()
{
    m_timer.stop();
    stopNotifier();
}

// The notifier only sleeps between its steps: it ends at once when told.
void RecordingController::stopNotifier()
{
    if (!m_notifier)
        return;
    m_notifier->requestStop();
    m_notifier->wait();
    delete m_notifier;
    m_notifier = nullptr;
}
