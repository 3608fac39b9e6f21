// SPDX-License-Identifier: GPL-2.0-or-later
// The capture seam of the picture window bound to the PlexoDLL capture library.
#pragma once

#include "mainwindow/capturebackend.h"

// Implements CaptureBackend by forwarding each override to the capture library. Only
// ListAudioCaptureSources differs, calling the category enumeration instead. There are no data
// members, so instances are interchangeable; plexoCapture() hands out the shared one.
class PlexoCapture : public CaptureBackend
{
public:
    int Query_DeviceModel() override;
    int GetDirectXObject(std::uintptr_t notifyWindow, std::uintptr_t layoutWindow) override;
    int InitializePreviewVideo(int tag, std::uintptr_t host) override;
    int InitializePreviewVideo_Simple(int tag, std::uintptr_t host) override;
    int InitializePreviewVideo_MJPG(int tag, std::uintptr_t host) override;
    int InitializePreviewVideo_MJPG_Simple(int tag, std::uintptr_t host) override;
    int InitializePreviewVideo_SetStreamFormat(int formatIndex, int fps, int tag,
                                               std::uintptr_t host) override;
    int InitializePreviewVideo_SetStreamFormat_Simple(int formatIndex, int fps, int tag,
                                                      std::uintptr_t host) override;
    int SetStreamFormat(int formatIndex, int fps) override;
    int StartPreviewVideo() override;
    int StopPreviewVideo() override;
    int UninitializePreviewVideo() override;
    int ReleaseDirectXObject() override;
    void VideoWindow_Hide() override;
    // width and height receive the stream's native size, which grabCameraFrame relies on; the
    // resolution code is written alongside.
    int GetNativeVideoSize(int *width, int *height, int *resolutionCode) override;
    void GetFrameRate(int *frames) override;
    int CaptureStillImageToFile(unsigned char *dest) override;
    int CaptureStillImageToFile2(unsigned char *dest, int *got) override;
    // dest must hold at least capacity bytes; the frame's size and byte count come back through
    // the last three pointers.
    int TakeViewFrame(unsigned char *dest, int capacity, int minWidth, int minHeight, int *width,
                      int *height, int *got) override;
    int StartCaptureVideo(const wchar_t *file, const char *videoCodec,
                          const char *audioDevice) override;
    int StartCaptureVideo_UVC(const wchar_t *file, const char *videoCodec,
                              const char *audioDevice, int reserved) override;
    int StartCaptureVideo_Plover(const wchar_t *file, const char *videoCodec,
                                 const char *audioDevice, int reserved) override;
    int StartRecordVideo() override;
    int StopCaptureVideo() override;
    // Writes the audio source names into names, a buffer of size bytes, and returns the
    // enumeration's status.
    int ListAudioCaptureSources(char *names, int size) override;
};

// The process-wide binding: the library keeps one graph per process.
PlexoCapture &plexoCapture();
