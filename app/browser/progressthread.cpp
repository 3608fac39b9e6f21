// SPDX-License-Identifier: GPL-2.0-or-later
// Counts the recording warm-up in steps for the picture window's progress bar.
#include "browser/progressthread.h"

ProgressThread::ProgressThread(int stepMs, QObject *parent)
    : QThread(parent), m_stepMs(qMax(stepMs, 1))
{
}

ProgressThread::~ProgressThread()
{
    requestStop();
    wait();
}

void ProgressThread::requestStop()
{
    QMutexLocker lock(&m_mutex);
    m_stop = true;
    m_wake.wakeAll();
}

void ProgressThread::run()
{
    for (int step = 0; !m_stop; ++step) {
        emit Notify(step);
        QMutexLocker lock(&m_mutex);
        if (!m_stop)
            m_wake.wait(&m_mutex, m_stepMs);
    }
}
