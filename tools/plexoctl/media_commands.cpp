// SPDX-License-Identifier: GPL-2.0-or-later
// plexoctl formats, snapshot and record: the preview graph through the public interface.
#include "commands.h"

#include "plexo.h"

#include <cairo.h>
#include <turbojpeg.h>

#include <chrono>
#include <cmath>
#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <thread>
#include <unistd.h>
#include <vector>

namespace {

// Defaults for every command; parseOptions overwrites only what is given, and codec and audio stay
// null when absent, otherwise pointing into argv.
struct Options {
    int format = 0;
    int fps = 100;
    double seconds = 5;
    const char *codec = nullptr;
    const char *audio = nullptr;
};

// A recording longer than a day is a typing error, not a lesson.
constexpr double kMaxSeconds = 24 * 60 * 60;

// Accepts only a whole base-10 number in [low, high]: "12x", an empty string and out-of-range
// values are refused, and *value is left untouched on refusal.
bool parseInteger(const char *text, int low, int high, int *value)
{
    char *end = nullptr;
    errno = 0;
    const long parsed = std::strtol(text, &end, 10);
    if (errno || end == text || *end || parsed < low || parsed > high)
        return false;
    *value = int(parsed);
    return true;
}

// strtod also accepts forms such as "1e3" (1000 s); infinities, NaN, zero, negatives and anything
// above a day are refused.
bool parseSeconds(const char *text, double *value)
{
    char *end = nullptr;
    errno = 0;
    const double parsed = std::strtod(text, &end);
    if (errno || end == text || *end || !std::isfinite(parsed) || parsed <= 0
        || parsed > kMaxSeconds)
        return false;
    *value = parsed;
    return true;
}

// Reads options from argv[first] on; an option that is the last word, with no value after it,
// falls into the unknown-option branch, and a repeated option overwrites the earlier value.
bool parseOptions(int argc, char **argv, int first, Options *options)
{
    for (int i = first; i < argc; ++i) {
        const bool hasValue = i + 1 < argc;
        const char *name = argv[i];
        bool valid = true;
        if (!std::strcmp(name, "--format") && hasValue)
            valid = parseInteger(argv[++i], 0, 1000, &options->format);
        else if (!std::strcmp(name, "--fps") && hasValue)
            valid = parseInteger(argv[++i], 1, 1000, &options->fps);
        else if (!std::strcmp(name, "--seconds") && hasValue)
            valid = parseSeconds(argv[++i], &options->seconds);
        else if (!std::strcmp(argv[i], "--codec") && hasValue)
            options->codec = argv[++i];
        else if (!std::strcmp(argv[i], "--audio") && hasValue)
            options->audio = argv[++i];
        else {
            std::fprintf(stderr, "plexoctl: unknown option \"%s\"\n", argv[i]);
            return false;
        }
        if (!valid) {
            // After ++i, name still holds the option while argv[i] is its rejected value.
            std::fprintf(stderr, "plexoctl: %s \"%s\" is not a valid value%s\n", name, argv[i],
                         !std::strcmp(name, "--seconds") ? " (a number of seconds up to 86400)"
                                                         : "");
            return false;
        }
    }
    return true;
}

// Builds and starts the preview at the chosen format; false with a message.
bool startPreview(const Options &options)
{
    // Setup order is the camera object, then stream format and fps, then start; a failure after
    // the object exists releases it, so on false the caller has nothing to stop.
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

// Tears down in the reverse of startPreview's order, with the capture stopped first, and runs once
// for every preview that started, whether or not a recording ran.
void stopPreview()
{
    StopCaptureVideo();
    StopPreviewVideo();
    UninitializePreviewVideo();
    ReleaseDirectXObject();
}

// File names are UTF-8 whatever the locale; false for bytes that are not.
bool widen(const char *path, std::wstring *out)
{
    out->clear();
    const auto *p = reinterpret_cast<const unsigned char *>(path);
    while (*p) {
        // The lead byte gives the sequence length: 0xxxxxxx 1, 110xxxxx 2, 1110xxxx 3, 11110xxx 4;
        // a stray continuation byte or 0xF8 and above give 0.
        unsigned length = *p < 0x80 ? 1 : (*p >> 5) == 0x6 ? 2 : (*p >> 4) == 0xE ? 3
                                        : (*p >> 3) == 0x1E ? 4 : 0;
        if (!length)
            return false;
        // For "é" (0xC3 0xA9): length 2, c starts as 0xC3 & 0x1F = 0x03 and becomes 0x03 << 6 |
        // 0x29 = 0xE9.
        char32_t c = length == 1 ? *p : *p & (0x7F >> length);
        for (unsigned k = 1; k < length; ++k) {
            // The terminating NUL fails this test too, so a sequence cut short stops here without
            // reading past the string.
            if ((p[k] & 0xC0) != 0x80)
                return false;
            c = c << 6 | (p[k] & 0x3F);
        }
        // Refuses overlong encodings (0xC0 0x80 decodes to 0, below 0x80), values beyond Unicode
        // and UTF-16 surrogate halves.
        static const char32_t smallest[] = {0, 0, 0x80, 0x800, 0x10000};
        if (c < smallest[length] || c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF))
            return false;
        *out += wchar_t(c);
        p += length;
    }
    return true;
}

bool widenPath(const char *path, std::wstring *out)
{
    if (widen(path, out))
        return true;
    std::fprintf(stderr, "plexoctl: the file name \"%s\" is not UTF-8\n", path);
    return false;
}

// True only when detection itself succeeds and reports a device.
bool cameraPresent()
{
    char found = 0;
    return DetectCaptureDeviceEx(&found) == PLEXO_S_OK && found;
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
    // GetResolutionInfo fills count and the text for index i; the loop ends at the first failure
    // or once i reaches count, and the printed index is the value --format takes.
    for (int i = 0; GetResolutionInfo(&count, text, i) == PLEXO_S_OK && i < count; ++i)
        std::printf("%d %s\n", i, text);
    ReleaseDirectXObject();
    return 0;
}

int snapshotCommand(int argc, char **argv)
{
    Options options;
    // argv[0] is the output file, so options are read from argv[1] on.
    if (argc < 1 || !parseOptions(argc, argv, 1, &options)) {
        std::fprintf(stderr, "usage: plexoctl snapshot FILE.jpg [--format INDEX] [--fps N]\n");
        return 2;
    }
    if (!startPreview(options))
        return 1;
    int width = 0, height = 0, code = 0;
    GetNativeVideoSize(&width, &height, &code);
    // Four bytes per pixel for the BGRx frame, e.g. 640×480 gives 1,228,800 bytes.
    std::vector<unsigned char> frame(size_t(width) * height * 4);
    int got = 0;
    // The first frame may take a moment; give up after five seconds.
    for (int tries = 0; tries < 500 && !got; ++tries) {
        CaptureStillImageToFile2(frame.data(), &got);
        if (!got)
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    // The preview stops before encoding, so the camera is let go even when the write later fails.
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
    // Written under a temporary name beside it and renamed when complete, so
    // a full disk never leaves a truncated picture under the real name.
    const std::string temporary = std::string(argv[0]) + ".part";
    bool written = false;
    if (!failed) {
        if (FILE *file = std::fopen(temporary.c_str(), "wb")) {
            written = std::fwrite(jpeg, 1, size, file) == size;
            // Data is flushed and synced before the rename, so the real name never points at
            // contents that exist only in memory.
            written = std::fflush(file) == 0 && fsync(fileno(file)) == 0 && written;
            written = std::fclose(file) == 0 && written;
            written = written && std::rename(temporary.c_str(), argv[0]) == 0;
            // Any failure, including a failed rename, deletes the partial file.
            if (!written)
                std::remove(temporary.c_str());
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
    if (argc < 1 || !parseOptions(argc, argv, 1, &options)) {
        std::fprintf(stderr, "usage: plexoctl record FILE.avi --seconds S [--codec NAME] "
                             "[--audio NAME] [--format INDEX] [--fps N]\n");
        return 2;
    }
    std::wstring file;
    // The file name is checked before the camera is touched, so a bad name never starts a preview.
    if (!widenPath(argv[0], &file))
        return 2;
    if (!startPreview(options))
        return 1;
    // From here the preview is running, so every exit goes through stopPreview.
    const PlexoResult hr = StartCaptureVideo(file.c_str(), options.codec, options.audio);
    if (hr != PLEXO_S_OK) {
        std::fprintf(stderr, "plexoctl: recording does not start (0x%08X)\n", unsigned(hr));
        stopPreview();
        return 1;
    }
    using Clock = std::chrono::steady_clock;
    const auto start = Clock::now();
    // For --seconds 2.5 the deadline is 2500 ms after start.
    const auto end = start + std::chrono::milliseconds(long(options.seconds * 1000));
    PlexoResult event = PLEXO_S_OK;
    bool cameraLost = false;
    auto stoppedAt = end;
    // Graph events are polled every 50 ms; the presence check on every fifth tick, and only when
    // the event was clean, runs about every 250 ms.
    for (int tick = 0; Clock::now() < end; ++tick) {
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
        event = OnHandleGraphEvent();
        // A lost camera ends the recording without an error of its own.
        cameraLost = event == PLEXO_S_OK && tick % 5 == 4 && !cameraPresent();
        if (event != PLEXO_S_OK || cameraLost) {
            stoppedAt = Clock::now();
            break;
        }
    }
    stopPreview();
    if (event != PLEXO_S_OK || cameraLost) {
        // kept is the time until the loop broke off, which the message sets against the requested
        // length.
        const double kept = std::chrono::duration<double>(stoppedAt - start).count();
        char reason[64];
        if (cameraLost)
            std::snprintf(reason, sizeof reason, "camera lost");
        else
            std::snprintf(reason, sizeof reason, "error 0x%08X", unsigned(event));
        std::fprintf(stderr, "plexoctl: recorded %.2f s of %g s: %s\n", kept, options.seconds,
                     reason);
        return 1;
    }
    std::printf("%s\n", argv[0]);
    return 0;
}

int repairCommand(int argc, char **argv)
{
    if (argc != 1) {
        std::fprintf(stderr, "usage: plexoctl repair FILE.avi\n");
        return 2;
    }
    const int result = RepairVideoFile(argv[0]);
    if (result != PLEXO_S_OK) {
        // Four result codes get their own message; any other failure reads "cannot be written",
        // always with the raw code.
        const char *why = unsigned(result) == 0x80070002u   ? "no such file"
                          : unsigned(result) == 0x80070005u ? "not writable"
                          : unsigned(result) == 0x80070020u ? "still open for writing elsewhere"
                          : unsigned(result) == 0x8007000Du ? "not an AVI file that can be repaired"
                                                            : "cannot be written";
        std::fprintf(stderr, "plexoctl: %s: %s (0x%08X)\n", argv[0], why, unsigned(result));
        return 1;
    }
    std::printf("%s\n", argv[0]);
    return 0;
}

int thumbnailCommand(int argc, char **argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: plexoctl thumbnail VIDEO.avi OUT.png\n");
        return 2;
    }
    int width = 0, height = 0;
    // The size comes first so the frame buffer can be sized; a non-positive dimension means the
    // file could not be read as video.
    GetVideoFileSize(argv[0], &width, &height);
    if (width <= 0 || height <= 0) {
        std::fprintf(stderr, "plexoctl: %s is not a video file\n", argv[0]);
        return 1;
    }
    std::vector<unsigned char> frame(size_t(width) * height * 4);
    std::wstring file;
    if (!widenPath(argv[0], &file))
        return 2;
    const int result = GrabVideoThumbnail(file.c_str(), frame.data());
    // Success from GrabVideoThumbnail is the value 1, not PLEXO_S_OK.
    if (result != 1) {
        std::fprintf(stderr, "plexoctl: no frame from %s (0x%08X)\n", argv[0], unsigned(result));
        return 1;
    }
    cairo_surface_t *image = cairo_image_surface_create(CAIRO_FORMAT_RGB24, width, height);
    unsigned char *pixels = cairo_image_surface_get_data(image);
    const int stride = cairo_image_surface_get_stride(image);
    // Row y of the image is row height-1-y of the frame, e.g. with height 480 the frame's row 479
    // becomes the PNG's top row.
    for (int y = 0; y < height; ++y) // the frame's rows are bottom-up
        std::memcpy(pixels + size_t(y) * stride, frame.data() + size_t(height - 1 - y) * width * 4,
                    size_t(width) * 4);
    // Tells cairo its pixel data was changed directly, before it is read for the PNG.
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
