// SPDX-License-Identifier: GPL-2.0-or-later
// Polls the key-pad camera's freeze and capture keys and reports each press once.
#pragma once

#include "mainwindow/padcamera.h"

#include <QThread>

#include <condition_variable>
#include <mutex>

class DetectThread : public QThread
{
    Q_OBJECT

public:
    enum Kind { PloverDock = 0, Heron = 1 };
    static constexpr int PeriodMs = 800;

    DetectThread(PadCamera &camera, Kind kind, QObject *parent = nullptr);
    ~DetectThread() override;

    // Wakes the thread from its pause; the owner then waits for it.
    void requestStop();

signals:
    void FreezeKeyPadClick();
    void CaptureKeyPadClick();

protected:
    void run() override;

private:
    PadCamera &m_camera;
    RegisterDialect m_dialect;
    // Standard primitives: the ThreadSanitizer build sees into them, not into Qt's.
    std::mutex m_mutex;
    std::condition_variable m_wake;
    bool m_stop = false;
};
