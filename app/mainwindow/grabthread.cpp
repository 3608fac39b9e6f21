// SPDX-License-Identifier: GPL-2.0-or-later
// Polls the capture library for the newest frame and hands it to the live view as
// an in-memory bitmap file, one frame in flight at a time.
#include "mainwindow/grabthread.h"

#include "mainwindow/capturebackend.h"

#include <QtEndian>

#include <libyuv/scale_argb.h>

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
    QMutexLocker lock(&m_pauseMutex);
    m_stop = true;
    m_resumed.wakeAll();
}

void GrabThread::setPaused(bool paused)
{
    QMutexLocker lock(&m_pauseMutex);
    m_paused = paused;
    if (!paused)
        m_resumed.wakeAll();
}

void GrabThread::waitWhilePaused()
{
    QMutexLocker lock(&m_pauseMutex);
    while (m_paused && !m_stop)
        m_resumed.wait(&m_pauseMutex);
}

void GrabThread::setDisplayArea(QSize area)
{
    m_area = (qint64(qMax(area.width(), 0)) << 32) | qint64(qMax(area.height(), 0));
}

const QImage *GrabThread::fittedOf(const unsigned char *data) const
{
    for (int slot = 0; slot < SlotCount; ++slot)
        if (data && data == m_slots[slot])
            return m_hasFitted[slot] ? &m_fitted[slot] : nullptr;
    return nullptr;
}

void GrabThread::fitSlot(int slot, int width, int height, QSize area)
{
    m_hasFitted[slot] = false;
    if (area.isEmpty() || width < area.width() || height < area.height()
        || QSize(width, height) == area)
        return;
    QImage &fitted = m_fitted[slot];
    if (fitted.size() != area)
        fitted = QImage(area, QImage::Format_RGB32);
    if (fitted.isNull())
        return; // no memory: the paint scales the frame itself
    // Halved by 2 x 2 averages while still twice the area, then bilinear, as
    // the paint's smooth scale would: what is left is less than a halving. A
    // negative height turns the bottom-up rows upright on the first step.
    const uchar *from = m_slots[slot] + BitmapHeaderSize;
    int stride = width * 4;
    int flip = -1;
    for (int step = 0; width / 2 >= area.width() && height / 2 >= area.height(); ++step) {
        QImage &half = m_halves[step % 2];
        if (half.size() != QSize(width / 2, height / 2))
            half = QImage(width / 2, height / 2, QImage::Format_RGB32);
        if (half.isNull()
            || libyuv::ARGBScale(from, stride, width, flip * height, half.bits(),
                                 int(half.bytesPerLine()), half.width(), half.height(),
                                 libyuv::kFilterBox)
                   != 0)
            return;
        from = half.constBits();
        stride = int(half.bytesPerLine());
        width = half.width();
        height = half.height();
        flip = 1;
    }
    m_hasFitted[slot] = libyuv::ARGBScale(from, stride, width, flip * height, fitted.bits(),
                                          int(fitted.bytesPerLine()), area.width(), area.height(),
                                          libyuv::kFilterBilinear)
                        == 0;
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
    while (!m_stop) {
        waitWhilePaused();
        if (m_stop)
            break;
        if (m_inFlight.load() < 0) {
            // The library writes straight into the pixel part of a bitmap that
            // is neither in flight nor shown, no larger than the view needs.
            const int displayed = m_displayed.load();
            const int target = displayed == 0 ? 1 : 0;
            const qint64 packedArea = m_area.load();
            const QSize area(int(packedArea >> 32), int(packedArea & 0xffffffff));
            int got = 0, width = 0, height = 0;
            const int result =
                m_capture->TakeViewFrame(m_slots[target] + BitmapHeaderSize, m_frameLength,
                                         area.width(), area.height(), &width, &height, &got);
            if (result >= 0 && got && width > 0 && height > 0
                && qint64(width) * height * 4 <= m_frameLength && !m_stop) {
                const QByteArray header = bitmapHeader(width, height);
                std::memcpy(m_slots[target], header.constData(), BitmapHeaderSize);
                fitSlot(target, width, height, area);
                m_inFlight.store(target);
                emit UpdateBuffer(m_slots[target], long(BitmapHeaderSize) + long(width) * height * 4);
            }
        }
        if (!m_stop)
            msleep(PollIntervalMs);
    }
}
