// SPDX-License-Identifier: GPL-2.0-or-later
// The capture seam of the picture window bound to the PlexoDLL capture library.
#include "mainwindow/plexocapture.h"

#include <plexo.h>
#include <plexo_view.h>

// A function-local static, so one PlexoCapture is built on the first call and every later caller
// gets the same object. The class has no fields, so all capture state lives in the library.
PlexoCapture &plexoCapture()
{
    static PlexoCapture capture;
    return capture;
}

// Each method forwards its arguments unchanged to the library function of the same name. The ::
// prefix selects the global function; without it the call would name this member and recurse. Here
// the model starts at 0, so a query that writes nothing reports 0. The query's own status is not
// passed on.
int PlexoCapture::Query_DeviceModel()
{
    int model = 0;
    ::Query_DeviceModel(&model);
    return model;
}

// Returns the library's status as is; the two window handles go through untouched.
int PlexoCapture::GetDirectXObject(std::uintptr_t notifyWindow, std::uintptr_t layoutWindow)
{
    return ::GetDirectXObject(notifyWindow, layoutWindow);
}

int PlexoCapture::InitializePreviewVideo(int tag, std::uintptr_t host)
{
    return ::InitializePreviewVideo(tag, host);
}

int PlexoCapture::InitializePreviewVideo_Simple(int tag, std::uintptr_t host)
{
    return ::InitializePreviewVideo_Simple(tag, host);
}

int PlexoCapture::InitializePreviewVideo_MJPG(int tag, std::uintptr_t host)
{
    return ::InitializePreviewVideo_MJPG(tag, host);
}

int PlexoCapture::InitializePreviewVideo_MJPG_Simple(int tag, std::uintptr_t host)
{
    return ::InitializePreviewVideo_MJPG_Simple(tag, host);
}

// formatIndex and fps come before tag and host, in the library's own order.
int PlexoCapture::InitializePreviewVideo_SetStreamFormat(int formatIndex, int fps, int tag,
                                                         std::uintptr_t host)
{
    return ::InitializePreviewVideo_SetStreamFormat(formatIndex, fps, tag, host);
}

int PlexoCapture::InitializePreviewVideo_SetStreamFormat_Simple(int formatIndex, int fps, int tag,
                                                                std::uintptr_t host)
{
    return ::InitializePreviewVideo_SetStreamFormat_Simple(formatIndex, fps, tag, host);
}

int PlexoCapture::SetStreamFormat(int formatIndex, int fps)
{
    return ::SetStreamFormat(formatIndex, fps);
}

int PlexoCapture::StartPreviewVideo()
{
    return ::StartPreviewVideo();
}

int PlexoCapture::StopPreviewVideo()
{
    return ::StopPreviewVideo();
}

int PlexoCapture::UninitializePreviewVideo()
{
    return ::UninitializePreviewVideo();
}

int PlexoCapture::ReleaseDirectXObject()
{
    return ::ReleaseDirectXObject();
}

// No status is returned here, so a caller cannot tell whether hiding worked.
void PlexoCapture::VideoWindow_Hide()
{
    ::VideoWindow_Hide();
}

// All three out-parameters pass straight through, so the caller sees exactly what the library
// writes, including on failure.
int PlexoCapture::GetNativeVideoSize(int *width, int *height, int *resolutionCode)
{
    return ::GetNativeVideoSize(width, height, resolutionCode);
}

// The frame rate comes back only through the out-parameter; there is no status.
void PlexoCapture::GetFrameRate(int *frames)
{
    ::GetFrameRate(frames);
}

int PlexoCapture::CaptureStillImageToFile(unsigned char *dest)
{
    return ::CaptureStillImageToFile(dest);
}

int PlexoCapture::CaptureStillImageToFile2(unsigned char *dest, int *got)
{
    return ::CaptureStillImageToFile2(dest, got);
}

// capacity travels with dest so the library knows how large the buffer is. width, height and got
// report what was actually written.
int PlexoCapture::TakeViewFrame(unsigned char *dest, int capacity, int minWidth, int minHeight,
                                int *width, int *height, int *got)
{
    return ::TakeViewFrame(dest, capacity, minWidth, minHeight, width, height, got);
}

int PlexoCapture::StartCaptureVideo(const wchar_t *file, const char *videoCodec,
                                    const char *audioDevice)
{
    return ::StartCaptureVideo(file, videoCodec, audioDevice);
}

int PlexoCapture::StartCaptureVideo_UVC(const wchar_t *file, const char *videoCodec,
                                        const char *audioDevice, int reserved)
{
    return ::StartCaptureVideo_UVC(file, videoCodec, audioDevice, reserved);
}

int PlexoCapture::StartCaptureVideo_Plover(const wchar_t *file, const char *videoCodec,
                                           const char *audioDevice, int reserved)
{
    return ::StartCaptureVideo_Plover(file, videoCodec, audioDevice, reserved);
}

int PlexoCapture::StartRecordVideo()
{
    return ::StartRecordVideo();
}

int PlexoCapture::StopCaptureVideo()
{
    return ::StopCaptureVideo();
}

// Not a one-to-one forward: it calls the generic category enumeration, fixed to the audio capture
// sources category. The GUID is copied into a local so its address can be passed. names and size
// go through unchanged.
int PlexoCapture::ListAudioCaptureSources(char *names, int size)
{
    const PlexoGuid category = PLEXO_CATEGORY_AUDIO_CAPTURE_SOURCES;
    return ::EnumCategoryFilters(&category, names, size);
}
