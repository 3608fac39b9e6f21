// SPDX-License-Identifier: GPL-2.0-or-later
// plexoctl formats, snapshot and record: the preview graph through the public interface.
#include "commands.h"

#include "plexo.h"

#include <cairo.h>
#include <turbojpeg.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <thread>
#include <vector>

namespace {

struct Options {
    int format = 0;
    int fps = 100;
    double seconds = 5;
    const char *codec = nullptr;
    const char *audio = nullptr;
};

bool parseOptions(int argc, char **argv, int first, Options *options)
{
    for (int i = first; i < argc; ++i) {
        const bool hasValue = i + 1 < argc;
        if (!std::strcmp(argv[i], "--format") && hasValue)
            options->format = std::atoi(argv[++i]);
        else if (!std::strcmp(argv[i], "--fps") && hasValue)
            options->fps = std::atoi(argv[++i]);
        else if (!std::strcmp(argv[i], "--seconds") && hasValue)
            options->seconds = std::atof(argv[++i]);
        else if (!std::strcmp(argv[i], "--codec") && hasValue)
            options->codec = argv[++i];
        else if (!std::strcmp(argv[i], "--audio") && hasValue)
            options->audio = argv[++i];
        else {
            std::fprintf(stderr, "plexoctl: unknown option \"%s\"\n", argv[i]);
            return false;
        }
    }
    return true;
}

// Builds and starts the preview at the chosen format; false with a message.
bool startPreview(const Options &options)
{
    PlexoResult hr = GetDirectXObject(0, 0);
    if (hr != PLEXO_S_OK) {
        std::fprintf(stderr, "plexoctl: no camera (0x%08X)\n", unsigned(hr));
        return false;
    }
    hr = InitializePreviewVideo_SetStreamFormat_Simple(options.format, options.fps, 0, 0);
    if (hr == PLEXO_S_OK)
        hr = StartPreviewVideo();
    if (hr != PLEXO_S_OK) {
        std::fprintf(stderr, "plexoctl: the preview does not start (0x%08X)\n", unsigned(hr));
        ReleaseDirectXObject();
        return false;
    }
    return true;
}

void stopPreview()
{
    StopCaptureVideo();
    StopPreviewVideo();
    UninitializePreviewVideo();
    ReleaseDirectXObject();
}

std::wstring widen(const char *path)
{
    std::wstring out;
    std::mbstate_t state{};
    wchar_t c;
    for (const char *p = path; *p;) {
        const size_t n = std::mbrtowc(&c, p, std::strlen(p), &state);
        if (n == 0 || n > 4)
            break;
        out += c;
        p += n;
    }
    return out;
}

} // namespace

int formatsCommand(int, char **)
{
    if (GetDirectXObject(0, 0) != PLEXO_S_OK) {
        std::fprintf(stderr, "plexoctl: no camera\n");
        return 1;
    }
    int count = 0;
    char text[32];
    for (int i = 0; GetResolutionInfo(&count, text, i) == PLEXO_S_OK && i < count; ++i)
        std::printf("%d %s\n", i, text);
    ReleaseDirectXObject();
    return 0;
}

int snapshotCommand(int argc, char **argv)
{
    Options options;
    if (argc < 1 || !parseOptions(argc, argv, 1, &options))
        return 2;
    if (!startPreview(options))
        return 1;
    int width = 0, height = 0, code = 0;
    GetNativeVideoSize(&width, &height, &code);
    std::vector<unsigned char> frame(size_t(width) * height * 4);
    int got = 0;
    // The first frame may take a moment; give up after five seconds.
    for (int tries = 0; tries < 500 && !got; ++tries) {
        CaptureStillImageToFile2(frame.data(), &got);
        if (!got)
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    stopPreview();
    if (!got) {
        std::fprintf(stderr, "plexoctl: no frame arrived\n");
        return 1;
    }
    tjhandle encoder = tjInitCompress();
    unsigned char *jpeg = nullptr;
    unsigned long size = 0;
    const int failed = tjCompress2(encoder, frame.data(), width, width * 4, height, TJPF_BGRX, &jpeg,
                                   &size, TJSAMP_420, 90, TJFLAG_BOTTOMUP);
    bool written = false;
    if (!failed) {
        if (FILE *file = std::fopen(argv[0], "wb")) {
            written = std::fwrite(jpeg, 1, size, file) == size;
            written = std::fclose(file) == 0 && written;
        }
    }
    tjFree(jpeg);
    tjDestroy(encoder);
    if (!written) {
        std::fprintf(stderr, "plexoctl: cannot write %s\n", argv[0]);
        return 1;
    }
    std::printf("%s %dx%d\n", argv[0], width, height);
    return 0;
}

int recordCommand(int argc, char **argv)
{
    Options options;
    if (argc < 1 || !parseOptions(argc, argv, 1, &options))
        return 2;
    if (!startPreview(options))
        return 1;
    const std::wstring file = widen(argv[0]);
    const PlexoResult hr = StartCaptureVideo(file.c_str(), options.codec, options.audio);
    if (hr != PLEXO_S_OK) {
        std::fprintf(stderr, "plexoctl: recording does not start (0x%08X)\n", unsigned(hr));
        stopPreview();
        return 1;
    }
    const auto end = std::chrono::steady_clock::now()
                     + std::chrono::milliseconds(long(options.seconds * 1000));
    PlexoResult event = PLEXO_S_OK;
    while (std::chrono::steady_clock::now() < end && event == PLEXO_S_OK) {
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
        event = OnHandleGraphEvent();
    }
    stopPreview();
    if (event != PLEXO_S_OK) {
        std::fprintf(stderr, "plexoctl: recording ended early (0x%08X)\n", unsigned(event));
        return 1;
    }
    std::printf("%s\n", argv[0]);
    return 0;
}

int thumbnailCommand(int argc, char **argv)
{
    if (argc != 2)
        return 2;
    int width = 0, height = 0;
    GetVideoFileSize(argv[0], &width, &height);
    if (width <= 0 || height <= 0) {
        std::fprintf(stderr, "plexoctl: %s is not a video file\n", argv[0]);
        return 1;
    }
    std::vector<unsigned char> frame(size_t(width) * height * 4);
    const std::wstring file = widen(argv[0]);
    const int result = GrabVideoThumbnail(file.c_str(), frame.data());
    if (result != 1) {
        std::fprintf(stderr, "plexoctl: no frame from %s (0x%08X)\n", argv[0], unsigned(result));
        return 1;
    }
    cairo_surface_t *image = cairo_image_surface_create(CAIRO_FORMAT_RGB24, width, height);
    unsigned char *pixels = cairo_image_surface_get_data(image);
    const int stride = cairo_image_surface_get_stride(image);
    for (int y = 0; y < height; ++y) // the frame's rows are bottom-up
        std::memcpy(pixels + size_t(y) * stride, frame.data() + size_t(height - 1 - y) * width * 4,
                    size_t(width) * 4);
    cairo_surface_mark_dirty(image);
    const cairo_status_t status = cairo_surface_write_to_png(image, argv[1]);
    cairo_surface_destroy(image);
    if (status != CAIRO_STATUS_SUCCESS) {
        std::fprintf(stderr, "plexoctl: cannot write %s\n", argv[1]);
        return 1;
    }
    std::printf("%s %dx%d\n", argv[1], width, height);
    return 0;
}
