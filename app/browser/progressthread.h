// SPDX-License-Identifier: GPL-2.0-or-later
// Counts the recording warm-up in steps for the picture window's progress bar.
#pragma once

#include <QThread>

#include <condition_variable>
#include <mutex>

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
    // Standard primitives: the sanitizers see through them, unlike Qt's wait condition.
    std::mutex m_mutex;
    std::condition_variable m_wake;
    bool m_stop = false;
};
