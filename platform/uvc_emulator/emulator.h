// SPDX-License-Identifier: GPL-2.0-or-later
// The emulated cameras of a process: built once from the scenario, found by node and descriptor.
#pragma once

#include "emulated_camera.h"
#include "emulated_disk.h"

#include <cstddef>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <sys/types.h>
#include <vector>

namespace kestrix::uvcemu {

class Emulator
{
public:
    // Null when KESTRIX_UVC_SCENARIO is not set or cannot be loaded (the
    // process then sees the machine as it is).
    static Emulator *instance();
    // Builds the cameras and their sysfs tree; called once as the library loads.
    static void start();

    EmulatedCamera *cameraAt(const char *path) const;
    // The fixture's copy of a sysfs path that belongs to an emulated node
    // ("/sys/dev/char/81:0/uevent"); empty for every other path.
    std::string sysfsPath(const char *path) const;
    int minorOf(const EmulatedCamera &camera) const;

    EmulatedDisk *diskAt(const char *path) const;
    int diskMinorOf(const EmulatedDisk &disk) const;
    EmulatedDisk *diskOf(int fd) const;

    // Files opened on the nodes.
    int openFile(EmulatedCamera &camera, int flags); // a new descriptor or -errno
    int openFile(EmulatedDisk &disk, int flags);
    bool isFile(int fd) const;
    // dup() and friends made `duplicate` refer to the same file as `original`.
    void noteDuplicate(int original, int duplicate);
    int ioctl(int fd, unsigned long request, void *argument, bool *handled);
    bool closeFile(int fd); // false when fd is not one of ours
    EmulatedCamera *cameraOf(int fd) const;

    // Buffer mappings, so munmap can tell the camera and QUERYBUF can show MAPPED.
    void noteMapping(void *address, size_t length, EmulatedCamera &camera, off_t offset);
    void forgetMapping(void *address);

private:
    Emulator() = default;
    bool load(const std::string &scenario);

    struct File {
        EmulatedCamera *camera;
        std::shared_ptr<OpenFile> state;
    };
    struct Mapping {
        EmulatedCamera *camera;
        off_t offset;
    };

    std::string firstNode_;
    std::string sysfsRoot_;
    std::vector<std::unique_ptr<EmulatedCamera>> cameras_;
    std::vector<std::unique_ptr<EmulatedDisk>> disks_;
    std::map<int, EmulatedDisk *> diskFiles_;
    mutable std::mutex mutex_;
    std::map<int, File> files_;
    std::map<void *, Mapping> mappings_;
    // Owned here and never destroyed: threads of the process may still call in at exit.
    void *bus_ = nullptr;
};

} // namespace kestrix::uvcemu
