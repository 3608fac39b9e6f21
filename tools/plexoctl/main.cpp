// SPDX-License-Identifier: GPL-2.0-or-later
// plexoctl: command dispatch and usage.
#include "commands.h"

#include <cstdio>
#include <cstring>

namespace {

// One row of the dispatch table: name is matched exactly against the first argument, run receives
// only the arguments after it, and help is the line usage prints.
struct Command {
    const char *name;
    int (*run)(int argc, char **argv);
    const char *help;
};

// The order here is the order of the help listing, and the first name that matches wins.
const Command commands[] = {
    {"devices", devicesCommand, "devices              the camera the library sees"},
    {"sim", simCommand,
     "sim list|plug|unplug|mode|power|key ...  change a running simulator"},
    {"formats", formatsCommand, "formats              the camera's stream formats, by index"},
    {"snapshot", snapshotCommand, "snapshot FILE.jpg [--format INDEX] [--fps N]  one frame as JPEG"},
    {"record", recordCommand,
     "record FILE.avi --seconds S [--codec NAME] [--audio NAME] [--format INDEX]  an AVI"},
    {"thumbnail", thumbnailCommand, "thumbnail VIDEO.avi OUT.png  the first frame of a video file"},
    {"repair", repairCommand, "repair VIDEO.avi     make a recording cut short playable"},
    {"reg", regCommand, "reg read|write <dialect> <address> [value] [--snapshot FILE]  vendor registers"},
    {"prop", propCommand, "prop get|set <name> [value] [auto|manual]  camera properties"},
    {"zoom", zoomCommand, "zoom <level> [--snapshot FILE]  digital zoom of the preview"},
    {"fw", fwCommand, "fw                   the firmware text"},
    {"msdc", msdcCommand, "msdc inquiry|camera|power-on|power-off|query-power  the camera disk"},
    {"wireless", wirelessCommand, "wireless             the wireless receiver's dock"},
};

// Exits with 0 when the help was asked for on stdout and with 2 when it reports a usage error on
// stderr.
int usage(FILE *out)
{
    std::fprintf(out, "usage: plexoctl <command> [arguments]\n\ncommands:\n");
    for (const Command &command : commands)
        std::fprintf(out, "  %s\n", command.help);
    return out == stdout ? 0 : 2;
}

} // namespace

int main(int argc, char **argv)
{
    if (argc < 2)
        return usage(stderr);
    if (!std::strcmp(argv[1], "-h") || !std::strcmp(argv[1], "--help") || !std::strcmp(argv[1], "help"))
        return usage(stdout);
    // Each command sees its own arguments from argv[0]: for "plexoctl snapshot a.jpg --fps 30",
    // snapshotCommand gets argc 3 with argv[0] "a.jpg".
    for (const Command &command : commands)
        if (!std::strcmp(argv[1], command.name))
            return command.run(argc - 2, argv + 2);
    std::fprintf(stderr, "plexoctl: unknown command \"%s\"\n", argv[1]);
    return usage(stderr);
}
