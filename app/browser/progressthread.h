// SPDX-License-Identifier: GPL-2.0-or-later
// Counts the recording warm-up in steps for the picture window's progress bar.
#pragma once

#include <QMutex>
#include <QThread>
#include <QWaitCondition>

#include <atomic>

class ProgressThread : public QThread
{
    Q_OBJECT

public:
    explicit ProgressThread(int stepMs, QObject *parent = nullptr);
    ~ProgressThread() override;

    // The loop ends at once; the owner then waits for the thread.
    void requestStop();

signals:
    void Notify(int step);

protected:
    void run() override;

private:
    const int m_stepMs;
    std::atomic<bool> m_stop{false};
    QMutex m_mutex;
    QWaitCondition m_wake;
};
