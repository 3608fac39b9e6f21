// SPDX-License-Identifier: GPL-2.0-or-later
// Polls the capture library for the newest frame and hands it to the live view as
// an in-memory bitmap file, one frame in flight at a time.
#include "mainwindow/grabthread.h"

#include "mainwindow/capturebackend.h"

#include <QtEndian>

#include <cstring>

namespace {
template<typename T>
void put(char *at, T value)
{
    qToLittleEndian<T>(value, at);
}
} // namespace

QByteArray GrabThread::bitmapHeader(int width, int height)
{
    const quint32 frameLength = quint32(width) * quint32(height) * 4;
    QByteArray header(BitmapHeaderSize, '\0');
    char *h = header.data();
    h[0] = 'B';
    h[1] = 'M';
    put<quint32>(h + 2, frameLength + BitmapHeaderSize);
    put<quint32>(h + 10, BitmapHeaderSize);
    put<quint32>(h + 14, 40);
    put<qint32>(h + 18, width);
    put<qint32>(h + 22, height); // positive: rows bottom-up, as the library delivers them
    put<quint16>(h + 26, 1);
    put<quint16>(h + 28, 32);
    return header;
}

GrabThread::GrabThread(CaptureBackend *capture, int width, int height, QObject *parent)
    : QThread(parent), m_capture(capture), m_width(qMax(width, 0)), m_height(qMax(height, 0)),
      m_frameLength(m_width * m_height * 4)
{
    const QByteArray header = bitmapHeader(m_width, m_height);
    for (int slot = 0; slot < SlotCount; ++slot) {
        m_bitmaps[slot] = QByteArray(bitmapLength(), '\0');
        m_slots[slot] = reinterpret_cast<unsigned char *>(m_bitmaps[slot].data());
        std::memcpy(m_slots[slot], header.constData(), BitmapHeaderSize);
    }
}

GrabThread::~GrabThread()
{
    requestStop();
    wait();
}

void GrabThread::requestStop()
{
    m_stop = true;
}

bool GrabThread::isInFlight(const unsigned char *data) const
{
    const int slot = m_inFlight.load();
    return data && slot >= 0 && data == m_slots[slot];
}

void GrabThread::releaseFrame(const unsigned char *data)
{
    if (isInFlight(data))
        m_inFlight.store(-1);
}

void GrabThread::displayFrame(const unsigned char *data)
{
    if (!isInFlight(data))
        return;
    // Shown first, then no longer in flight: the thread never sees the slot free.
    m_displayed.store(m_inFlight.load());
    m_inFlight.store(-1);
}

void GrabThread::run()
{
    if (m_frameLength <= 0 || !m_capture)
        return;
    int staged = -1; // slot holding a frame not yet emitted
    while (!m_stop) {
        // The library copies straight into the pixel part of a free bitmap: the
        // staged one (a newer frame replaces it) or one neither in flight nor shown.
        int target = staged;
        if (target < 0) {
            const int inFlight = m_inFlight.load();
            const int displayed = m_displayed.load();
            for (int slot = 0; slot < SlotCount && target < 0; ++slot)
                if (slot != inFlight && slot != displayed)
                    target = slot;
        }
        int got = 0;
        m_capture->CaptureStillImageToFile2(m_slots[target] + BitmapHeaderSize, &got);
        if (got)
            staged = target;

        if (staged >= 0 && m_inFlight.load() < 0 && !m_stop) {
            m_inFlight.store(staged);
            emit UpdateBuffer(m_slots[staged], long(bitmapLength()));
            staged = -1;
        }
        if (!m_stop)
            msleep(PollIntervalMs);
    }
}
