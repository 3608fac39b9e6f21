// SPDX-License-Identifier: GPL-2.0-or-later
// MSDC exports: vendor SCSI commands to the camera's removable disk.
#include "state.h"
#include "storage_requests.h"

#include "platform/platform.h"
#include "plexo.h"

#include <cstring>

using kestrix::platform::DeviceBus;
using kestrix::platform::DiskInfo;

namespace plexo {

namespace {

// Return codes shared by every MSDC export. 0 means the command succeeded. 1 means the path was
// null, no bus is installed or the disk could not be opened. 2 means the command itself failed.
enum : int { kDone = 0, kCannotOpen = 1, kFailed = 2 };

// Opens the disk at path for this one command and builds the vendor request around data. data
// receives or supplies the command's bytes, and is null for commands that carry none. The disk
// handle goes when the function returns.
int sendCommand(const char *path, StorageCommand command, uint8_t *data)
{
    DeviceBus *bus = kestrix::platform::bus();
    if (!path || !bus)
        return kCannotOpen;
    int error = 0;
    auto disk = bus->openDisk(path, &error);
    if (!disk)
        return kCannotOpen;
    auto request = storageRequest(command, data);
    // Any nonzero SCSI status becomes kFailed, so the device's own code is not passed on.
    return disk->scsi(request) == 0 ? kDone : kFailed;
}

} // namespace

} // namespace plexo

using namespace plexo;

extern "C" {

// Walks the bus's disks in listed order and writes the node of the first removable disk whose
// inquiry answer carries the camera's vendor. Returns 0 when such a disk is found, and 1
// otherwise, including when listing fails.
PLEXO_API int MSDC_GetDriveName(char *path)
{
    DeviceBus *bus = kestrix::platform::bus();
    std::vector<DiskInfo> disks;
    if (!path || !bus || bus->listDisks(&disks) < 0)
        return 1;
    for (const DiskInfo &disk : disks) {
        // A node too long for PLEXO_DRIVE_PATH_SIZE with its terminator is skipped rather than
        // cut, so path only ever receives a whole node.
        if (!disk.removable || disk.node.size() >= PLEXO_DRIVE_PATH_SIZE)
            continue;
        uint8_t inquiry[96] = {};
        // A disk that cannot be opened or refuses the inquiry is passed over, not reported.
        if (sendCommand(disk.node.c_str(), StorageCommand::Inquiry, inquiry) != kDone)
            continue;
        if (isCameraDiskVendor(inquiry, kInquirySize)) {
            copyBounded(path, PLEXO_DRIVE_PATH_SIZE, disk.node.c_str());
            return 0;
        }
    }
    return 1;
}

// data must hold kInquirySize bytes. It is written only on success, so a failed call leaves the
// caller's buffer as it was.
PLEXO_API int MSDC_GetInquireData(const char *path, unsigned char *data)
{
    if (!data)
        return kFailed;
    uint8_t inquiry[kInquirySize] = {};
    const int result = sendCommand(path, StorageCommand::Inquiry, inquiry);
    if (result == kDone)
        std::memcpy(data, inquiry, sizeof inquiry);
    return result;
}

PLEXO_API int MSDC_SwitchToCamera(const char *path)
{
    return sendCommand(path, StorageCommand::SwitchToCamera, nullptr);
}

PLEXO_API int MSDC_PowerOn(const char *path)
{
    return sendCommand(path, StorageCommand::PowerOn, nullptr);
}

PLEXO_API int MSDC_PowerOff(const char *path)
{
    return sendCommand(path, StorageCommand::PowerOff, nullptr);
}

PLEXO_API int MSDC_QueryPower(const char *path, int *state)
{
    if (!state)
        return kFailed;
    uint8_t answer[4] = {};
    const int result = sendCommand(path, StorageCommand::QueryPower, answer);
    // The four answer bytes are read as a little-endian 32-bit value: 01 00 00 00 gives 1, and FF
    // FF FF FF gives -1. On failure *state is left untouched.
    if (result == kDone)
        *state = int32_t(answer[0] | (answer[1] << 8) | (answer[2] << 16) | (uint32_t(answer[3]) << 24));
    return result;
}

} // extern "C"
