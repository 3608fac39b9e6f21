// SPDX-License-Identifier: GPL-2.0-or-later
// The sysfs entries of the emulated cameras, written below a directory of their own.
#pragma once

#include "usb_descriptors.h"

#include "sim/scenario.h"

#include <string>
#include <vector>

namespace kestrix::uvcemu {

// The root is KESTRIX_UVC_SYSFS, else a new temporary directory removed when
// the process exits. write() exports it as PLEXO_SYSFS_ROOT unless that is set.
class SysfsFixture
{
public:
    void addCamera(const std::string &node, const std::string &busPosition,
                   const platform::sim::DeviceConfig &config, const std::vector<XuUnit> &units);
    void addDisk(const std::string &node, const std::string &vendor, const std::string &model);
    int write();
    const std::string &root() const { return root_; }

private:
    struct Entry {
        std::string node;
        int minor;
        std::string busPosition;
        platform::sim::DeviceConfig config;
        std::vector<XuUnit> units;
    };
    std::vector<Entry> entries_;
    struct DiskEntry {
        std::string node, vendor, model;
    };
    std::vector<DiskEntry> disks_;
    std::string root_;
};

} // namespace kestrix::uvcemu
