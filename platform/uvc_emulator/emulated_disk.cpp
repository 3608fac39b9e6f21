// SPDX-License-Identifier: GPL-2.0-or-later
// An emulated removable SCSI disk (a camera in mass-storage mode): SG_IO with the kernel's command filter.
#include "emulated_disk.h"

#include <scsi/sg.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstring>

namespace kestrix::uvcemu {

namespace {

constexpr int sgVersion = 30527;

// The commands the kernel's SG_IO filter lets any reader of a disk send
// (a few of its safe list); the camera's vendor commands are not among them.
bool allowedWithoutRawIo(uint8_t opcode)
{
    switch (opcode) {
    case 0x00: // TEST UNIT READY
    case 0x03: // REQUEST SENSE
    case 0x12: // INQUIRY
    case 0x1A: // MODE SENSE(6)
    case 0x25: // READ CAPACITY(10)
    case 0x28: // READ(10)
        return true;
    default:
        return false;
    }
}

} // namespace

bool processHasRawIo()
{
    static const bool privileged = [] {
        char path[PATH_MAX] = {};
        const ssize_t length = readlink("/proc/self/exe", path, sizeof path - 1);
        if (length <= 0)
            return false;
        const char *name = std::strrchr(path, '/');
        return std::strcmp(name ? name + 1 : path, "kestrix-msdc-helper") == 0;
    }();
    return privileged;
}

EmulatedDisk::EmulatedDisk(std::string node, std::unique_ptr<platform::Disk> disk)
    : node_(std::move(node))
    , disk_(std::move(disk))
{
}

int EmulatedDisk::ioctl(unsigned long request, void *argument)
{
    if (request == SG_GET_VERSION_NUM) {
        *static_cast<int *>(argument) = sgVersion;
        return 0;
    }
    if (request != SG_IO)
        return -ENOTTY;
    auto *header = static_cast<sg_io_hdr_t *>(argument);
    if (header->interface_id != 'S' || !header->cmdp || header->cmd_len == 0 || header->cmd_len > 16)
        return -EINVAL;
    if (!allowedWithoutRawIo(header->cmdp[0]) && !processHasRawIo())
        return -EPERM;

    platform::ScsiRequest scsi;
    std::memcpy(scsi.cdb, header->cmdp, header->cmd_len);
    scsi.cdbLength = header->cmd_len;
    switch (header->dxfer_direction) {
    case SG_DXFER_NONE: scsi.direction = platform::ScsiDirection::None; break;
    case SG_DXFER_FROM_DEV: scsi.direction = platform::ScsiDirection::FromDevice; break;
    case SG_DXFER_TO_DEV: scsi.direction = platform::ScsiDirection::ToDevice; break;
    default: return -EINVAL;
    }
    scsi.data = static_cast<uint8_t *>(header->dxferp);
    scsi.size = header->dxfer_len;
    scsi.timeoutMs = header->timeout;
    int status;
    {
        std::lock_guard lock(mutex_);
        status = disk_->scsi(scsi);
    }
    header->status = scsi.status;
    header->masked_status = scsi.status >> 1;
    header->host_status = status == -ENODEV ? 0x01 : 0;
    header->driver_status = 0;
    header->resid = 0;
    header->sb_len_wr = 0;
    if (status == -EIO && header->sbp && header->mx_sb_len) {
        const unsigned copied = std::min<unsigned>(header->mx_sb_len, sizeof scsi.sense);
        std::memcpy(header->sbp, scsi.sense, copied);
        header->sb_len_wr = uint8_t(copied);
        if (header->status == 0)
            header->status = 0x02; // check condition
    }
    return 0;
}

} // namespace kestrix::uvcemu
