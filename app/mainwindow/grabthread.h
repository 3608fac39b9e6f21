// SPDX-License-Identifier: GPL-2.0-or-later
// Polls the capture library for the newest frame and hands it to the live view as
// an in-memory bitmap file, one frame in flight at a time.
#pragma once

#include <QByteArray>
#include <QImage>
#include <QMutex>
#include <QThread>
#include <QWaitCondition>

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
    // While paused the thread takes no frames (the library decodes none) and
    // sleeps until resumed or stopped.
    void setPaused(bool paused);
    bool isPaused() const { return m_paused; }

    // True while data is the frame emitted last and not yet taken or dropped.
    bool isInFlight(const unsigned char *data) const;
    // The receiver drops the frame in flight: the thread may emit the next one.
    void releaseFrame(const unsigned char *data);
    // The receiver shows the frame in flight straight from its buffer: that buffer
    // stays untouched until another frame is shown or the thread is deleted; the
    // one shown before goes back to the thread.
    void displayFrame(const unsigned char *data);

    // The view's video area. The library is asked for frames no larger than
    // it needs to cover the area (camera JPEG decodes straight to half size
    // and below); a frame still larger is scaled to the area right after the
    // library wrote it, while it is still in this core's cache, so the paint
    // only copies it.
    void setDisplayArea(QSize area);
    // The frame in flight or shown, scaled to the area and upright; null when
    // it was not larger than the area. It stays as long as the frame's buffer.
    const QImage *fittedOf(const unsigned char *data) const;

    // The 54-byte header of a bottom-up 32-bit bitmap of that size.
    static QByteArray bitmapHeader(int width, int height);

signals:
    // data stays untouched until releaseFrame(data), a later displayFrame() or
    // the thread is deleted. Its header tells the frame's size, which may be
    // smaller than native.
    void UpdateBuffer(unsigned char *data, long length);

protected:
    void run() override;

private:
    CaptureBackend *m_capture;
    const int m_width;
    const int m_height;
    const int m_frameLength;

    void waitWhilePaused();
    void fitSlot(int slot, int width, int height, QSize area);

    // Two complete bitmaps: the one shown, painted without a copy, and the one
    // in flight. A frame is taken only when none is in flight: one taken
    // earlier could be replaced before it is shown, and the library would have
    // decoded it for nothing.
    static constexpr int SlotCount = 2;
    QByteArray m_bitmaps[SlotCount];
    unsigned char *m_slots[SlotCount] = {};
    std::atomic<int> m_inFlight{-1};
    std::atomic<int> m_displayed{-1};
    std::atomic<bool> m_stop{false};
    std::atomic<bool> m_paused{false};
    std::atomic<qint64> m_area{0}; // width << 32 | height
    QImage m_fitted[SlotCount];
    bool m_hasFitted[SlotCount] = {};
    QImage m_halves[2]; // the grab thread's steps towards a fitted frame
    QMutex m_pauseMutex;
    QWaitCondition m_resumed;
};
