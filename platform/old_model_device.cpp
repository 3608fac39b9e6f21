// SPDX-License-Identifier: GPL-2.0-or-later
// The old model's name file, its vendor requests and the one way they are sent.
#include "platform/old_model_device.h"

#include "platform/log.h"
#include "platform/platform.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>

namespace kestrix::platform {

namespace {

// Longer names are cut to this many characters.
constexpr size_t kNameLength = 249;
// The standard USB request type for a vendor request that sends data from the device to the host,
// addressed to the device itself.
constexpr uint8_t kVendorDeviceIn = 0xC0;

// Owned by us or root and writable by nobody else.
bool trusted(const std::string &path)
{
    // stat follows symbolic links, so the ownership and mode checked are those of the link's
    // target.
    struct stat st;
    if (::stat(path.c_str(), &st) != 0)
        return false;
    // The path passes only if its owner is the effective user or root and neither group nor others
    // may write to it.
    const bool owner = st.st_uid == ::geteuid() || st.st_uid == 0;
    return owner && (st.st_mode & (S_IWGRP | S_IWOTH)) == 0;
}

UsbControlRequest vendorRequest(uint8_t request, uint16_t value)
{
    UsbControlRequest r;
    r.requestType = kVendorDeviceIn;
    r.request = request;
    r.value = value;
    return r;
}

} // namespace

std::string oldModelNameFile()
{
    const char *config = std::getenv("XDG_CONFIG_HOME");
    std::string base;
    // XDG_CONFIG_HOME counts only if it is an absolute path. Otherwise HOME/.config is used, and
    // with neither set the path is empty, which readOldModelDeviceName turns into an empty name.
    if (config && *config == '/')
        base = config;
    else if (const char *home = std::getenv("HOME"))
        base = std::string(home) + "/.config";
    else
        return {};
    return base + "/plexo/OSTRELPORTNAME.dat";
}

std::string readOldModelDeviceName(const std::string &file)
{
    if (file.empty())
        return {};
    const std::string folder = file.substr(0, file.rfind('/'));
    // The containing folder and the file must both pass before anything is read.
    if (!trusted(folder) || !trusted(file)) {
        logAt(logcat::Storage, LogLevel::Error, "%s: not used, writable by others or not ours",
              file.c_str());
        return {};
    }
    std::ifstream in(file);
    std::string line;
    // Only the first line is used; a CRLF ending loses its carriage return.
    if (!in || !std::getline(in, line))
        return {};
    if (!line.empty() && line.back() == '\r')
        line.pop_back();
    if (line.size() > kNameLength)
        line.resize(kNameLength);
    return line;
}

UsbControlRequest oldModelSetPower(int power)
{
    return vendorRequest(1, uint16_t(power));
}

UsbControlRequest oldModelQueryPower(uint8_t *answer)
{
    UsbControlRequest r = vendorRequest(0xFE, 0);
    r.data = answer;
    r.size = kOldModelAnswerSize;
    return r;
}

UsbControlRequest oldModelToggleLamp()
{
    return vendorRequest(12, 1);
}

UsbControlRequest oldModelAutoTune()
{
    return vendorRequest(25, 1);
}

int sendOldModelRequest(UsbControlRequest &request, int *transferred)
{
    // The name file is read again on every call. The result is 1 when there is no name, 2 when
    // there is no bus, the device cannot be opened or the transfer fails, and 0 otherwise, with
    // transferred then receiving control()'s byte count.
    const std::string name = readOldModelDeviceName(oldModelNameFile());
    if (name.empty())
        return 1;
    DeviceBus *devices = bus();
    int error = 0;
    auto device = devices ? devices->openUsbDeviceFile(name, &error) : nullptr;
    if (!device)
        return 2;
    const int result = device->control(request);
    if (result < 0)
        return 2;
    if (transferred)
        *transferred = result;
    return 0;
}

} // namespace kestrix::platform
