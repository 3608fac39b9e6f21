// SPDX-License-Identifier: GPL-2.0-or-later
// Polls the key-pad camera's freeze and capture keys and reports each press once.
#include "mainwindow/detectthread.h"

#include <chrono>

namespace {
constexpr int FreezeKeyRegister = 10;
constexpr int CaptureKeyRegister = 11;
} // namespace

DetectThread::DetectThread(PadCamera &camera, Kind kind, QObject *parent)
    : QThread(parent)
    , m_camera(camera)
    , m_dialect(kind == PloverDock ? RegisterDialect::Plover : RegisterDialect::Heron)
{
}

DetectThread::~DetectThread()
{
    requestStop();
    wait();
}

void DetectThread::requestStop()
{
    std::lock_guard lock(m_mutex);
    m_stop = true;
    m_wake.notify_all();
}

void DetectThread::run()
{
    for (;;) {
        int freeze = 0;
        int capture = 0;
        m_camera.readRegister(m_dialect, FreezeKeyRegister, &freeze);
        m_camera.readRegister(m_dialect, CaptureKeyRegister, &capture);
        // The camera latches a press until it is acknowledged with 0.
        if (freeze == 1) {
            m_camera.writeRegister(m_dialect, FreezeKeyRegister, 0);
            emit FreezeKeyPadClick();
        }
        if (capture == 1) {
            m_camera.writeRegister(m_dialect, CaptureKeyRegister, 0);
            emit CaptureKeyPadClick();
        }
        std::unique_lock lock(m_mutex);
        if (m_wake.wait_for(lock, std::chrono::milliseconds(PeriodMs), [this] { return m_stop; }))
            return;
    }
}
