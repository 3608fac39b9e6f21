// SPDX-License-Identifier: GPL-2.0-or-later
// OldModel exports: power through a vendor request on the device the name file names.
#include "old_model.h"
#include "storage_requests.h"

#include "platform/log.h"
#include "platform/platform.h"
#include "plexo.h"

#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <cstdlib>
#include <fstream>
#include <thread>

using kestrix::platform::LogLevel;
using kestrix::platform::logAt;
namespace logcat = kestrix::platform::logcat;

namespace plexo {

namespace {

// Atomic so tests can change the wait while another thread is in OldModel_SetPower. It is read
// once for each wait.
std::atomic<int> g_settleMilliseconds{8000};
// The longest device name kept from the name file; a longer first line is cut to this many
// characters.
constexpr size_t kNameLength = 249;

// Owned by us or root and writable by nobody else.
bool trusted(const std::string &path)
{
    // A path passes only when stat succeeds, it is owned by the effective user or root, and
    // neither group nor others may write it. A missing path fails.
    struct stat st;
    if (::stat(path.c_str(), &st) != 0)
        return false;
    const bool owner = st.st_uid == ::geteuid() || st.st_uid == 0;
    return owner && (st.st_mode & (S_IWGRP | S_IWOTH)) == 0;
}

// Sets status to 1 when there is no name (no file, failed checks or an empty first line). Sets it
// to 2 when the bus is missing or the device cannot be opened, and to 0 with a device. The exports
// return these codes as they are.
std::unique_ptr<kestrix::platform::UsbDevice> openNamedDevice(int *status)
{
    const std::string name = readOldModelDeviceName(oldModelNameFile());
    if (name.empty()) {
        *status = 1;
        return nullptr;
    }
    auto *bus = kestrix::platform::bus();
    int error = 0;
    auto device = bus ? bus->openUsbDeviceFile(name, &error) : nullptr;
    *status = device ? 0 : 2;
    return device;
}

} // namespace

std::string oldModelNameFile()
{
    // XDG_CONFIG_HOME is used only when it is an absolute path, otherwise $HOME/.config. With
    // neither, the result is empty, which readOldModelDeviceName treats as no file.
    const char *config = std::getenv("XDG_CONFIG_HOME");
    std::string base;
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
    // The folder holding the file must pass the same ownership and write-permission check as the
    // file itself.
    if (!trusted(folder) || !trusted(file)) {
        logAt(logcat::Storage, LogLevel::Error, "%s: not used, writable by others or not ours",
              file.c_str());
        return {};
    }
    std::ifstream in(file);
    std::string line;
    if (!in || !std::getline(in, line))
        return {};
    // A line ending in CR LF leaves a trailing carriage return, which is removed.
    if (!line.empty() && line.back() == '\r')
        line.pop_back();
    if (line.size() > kNameLength)
        line.resize(kNameLength);
    return line;
}

void setOldModelSettleMilliseconds(int milliseconds)
{
    g_settleMilliseconds = milliseconds;
}

} // namespace plexo

using namespace plexo;

extern "C" {

PLEXO_API int OldModel_SetPower(int power)
{
    int status = 0;
    auto device = openNamedDevice(&status);
    if (!device)
        return status;
    auto request = oldModelSetPower(power);
    const int result = device->control(request);
    // The device is closed before the wait, so it is not held open while the camera changes state.
    device.reset();
    if (result < 0)
        return 2;
    // Only a request that succeeded waits, 8000 ms by default, before returning 0.
    std::this_thread::sleep_for(std::chrono::milliseconds(g_settleMilliseconds.load()));
    return 0;
}

PLEXO_API int OldModel_QueryPower(int *power)
{
    if (!power)
        return 2;
    int status = 0;
    auto device = openNamedDevice(&status);
    if (!device)
        return status;
    uint8_t answer[kOldModelAnswerSize] = {};
    auto request = oldModelQueryPower(answer);
    // A reply shorter than one byte counts as failure, and *power is then left untouched.
    if (device->control(request) < 1)
        return 2;
    *power = int(int8_t(answer[0]));
    return 0;
}

} // extern "C"
