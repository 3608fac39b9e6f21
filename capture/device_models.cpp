// SPDX-License-Identifier: GPL-2.0-or-later
// The camera tables: accepted device paths, model codes, hardware ids.
#include "device_models.h"

#include <strings.h>

namespace plexo {

namespace {

// Each prefix below is exactly 21 characters long, so comparing this many covers the whole prefix
// and ignores whatever follows it in the path.
constexpr size_t prefixLength = 21;

// Only these prefixes pass isAcceptedPath, compared without regard to case.
const char *const acceptedPrefixes[] = {
    "usb#vid_1d4d&pid_6000", "usb#vid_1d4d&pid_6001", "usb#vid_1d4d&pid_6003",
    "usb#vid_1d4d&pid_6005", "usb#vid_1d4d&pid_6006", "usb#vid_1d4d&pid_6007",
    "usb#vid_04fc&pid_0156", "usb#vid_04fc&pid_0260", "usb#vid_046d&pid_0821",
};

// Pairs a path prefix with the model code that modelFromTarget returns for it.
struct PathModel {
    const char *prefix;
    int model;
};

// Tested in this order.
const PathModel pathModels[] = {
    {"usb#vid_1D4D&pid_6001", 5}, {"usb#vid_1D4D&pid_6000", 3}, {"usb#vid_1D4D&pid_6006", 3},
    {"usb#vid_1D4D&pid_6007", 3}, {"usb#vid_1D4D&pid_6003", 6}, {"usb#vid_1D4D&pid_6005", 7},
    {"usb#vid_04fc&pid_0156", 2}, {"usb#vid_04fc&pid_0260", 2}, {"usb#vid_04fc&pid_0503", 1},
};

struct HardwareIdEntry {
    const char *id;
    int deviceType;
    int model;
};

// Entries with model -1 still give a device type but are skipped by modelForHardwareId, so those
// ids yield -1 as a model; ids match only whole, so the "&Rev_0000" entry matches only that exact
// string.
const HardwareIdEntry hardwareIdTable[] = {
    {"USB\\Vid_1D4D&Pid_6001", 2, 5},
    {"USB\\Vid_1D4D&Pid_6000", 2, 3},
    {"USB\\Vid_1D4D&Pid_6006", 2, -1},
    {"USB\\Vid_1D4D&Pid_6007", 2, -1},
    {"USB\\Vid_1D4D&Pid_6003", 2, 6},
    {"USB\\Vid_1D4D&Pid_6005", 2, 7},
    {"USB\\Vid_04FC&Pid_0503", 2, 1},
    {"USB\\Vid_04FC&Pid_1000", 1, 2},
    {"USB\\Vid_1D4D&Pid_6015", 1, 7},
    {"USB\\Vid_04fc&Pid_0260", 2, 2},
    {"USB\\Vid_04fc&Pid_0156", 2, 2},
    {"USB\\Vid_04fc&Pid_0260&Rev_0000", 2, -1},
};

// strncasecmp stops at the end of text, so a text shorter than the prefix never matches.
bool startsWith(const char *text, const char *prefix, size_t length)
{
    return strncasecmp(text, prefix, length) == 0;
}

} // namespace

std::string usbPart(const std::string &devicePath)
{
    // The search is case-sensitive: a path that holds "usb" only in capitals yields the empty
    // string.
    const auto at = devicePath.find("usb");
    return at == std::string::npos ? std::string() : devicePath.substr(at);
}

bool isAcceptedPath(const std::string &usbText)
{
    for (const char *prefix : acceptedPrefixes)
        if (startsWith(usbText.c_str(), prefix, prefixLength))
            return true;
    return false;
}

int modelFromTarget(const char *path, const char *name)
{
    // Path prefixes take precedence; the name is consulted only when no prefix matches.
    for (const PathModel &entry : pathModels)
        if (startsWith(path, entry.prefix, prefixLength))
            return entry.model;
    // Only the first characters of name are compared with the full wireless name, so a longer name
    // that begins with it still gives model 4.
    const size_t wirelessLength = sizeof("Ostrel Wireless Wren") - 1;
    if (startsWith(name, wirelessName, wirelessLength))
        return 4;
    return 0;
}

int deviceTypeForHardwareId(const char *id)
{
    for (const HardwareIdEntry &entry : hardwareIdTable)
        if (strcasecmp(id, entry.id) == 0)
            return entry.deviceType;
    return -1;
}

// The first entry whose id matches and whose model is not negative decides the result.
int modelForHardwareId(const char *id)
{
    for (const HardwareIdEntry &entry : hardwareIdTable)
        if (entry.model >= 0 && strcasecmp(id, entry.id) == 0)
            return entry.model;
    return -1;
}

} // namespace plexo
