// SPDX-License-Identifier: GPL-2.0-or-later
// plexoctl devices: device type, model code, camera presence and video sources.
#include "commands.h"

#include "plexo.h"

#include <cstdio>
#include <string>
#include <vector>

namespace {

// The names EnumCategoryFilters packs, growing the buffer until they fit.
std::vector<std::string> videoSourceNames(int *status)
{
    const PlexoGuid category = PLEXO_CATEGORY_VIDEO_CAPTURE_SOURCES;
    for (int size = 1024; size <= (1 << 20); size *= 4) {
        std::vector<char> buffer(static_cast<size_t>(size), '\0');
        *status = EnumCategoryFilters(&category, buffer.data(), size);
        if (*status == 1)
            continue;
        std::vector<std::string> names;
        if (*status != 0)
            return names;
        // The list has no terminator of its own: stop at the first empty string.
        for (size_t at = 0; at < buffer.size() && buffer[at] != '\0';) {
            names.emplace_back(buffer.data() + at);
            at += names.back().size() + 1;
        }
        return names;
    }
    return {};
}

} // namespace

int devicesCommand(int argc, char **)
{
    if (argc != 0) {
        std::fprintf(stderr, "usage: plexoctl devices\n");
        return 2;
    }
    char type = 0;
    EnumOstrelDeviceType(&type);
    int model = 0;
    Query_DeviceModel(&model);
    char found = 0;
    DetectCaptureDeviceEx(&found);
    int status = 0;
    const std::vector<std::string> names = videoSourceNames(&status);

    std::string sources;
    for (const auto &name : names)
        sources += (sources.empty() ? "" : ",") + name;
    std::printf("type=%d model=%d found=%d sources=%s\n", type, model, found, sources.c_str());
    if (status != 0) {
        std::fprintf(stderr, "plexoctl: video sources cannot be listed (0x%08X)\n",
                     static_cast<unsigned>(status));
        return 1;
    }
    return 0;
}
