// SPDX-License-Identifier: GPL-2.0-or-later
// Disk use of a recording with the program's defaults at 1080p on the simulated Heron
// camera: the decoding chain and the stored compressor name "Microsoft Video 1".
#include "plexo.h"

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>

namespace {

// dwTotalFrames of the AVI main header.
long aviFrames(const std::string &path)
{
    FILE *file = std::fopen(path.c_str(), "rb");
    if (!file)
        return -1;
    unsigned char head[4096];
    const size_t n = std::fread(head, 1, sizeof head, file);
    std::fclose(file);
    for (size_t i = 0; i + 28 < n; ++i)
        if (!std::memcmp(&head[i], "avih", 4))
            return long(head[i + 24]) | long(head[i + 25]) << 8 | long(head[i + 26]) << 16
                   | long(head[i + 27]) << 24;
    return -1;
}

} // namespace

int main(int argc, char **argv)
{
    if (!getenv("PLEXO_PLATFORM")) { // the library chooses its backend when it loads
        setenv("PLEXO_PLATFORM", "sim", 1);
        setenv("PLEXO_SIM", "heron", 1);
        setenv("PLEXO_SIM_SOCKET", "none", 1);
        execv("/proc/self/exe", argv);
    }
    const double seconds = argc > 1 ? std::atof(argv[1]) : 10;
    int count = 0, index = -1;
    char text[32];
    GetDirectXObject(0, 0);
    for (int i = 0; GetResolutionInfo(&count, text, i) == PLEXO_S_OK; ++i)
        if (!std::strcmp(text, "MJPG,1920x1080"))
            index = i;
    // The chain the program records through: decoded before the Smart Tee.
    if (index < 0 || InitializePreviewVideo_SetStreamFormat(index, 100, 0, 0) != 0
        || StartPreviewVideo() != 0) {
        std::fprintf(stderr, "bench-record-size: the preview does not start\n");
        return 1;
    }
    const std::string path = "/tmp/bench-record-size-" + std::to_string(getpid()) + ".avi";
    const std::wstring wide(path.begin(), path.end());
    const auto start = std::chrono::steady_clock::now();
    if (StartCaptureVideo(wide.c_str(), "Microsoft Video 1", nullptr) != 0) {
        std::fprintf(stderr, "bench-record-size: the recording does not start\n");
        return 1;
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(long(seconds * 1000)));
    StopCaptureVideo();
    const double elapsed =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    StopPreviewVideo();
    ReleaseDirectXObject();

    struct stat st;
    if (stat(path.c_str(), &st) != 0) {
        std::fprintf(stderr, "bench-record-size: no file\n");
        return 1;
    }
    const long frames = aviFrames(path);
    std::remove(path.c_str());
    const double mbPerMinute = double(st.st_size) / 1e6 / elapsed * 60;
    // The same frames as the 32-bit raw video the recording used to write.
    const double rawPerMinute = 1920.0 * 1080 * 4 * double(frames) / 1e6 / elapsed * 60;
    std::printf("frames_per_second %.1f\n", double(frames) / elapsed);
    std::printf("mb_per_min %.1f\n", mbPerMinute);
    std::printf("raw_mb_per_min %.1f\n", rawPerMinute);
    std::printf("fraction_of_raw %.3f\n", mbPerMinute / rawPerMinute);
    return 0;
}
