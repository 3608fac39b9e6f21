// SPDX-License-Identifier: GPL-2.0-or-later
// A removable SCSI disk taking commands through SG_IO.
#pragma once

#include "platform/disk.h"

#include <scsi/sg.h>

#include <memory>
#include <string>

namespace kestrix::platform {

// The ioctl SG_IO goes through: the real one, or a stand-in in tests.
using ScsiIoctl = int (*)(int fd, unsigned long request, void *argument);
int systemScsiIoctl(int fd, unsigned long request, void *argument);

// The SG_IO header for one request; pointers refer into request.
sg_io_hdr_t buildSgIoHeader(ScsiRequest &request);

// Good when the command reached the device and it answered with good status;
// -EIO for a check condition (sense kept in the request), -ENODEV / -ETIMEDOUT /
// -EIO for transport failures.
int sgIoResult(const sg_io_hdr_t &header, ScsiRequest &request);

class LinuxDisk : public Disk
{
public:
    static std::unique_ptr<LinuxDisk> open(const std::string &node, int *error,
                                           ScsiIoctl ioctlFunction = systemScsiIoctl);
    // node: the disk's device file, for the privileged helper; empty for none.
    LinuxDisk(int fd, ScsiIoctl ioctlFunction, std::string node = {});
    ~LinuxDisk() override;
    int scsi(ScsiRequest &request) override;

private:
    int fd_;
    ScsiIoctl ioctl_;
    std::string node_;
};

} // namespace kestrix::platform
