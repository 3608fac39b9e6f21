// SPDX-License-Identifier: GPL-2.0-or-later
// SG_IO requests on a removable disk.
#include "linux/scsi_disk.h"

#include "linux/msdc_helper_client.h"

#include <fcntl.h>
#include <sys/ioctl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace kestrix::platform {

namespace {
constexpr unsigned kDidTimeOut = 0x03;     // host status: DID_TIME_OUT
constexpr unsigned kDidNoConnect = 0x01;   // host status: DID_NO_CONNECT
constexpr uint8_t kCheckCondition = 0x02;  // SCSI status
} // namespace

// Retries on EINTR and returns failures as negative errno values, which scsi compares against
// -EPERM.
int systemScsiIoctl(int fd, unsigned long request, void *argument)
{
    int r;
    do {
        r = ::ioctl(fd, request, argument);
    } while (r < 0 && errno == EINTR);
    return r < 0 ? -errno : r;
}

// The header starts zeroed, and its pointers refer to the request's own cdb, sense and data. The
// request must therefore outlive the ioctl.
sg_io_hdr_t buildSgIoHeader(ScsiRequest &request)
{
    sg_io_hdr_t h;
    std::memset(&h, 0, sizeof h);
    h.interface_id = 'S';
    switch (request.direction) {
    case ScsiDirection::None: h.dxfer_direction = SG_DXFER_NONE; break;
    case ScsiDirection::FromDevice: h.dxfer_direction = SG_DXFER_FROM_DEV; break;
    case ScsiDirection::ToDevice: h.dxfer_direction = SG_DXFER_TO_DEV; break;
    }
    h.cmd_len = request.cdbLength;
    h.mx_sb_len = sizeof request.sense;
    // With no data phase, the length is zero and the pointer is null, whatever size and data the
    // request holds.
    h.dxfer_len = request.direction == ScsiDirection::None ? 0 : request.size;
    h.dxferp = request.direction == ScsiDirection::None ? nullptr : request.data;
    h.cmdp = request.cdb;
    h.sbp = request.sense;
    h.timeout = request.timeoutMs;
    return h;
}

int sgIoResult(const sg_io_hdr_t &header, ScsiRequest &request)
{
    // The SCSI status is stored before any check, so callers see it even when an error is
    // returned.
    request.status = header.status;
    // Lost-device and timeout failures are checked first so they keep distinct errors and don't
    // fall into the generic -EIO cases.
    if (header.host_status == kDidNoConnect)
        return -ENODEV;
    if (header.host_status == kDidTimeOut)
        return -ETIMEDOUT;
    // Any written sense data counts as failure, even with a good status byte.
    if (header.status == kCheckCondition || header.sb_len_wr > 0)
        return -EIO;
    // Only the low four bits of driver_status are treated as an error.
    if (header.host_status != 0 || header.status != 0 || (header.driver_status & 0x0F) != 0)
        return -EIO;
    return 0;
}

std::unique_ptr<LinuxDisk> LinuxDisk::open(const std::string &node, int *error,
                                           ScsiIoctl ioctlFunction)
{
    const int fd = ::open(node.c_str(), O_RDWR | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) {
        if (error)
            *error = -errno;
        return nullptr;
    }
    if (error)
        *error = 0;
    return std::make_unique<LinuxDisk>(fd, ioctlFunction, node);
}

LinuxDisk::LinuxDisk(int fd, ScsiIoctl ioctlFunction, std::string node)
    : fd_(fd)
    , ioctl_(ioctlFunction)
    , node_(std::move(node))
{
}

// The fd is closed unconditionally, so a LinuxDisk must be built with a descriptor it owns.
LinuxDisk::~LinuxDisk()
{
    ::close(fd_);
}

int LinuxDisk::scsi(ScsiRequest &request)
{
    // Rejects a zero or oversized CDB, and a data phase without a buffer or size, before any
    // ioctl.
    if (request.cdbLength == 0 || request.cdbLength > sizeof request.cdb
        || (request.direction != ScsiDirection::None && (!request.data || request.size == 0)))
        return -EINVAL;
    sg_io_hdr_t header = buildSgIoHeader(request);
    // A negative value here means the ioctl itself failed. A command that ran and failed is judged
    // by sgIoResult instead.
    if (int r = ioctl_(fd_, SG_IO, &header); r < 0) {
        // The kernel lets a user without CAP_SYS_RAWIO send INQUIRY but not the
        // camera's vendor commands: those go through the privileged helper.
        if (r == -EPERM && isCameraVendorCommand(request) && !node_.empty()) {
            // The helper's -ENOENT covers a missing helper, an unknown command or a failed spawn.
            // In those cases the original -EPERM is returned; any other helper result replaces it.
            if (const int helped = runMsdcHelper(node_, request); helped != -ENOENT)
                return helped;
        }
        return r;
    }
    return sgIoResult(header, request);
}

} // namespace kestrix::platform
