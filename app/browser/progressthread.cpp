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
    {
        std::lock_guard lock(m_mutex);
        m_stop = true;
    }
    m_wake.notify_all();
}

void ProgressThread::run()
{
    std::unique_lock lock(m_mutex);
    for (int step = 0; !m_stop; ++step) {
        lock.unlock();
        emit Notify(step);
        lock.lock();
        m_wake.wait_for(lock, std::chrono::milliseconds(m_stepMs), [this] { return m_stop; });
    }
}
