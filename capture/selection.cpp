// SPDX-License-Identifier: GPL-2.0-or-later
// Choosing the camera at load and finding it again for every graph.
#include "selection.h"

#include "device_models.h"
#include "platform/device_bus.h"
#include "platform/log.h"
#include "result.h"
#include "state.h"

#include <cstring>

using kestrix::platform::LogLevel;
using kestrix::platform::logAt;
namespace logcat = kestrix::platform::logcat;
using kestrix::platform::SourceCategory;
using kestrix::platform::SourceInfo;

namespace plexo {

namespace {

// A fixed table of at most maxCandidates (8) entries. A wireless entry gets a name but no path, so
// its path stays empty.
struct Candidates {
    int count = 0;
    char names[maxCandidates][targetNameSize] = {};
    char paths[maxCandidates][targetPathSize] = {};
};

// An exact, case-sensitive comparison with wirelessName.
bool isWireless(const std::string &name)
{
    return name == wirelessName;
}

} // namespace

// Both globals are cleared first, so a null bus, a failed listing or no accepted source leaves
// them empty.
void selectTargetDevice(kestrix::platform::DeviceBus *bus)
{
    dev_target_name[0] = '\0';
    dev_target_path[0] = '\0';
    std::vector<SourceInfo> sources;
    if (!bus || bus->listSources(SourceCategory::Video, &sources) < 0 || sources.empty())
        return;

    Candidates candidates;
    bool usbSeen = false;
    int wirelessIndex = -1;
    for (const SourceInfo &source : sources) {
        if (candidates.count == maxCandidates)
            break; // the rest could never be chosen: the first candidate wins
        // A source without a friendly name is skipped whether or not it is wireless.
        if (source.friendlyName.empty())
            continue;
        if (!isWireless(source.friendlyName)) {
            // A non-wireless source needs a non-empty USB part of its path that isAcceptedPath
            // accepts.
            const std::string usb = usbPart(source.devicePath);
            if (usb.empty())
                continue;
            logAt(logcat::Discovery, LogLevel::Debug, "%s", usb.c_str());
            if (!isAcceptedPath(usb))
                continue;
            copyBounded(candidates.paths[candidates.count], targetPathSize, usb.c_str());
            usbSeen = true;
        } else {
            // Only the index is remembered, so if several wireless sources appear, the last one's
            // index is kept.
            wirelessIndex = candidates.count;
        }
        copyBounded(candidates.names[candidates.count], targetNameSize,
                    source.friendlyName.c_str());
        ++candidates.count;
    }

    // A USB camera wins over the wireless one.
    if (usbSeen && wirelessIndex >= 0) {
        // This removes the wireless entry by shifting later entries down. For example, [wireless,
        // A, B] becomes [A, B] with count 2, and A is chosen.
        for (int i = wirelessIndex; i + 1 < candidates.count; ++i) {
            std::memcpy(candidates.names[i], candidates.names[i + 1], targetNameSize);
            std::memcpy(candidates.paths[i], candidates.paths[i + 1], targetPathSize);
        }
        --candidates.count;
    }
    // The first remaining candidate is chosen; when that is the wireless entry, the copied path is
    // empty.
    if (candidates.count > 0) {
        copyBounded(dev_target_name, targetNameSize, candidates.names[0]);
        copyBounded(dev_target_path, targetPathSize, candidates.paths[0]);
    }
}

// *result stays S_OK unless the bus is null or listing fails, so a null return with S_OK means
// that no source opened.
std::unique_ptr<kestrix::platform::Camera> findCaptureDevice(kestrix::platform::DeviceBus *bus,
                                                             PlexoResult *result)
{
    *result = PLEXO_S_OK;
    if (!bus) {
        *result = PLEXO_E_FAIL;
        return nullptr;
    }
    std::vector<SourceInfo> sources;
    if (const int status = bus->listSources(SourceCategory::Video, &sources); status < 0) {
        *result = resultFromErrno(status);
        return nullptr;
    }

    // When the target is wireless, the device-path and acceptance checks below are skipped for
    // every source, but non-wireless sources still have to be accepted further down.
    const bool targetIsWireless = isWireless(dev_target_name);
    for (const SourceInfo &source : sources) {
        const std::string usb = usbPart(source.devicePath);
        const bool accepted = !usb.empty() && isAcceptedPath(usb);
        if (!targetIsWireless) {
            // A source with an empty device path is logged and skipped only when the target is not
            // wireless.
            if (source.devicePath.empty()) {
                logAt(logcat::Discovery, LogLevel::Error, "IPropertyBag->Read DevicePath fail!!!!");
                logAt(logcat::Discovery, LogLevel::Error, "hr = 0x%.8X",
                      static_cast<unsigned>(PLEXO_E_FAIL));
                continue;
            }
            if (!accepted)
                continue;
        }
        if (source.friendlyName.empty())
            continue;
        if (!isWireless(source.friendlyName)) {
            if (!accepted)
                continue;
            // The name of each accepted non-wireless source is stored before the open attempt, so
            // it is overwritten even when the open then fails.
            copyBounded(dev_target_name, targetNameSize, source.friendlyName.c_str());
        }
        int error = 0;
        // The open error is discarded and the loop moves on to the next source.
        if (auto camera = bus->openCamera(source, &error))
            return camera;
    }
    return nullptr;
}

} // namespace plexo
