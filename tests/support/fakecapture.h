// SPDX-License-Identifier: GPL-2.0-or-later
// A capture library stand-in for the picture window's tests: frames on demand and
// a record of every call.
#pragma once

#include "mainwindow/capturebackend.h"

#include <QColor>
#include <QMutex>
#include <QStringList>

#include <atomic>
#include <deque>
#include <optional>
#include <vector>

// Implements the capture backend interface by appending each call's name, and for some calls its
// arguments, to a mutex-guarded list and returning results the test sets in the public fields.
// Frame calls paint two-colour pictures into the caller's buffer. Tests queue frames with
// pushFrame, or switch on continuous, and then read calls() and framesTaken(). takeFrame is the
// one path that consumes queued frames and counts them, and both the second still-image call and
// the half-size view frame go through it.
class FakeCapture : public CaptureBackend
{
public:
    // width and height set the size of still frames and the base of half-size view frames; code is
    // the third value GetNativeVideoSize reports.
    int width = 640, height = 480, code = 2;
    // Returned by Query_DeviceModel.
    int model = 2;
    // Returned by each of the six InitializePreviewVideo variants.
    int initResult = 0;
    // Returned by each of the three StartCaptureVideo variants; StartRecordVideo always returns 0.
    int recordResult = 0;
    // GetFrameRate reports this as it stands.
    int framesDrawn = 0;
    // When set, takeFrame ignores the queue and paints a colour made from the count of frames
    // taken so far.
    std::atomic<bool> continuous{false}; // a new frame on every poll
    // View frames come at half size when that still covers the area asked
    // for, as the library decodes camera JPEG.
    std::atomic<bool> halvesViewFrames{false};
    // Written before the halving decision, so it is recorded even when the call falls back to the
    // base class.
    std::atomic<int> askedWidth{0}, askedHeight{0}; // the area of the last view frame call
    // Written out by ListAudioCaptureSources.
    QStringList audioSources;
    // Becomes nullopt when a start passes a null codec; it keeps its value through calls that
    // start no recording.
    std::optional<QByteArray> videoCodec; // the compressor the last recording start named

    // Frames are two colours: the top half and the bottom half of the picture.
    void pushFrame(QColor top, QColor bottom)
    {
        // The queue is shared with takeFrame, which pops from it under the same lock.
        QMutexLocker lock(&m_mutex);
        m_queue.push_back({top, bottom});
    }
    // Counts only frames painted by takeFrame; CaptureStillImageToFile does not add to it.
    int framesTaken() const { return m_taken; }
    // Returns a copy made under the lock.
    QStringList calls() const
    {
        QMutexLocker lock(&m_mutex);
        return m_calls;
    }
    void clearCalls()
    {
        QMutexLocker lock(&m_mutex);
        m_calls.clear();
    }

    // log records the call and passes back its second argument, so one line both logs and answers.
    int Query_DeviceModel() override { return log("Query_DeviceModel", model); }
    int GetDirectXObject(std::uintptr_t, std::uintptr_t) override
    {
        return log("GetDirectXObject");
    }
    int InitializePreviewVideo(int, std::uintptr_t) override
    {
        return log("InitializePreviewVideo", initResult);
    }
    int InitializePreviewVideo_Simple(int, std::uintptr_t) override
    {
        return log("InitializePreviewVideo_Simple", initResult);
    }
    int InitializePreviewVideo_MJPG(int, std::uintptr_t) override
    {
        return log("InitializePreviewVideo_MJPG", initResult);
    }
    int InitializePreviewVideo_MJPG_Simple(int, std::uintptr_t) override
    {
        return log("InitializePreviewVideo_MJPG_Simple", initResult);
    }
    // The record carries index and fps: index 0 at fps 100 is logged as
    // "InitializePreviewVideo_SetStreamFormat(0,100)".
    int InitializePreviewVideo_SetStreamFormat(int index, int fps, int, std::uintptr_t) override
    {
        return log(QString("InitializePreviewVideo_SetStreamFormat(%1,%2)").arg(index).arg(fps),
                   initResult);
    }
    int InitializePreviewVideo_SetStreamFormat_Simple(int index, int fps, int,
                                                      std::uintptr_t) override
    {
        return log(
            QString("InitializePreviewVideo_SetStreamFormat_Simple(%1,%2)").arg(index).arg(fps),
            initResult);
    }
    int SetStreamFormat(int index, int fps) override
    {
        return log(QString("SetStreamFormat(%1,%2)").arg(index).arg(fps));
    }
    int StartPreviewVideo() override { return log("StartPreviewVideo"); }
    int StopPreviewVideo() override { return log("StopPreviewVideo"); }
    int UninitializePreviewVideo() override { return log("UninitializePreviewVideo"); }
    int ReleaseDirectXObject() override { return log("ReleaseDirectXObject"); }
    void VideoWindow_Hide() override { log("VideoWindow_Hide"); }
    // Always succeeds.
    int GetNativeVideoSize(int *w, int *h, int *c) override
    {
        *w = width;
        *h = height;
        *c = code;
        return 0;
    }
    void GetFrameRate(int *frames) override { *frames = framesDrawn; }

