// SPDX-License-Identifier: GPL-2.0-or-later
// Recording at MJPG 1920x1080 30 fps without re-encoding: frames written against
// frames due, and the CPU the recording adds to the running preview.
#include "plexo.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <string>
#include <thread>
#include <unistd.h>
#include <vector>

namespace {

// CPU time used by the whole process, in seconds; the difference between two reads counts only
// work done, not time spent waiting.
double cpuSeconds()
{
    timespec ts;
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &ts);
    return ts.tv_sec + ts.tv_nsec / 1e9;
}

// dwTotalFrames of the AVI main header.
long aviFrames(const char *path)
{
    FILE *file = std::fopen(path, "rb");
    if (!file)
        return -1;
    std::vector<unsigned char> head(4096);
    const size_t n = std::fread(head.data(), 1, head.size(), file);
    std::fclose(file);
    // Looks for the "avih" chunk id in the first 4096 bytes; the total frame count sits 24 bytes
    // past it and is stored little-endian.
    for (size_t i = 0; i + 24 < n; ++i)
        if (!std::memcmp(&head[i], "avih", 4))
            return long(head[i + 24]) | long(head[i + 25]) << 8 | long(head[i + 26]) << 16
                   | long(head[i + 27]) << 24;
    // Returns -1 when the file does not open or no header turns up; main then counts every due
    // frame as dropped.
    return -1;
}

} // namespace

int main(int argc, char **argv)
{
    // The backend is fixed when the library loads, so the program runs itself again with the
    // simulated Heron camera chosen; the rerun finds the variable set and skips this block.
    if (!getenv("PLEXO_PLATFORM")) { // the library chooses its backend when it loads
        setenv("PLEXO_PLATFORM", "sim", 1);
        setenv("PLEXO_SIM", "heron", 1);
        execv("/proc/self/exe", argv);
    }
    const double seconds = argc > 1 ? std::atof(argv[1]) : 60;
    int count = 0, index = -1;
    char text[32];
    GetDirectXObject(0, 0);
    // Asks for formats until the library stops answering OK; the last index that reads
    // "MJPG,1920x1080" is kept.
    for (int i = 0; GetResolutionInfo(&count, text, i) == PLEXO_S_OK; ++i)
        if (!std::strcmp(text, "MJPG,1920x1080"))
            index = i;
    if (index < 0 || InitializePreviewVideo_SetStreamFormat_Simple(index, 30, 0, 0) != 0
        || StartPreviewVideo() != 0) {
        std::fprintf(stderr, "bench-record: the preview does not start\n");
        return 1;
    }
    // After one second to settle, two seconds of preview alone give the CPU baseline that is
    // subtracted at the end.
    std::this_thread::sleep_for(std::chrono::seconds(1));
    const double idleStart = cpuSeconds();
    std::this_thread::sleep_for(std::chrono::seconds(2));
    const double previewPerSecond = (cpuSeconds() - idleStart) / 2;

    const std::string path = "/tmp/bench-record-" + std::to_string(getpid()) + ".avi";
    const std::wstring wide(path.begin(), path.end());
    const auto start = std::chrono::steady_clock::now();
    const double cpuStart = cpuSeconds();
    if (StartCaptureVideo(wide.c_str(), nullptr, nullptr) != 0) {
        std::fprintf(stderr, "bench-record: the recording does not start\n");
        return 1;
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(long(seconds * 1000)));
    StopCaptureVideo();
    const double elapsed =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    // Also counts the preview's own CPU over the same time, which the printed figure takes back
    // out.
    const double recordingPerSecond = (cpuSeconds() - cpuStart) / elapsed;
    StopPreviewVideo();
    ReleaseDirectXObject();

    const long written = aviFrames(path.c_str());
    // The frames a 30 fps stream owes over the elapsed time, rounded: 60.4 s gives 1812.
    const long due = long(elapsed * 30 + 0.5);
    std::printf("recorded %ld frames\n", written);
    std::printf("due %ld frames\n", due);
    // Allows one frame of slack: with 1812 due and 1810 written, 1 is reported.
    std::printf("dropped %ld frames\n", written < 0 ? due : std::max(0L, due - written - 1));
    std::printf("recording_cpu %.3f s/s\n", recordingPerSecond - previewPerSecond);
    std::remove(path.c_str());
    return 0;
}
