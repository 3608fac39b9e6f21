// SPDX-License-Identifier: GPL-2.0-or-later
// A simulated camera with its preview running, and the file a recording left as ffprobe sees it.
#pragma once

#include "platform/platform.h"
#include "plexo.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <unistd.h>

struct Probe {
    std::string streams; // codec_type:codec_name per stream, comma separated
    double duration = 0;
};

inline Probe probe(const std::string &path)
{
    const std::string command = "ffprobe -v error -show_entries stream=codec_type,codec_name"
                                ":format=duration -of default=nw=1 '"
                                + path + "' 2>/dev/null";
    Probe result;
    FILE *pipe = popen(command.c_str(), "r");
    char line[256];
    std::string type;
    while (pipe && fgets(line, sizeof line, pipe)) {
        std::string text(line);
        text.erase(text.find_last_not_of("\n") + 1);
        if (text.rfind("codec_name=", 0) == 0)
            type = text.substr(11);
        else if (text.rfind("codec_type=", 0) == 0)
            result.streams += (result.streams.empty() ? "" : ",") + text.substr(11) + ":" + type;
        else if (text.rfind("duration=", 0) == 0)
            result.duration = std::atof(text.c_str() + 9);
    }
    if (pipe)
        pclose(pipe);
    return result;
}

// Seconds of one stream ("v" or "a"), from its packets' durations.
inline double streamSeconds(const std::string &path, const char *stream)
{
    const std::string command = std::string("ffprobe -v error -select_streams ") + stream
                                + " -show_entries packet=duration_time -of csv=p=0 '" + path
                                + "' 2>/dev/null";
    double seconds = 0;
    FILE *pipe = popen(command.c_str(), "r");
    char line[64];
    while (pipe && fgets(line, sizeof line, pipe))
        seconds += std::atof(line);
    if (pipe)
        pclose(pipe);
    return seconds;
}

inline std::wstring wide(const std::string &text)
{
    return std::wstring(text.begin(), text.end());
}

// A simulated camera with its preview running; the scenario's bus is installed first.
class Recording : public testing::Test
{
protected:
    void startPreview(const char *scenario, bool decodeBeforeTee, int formatIndex = 0)
    {
        int error = 0;
        kestrix::platform::setBus(kestrix::platform::createBus("sim", scenario, &error));
        ASSERT_EQ(GetDirectXObject(0, 0), PLEXO_S_OK);
        const PlexoResult built = decodeBeforeTee
                                      ? InitializePreviewVideo_SetStreamFormat(formatIndex, 30, 0, 0)
                                      : InitializePreviewVideo_SetStreamFormat_Simple(formatIndex, 30, 0, 0);
        ASSERT_EQ(built, PLEXO_S_OK);
        ASSERT_EQ(StartPreviewVideo(), PLEXO_S_OK);
    }
    void TearDown() override
    {
        StopCaptureVideo();
        StopPreviewVideo();
        UninitializePreviewVideo();
        ReleaseDirectXObject();
        std::remove(path.c_str());
    }
    // Per process: test runs of several builds share the temporary folder.
    std::string path = testing::TempDir() + "plexo-recording-test-" + std::to_string(getpid()) + ".avi";
};