    // Always paints a fully green picture, without touching the queue or the taken count.
    int CaptureStillImageToFile(unsigned char *dest) override
    {
        fill(dest, width, height, Qt::green, Qt::green);
        return 0;
    }
    // Returns 0 even when no frame is ready; only *got tells the caller whether dest was written.
    int CaptureStillImageToFile2(unsigned char *dest, int *got) override
    {
        return takeFrame(dest, width, height, got);
    }
    // At 640x480 with halving on, an area of 320x240 gets a 320x240 frame, but 321x240 fails the
    // width test and falls back to the base class.
    int TakeViewFrame(unsigned char *dest, int capacity, int minWidth, int minHeight, int *w,
                      int *h, int *got) override
    {
        askedWidth = minWidth;
        askedHeight = minHeight;
        if (!halvesViewFrames || width / 2 < minWidth || height / 2 < minHeight)
            return CaptureBackend::TakeViewFrame(dest, capacity, minWidth, minHeight, w, h, got);
        *w = width / 2;
        *h = height / 2;
        return takeFrame(dest, *w, *h, got);
    }
    // With the queue empty and continuous off, it returns 0 with *got 0, so an empty poll is not
    // an error.
    int takeFrame(unsigned char *dest, int frameWidth, int frameHeight, int *got)
    {
        *got = 0;
        std::pair<QColor, QColor> frame;
        {
            QMutexLocker lock(&m_mutex);
            if (continuous) {
                // For n = 300 the colour is red 44 (300 % 256) and green 1 (300 / 256). Both
                // halves match, so 65536 consecutive frames each have a different colour.
                const int n = m_taken;
                frame = {QColor(n % 256, n / 256 % 256, 0), QColor(n % 256, n / 256 % 256, 0)};
            } else if (!m_queue.empty()) {
                frame = m_queue.front();
                m_queue.pop_front();
            } else {
                return 0;
            }
        }
        // Painting happens after the lock is released; dest belongs to the caller.
        fill(dest, frameWidth, frameHeight, frame.first, frame.second);
        ++m_taken;
        *got = 1;
        return 0;
    }

    int StartCaptureVideo(const wchar_t *file, const char *codec, const char *audio) override
    {
        noteCodec(codec);
        // With file "a.avi" and audio "Mic" the record reads "StartCaptureVideo a.avi audio=Mic".
        return log("StartCaptureVideo " + QString::fromWCharArray(file) + audioText(audio),
                   recordResult);
    }
    int StartCaptureVideo_UVC(const wchar_t *file, const char *codec, const char *audio, int) override
    {
        noteCodec(codec);
        return log("StartCaptureVideo_UVC " + QString::fromWCharArray(file) + audioText(audio),
                   recordResult);
    }
    int StartCaptureVideo_Plover(const wchar_t *file, const char *codec, const char *audio,
                                 int) override
    {
        noteCodec(codec);
        return log("StartCaptureVideo_Plover " + QString::fromWCharArray(file) + audioText(audio),
                   recordResult);
    }
    int StartRecordVideo() override { return log("StartRecordVideo"); }
    int StopCaptureVideo() override { return log("StopCaptureVideo"); }
    // Packs the names back to back, each with its NUL. It returns 1 once the next name and its NUL
    // would pass size, and earlier names stay written. With "A","BC" and size 4: A uses 2 bytes,
    // then 2+2+1 = 5 > 4 returns 1. With no sources it writes nothing and returns 0.
    int ListAudioCaptureSources(char *names, int size) override
    {
        int used = 0;
        for (const QString &source : std::as_const(audioSources)) {
            const QByteArray bytes = source.toUtf8();
            if (used + bytes.size() + 1 > size)
                return 1;
            memcpy(names + used, bytes.constData(), bytes.size() + 1);
            used += bytes.size() + 1;
        }
        return 0;
    }

private:
    void noteCodec(const char *codec)
    {
        videoCodec = codec ? std::optional<QByteArray>(codec) : std::nullopt;
    }
    // Empty when audio is null.
    static QString audioText(const char *audio)
    {
        return audio ? QString(" audio=%1").arg(audio) : QString();
    }
    int log(const QString &call, int result = 0)
    {
        QMutexLocker lock(&m_mutex);
        m_calls << call;
        return result;
    }
    // Bottom-up rows of 32-bit pixels, blue first, as the library delivers them.
    static void fill(unsigned char *dest, int width, int height, QColor top, QColor bottom)
    {
        // Rows go bottom-up, so the first height/2 rows get the bottom colour. At height 5, rows 0
        // and 1 are bottom and rows 2 to 4 are top.
        for (int row = 0; row < height; ++row) {
            const QColor c = row < height / 2 ? bottom : top;
            // dest must hold width*height*4 bytes; the size_t cast keeps the offset product out of
            // int.
            unsigned char *line = dest + size_t(row) * width * 4;
            for (int x = 0; x < width; ++x) {
                line[x * 4] = c.blue();
                line[x * 4 + 1] = c.green();
                line[x * 4 + 2] = c.red();
                line[x * 4 + 3] = 0xff;
            }
        }
    }

    // Mutable so the const calls() can lock it.
    mutable QMutex m_mutex;
    QStringList m_calls;
    // Each pair is top colour, bottom colour.
    std::deque<std::pair<QColor, QColor>> m_queue;
    // Atomic so framesTaken can read it without the lock.
    std::atomic<int> m_taken{0};
};
