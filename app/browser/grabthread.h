// SPDX-License-Identifier: GPL-2.0-or-later
// Polls the capture library for the newest frame and hands it to the live view as
// an in-memory bitmap file, one frame in flight at a time.
#pragma once

#include <QByteArray>
#include <QThread>

#include <atomic>

class CaptureBackend;

class GrabThread : public QThread
{
    Q_OBJECT

public:
    static constexpr int BitmapHeaderSize = 54;
    static constexpr int PollIntervalMs = 10;

    GrabThread(CaptureBackend *capture, int width, int height, QObject *parent = nullptr);
    ~GrabThread() override;

    int frameLength() const { return m_frameLength; }
    int bitmapLength() const { return m_frameLength + BitmapHeaderSize; }

    // The loop ends at its next check; the owner then waits for the thread.
    void requestStop();

    // True while data is the frame emitted last and not yet released.
    bool isInFlight(const unsigned char *data) const;
    // The receiver has decoded the frame: the thread may emit the next one.
    void releaseFrame(const unsigned char *data);

    // The 54-byte header of a bottom-up 32-bit bitmap of that size.
    static QByteArray bitmapHeader(int width, int height);

signals:
    // data stays untouched until releaseFrame(data) or the thread is deleted.
    void UpdateBuffer(unsigned char *data, long length);

protected:
    void run() override;

private:
    CaptureBackend *m_capture;
    const int m_width;
    const int m_height;
    const int m_frameLength;

    // Two complete bitmaps: one may be in flight while the other takes the newest
    // frame, so frames never pile up and a newer one replaces an undelivered one.
    QByteArray m_bitmaps[2];
    unsigned char *m_slots[2] = {nullptr, nullptr};
    std::atomic<int> m_inFlight{-1};
    std::atomic<bool> m_stop{false};
};
