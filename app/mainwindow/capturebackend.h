// SPDX-License-Identifier: GPL-2.0-or-later
// The capture library calls the picture window makes, behind one seam so the
// window and its threads can be driven without a camera in tests.
#pragma once

#include <cstdint>

// Results follow the library: 0 success, negative (the 32-bit error code) failure.
// Window arguments are native window ids (0 = none).
class CaptureBackend
{
public:
    virtual ~CaptureBackend() = default;

    virtual int Query_DeviceModel() = 0;

    virtual int GetDirectXObject(std::uintptr_t notifyWindow, std::uintptr_t layoutWindow) = 0;
    virtual int InitializePreviewVideo(int tag, std::uintptr_t host) = 0;
    virtual int InitializePreviewVideo_Simple(int tag, std::uintptr_t host) = 0;
    virtual int InitializePreviewVideo_MJPG(int tag, std::uintptr_t host) = 0;
    virtual int InitializePreviewVideo_MJPG_Simple(int tag, std::uintptr_t host) = 0;
    virtual int InitializePreviewVideo_SetStreamFormat(int formatIndex, int fps, int tag,
                                                       std::uintptr_t host) = 0;
    virtual int InitializePreviewVideo_SetStreamFormat_Simple(int formatIndex, int fps, int tag,
                                                              std::uintptr_t host) = 0;
    virtual int SetStreamFormat(int formatIndex, int fps) = 0;
    virtual int StartPreviewVideo() = 0;
    virtual int StopPreviewVideo() = 0;
    virtual int UninitializePreviewVideo() = 0;
    virtual int ReleaseDirectXObject() = 0;
    virtual void VideoWindow_Hide() = 0;
    virtual int GetNativeVideoSize(int *width, int *height, int *resolutionCode) = 0;
    virtual void GetFrameRate(int *frames) = 0;

    // Called from the grab thread while the GUI thread drives the graph.
    virtual int CaptureStillImageToFile(unsigned char *dest) = 0;
    virtual int CaptureStillImageToFile2(unsigned char *dest, int *got) = 0;
    // As CaptureStillImageToFile2, sharing its hand-out, for the live view: the
    // frame may come smaller than native, though never smaller than minWidth x
    // minHeight when it was larger; *width and *height get the size written
    // into dest (capacity bytes). A backend that cannot do that hands out
    // whole frames.
    virtual int TakeViewFrame(unsigned char *dest, int capacity, int minWidth, int minHeight,
                              int *width, int *height, int *got);

    virtual int StartCaptureVideo(const wchar_t *file, const char *videoCodec,
                                  const char *audioDevice) = 0;
    virtual int StartCaptureVideo_UVC(const wchar_t *file, const char *videoCodec,
                                      const char *audioDevice, int reserved) = 0;
    virtual int StartCaptureVideo_Plover(const wchar_t *file, const char *videoCodec,
                                         const char *audioDevice, int reserved) = 0;
    virtual int StartRecordVideo() = 0;
    virtual int StopCaptureVideo() = 0;
    // Names of the audio capture sources, or a negative result when they cannot be listed.
    virtual int ListAudioCaptureSources(char *names, int size) = 0;
};

// The stream's native size and resolution code; 640x480 with code 0 until a graph
// reports one (or without a backend).
struct NativeVideoSize {
    int width = 640;
    int height = 480;
    int code = 0;
};

inline NativeVideoSize nativeVideoSize(CaptureBackend *capture)
{
    NativeVideoSize size;
    if (capture)
        capture->GetNativeVideoSize(&size.width, &size.height, &size.code);
    return size;
}

inline int CaptureBackend::TakeViewFrame(unsigned char *dest, int capacity, int, int, int *width,
                                         int *height, int *got)
{
    constexpr int invalidArgument = int(0x80070057);
    const NativeVideoSize size = nativeVideoSize(this);
    if (std::int64_t(size.width) * size.height * 4 > capacity)
        return invalidArgument;
    *width = size.width;
    *height = size.height;
    return CaptureStillImageToFile2(dest, got);
}

