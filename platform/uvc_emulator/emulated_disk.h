// SPDX-License-Identifier: GPL-2.0-or-later
// An emulated removable SCSI disk (a camera in mass-storage mode): SG_IO with the kernel's command filter.
#pragma once

#include "platform/disk.h"

#include <memory>
#include <mutex>
#include <string>

namespace kestrix::uvcemu {

class EmulatedDisk
{
public:
    EmulatedDisk(std::string node, std::unique_ptr<platform::Disk> disk);

    const std::string &node() const { return node_; }

    // SG_IO and SG_GET_VERSION_NUM; 0 or a negative errno value.
    int ioctl(unsigned long request, void *argument);

private:
    std::string node_;
    std::unique_ptr<platform::Disk> disk_;
    std::mutex mutex_;
};

// Whether this process may send any SCSI command. The kernel asks for
// CAP_SYS_RAWIO; the emulation grants it to the helper installed with it.
bool processHasRawIo();

} // namespace kestrix::uvcemu
