// SPDX-License-Identifier: GPL-2.0-or-later
// The emulated cameras of a process: built once from the scenario, found by node and descriptor.
#include "emulator.h"

#include "real_calls.h"
#include "sysfs_fixture.h"
#include "sim/sim_bus.h"

#include <atomic>
#include <mutex>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <sys/eventfd.h>
#include <sys/syscall.h>
#include <unistd.h>

namespace kestrix::uvcemu {

namespace {

// Writes one line to stderr with a fixed prefix; the format takes exactly one %s.
void say(const char *format, const char *text)
{
    std::fprintf(stderr, "uvc-emulator: ");
    std::fprintf(stderr, format, text);
    std::fprintf(stderr, "\n");
}

// "/dev/video0" -> ("/dev/video", 0)
bool splitNode(const std::string &node, std::string *stem, int *number)
{
    // Walks back over trailing digits and accepts one to three of them. "/dev/video12" gives
    // "/dev/video" and 12, while "/dev/video" and "/dev/video1234" are refused.
    size_t digits = node.size();
    while (digits > 0 && node[digits - 1] >= '0' && node[digits - 1] <= '9')
        --digits;
    if (digits == node.size() || node.size() - digits > 3)
        return false;
    *stem = node.substr(0, digits);
    *number = std::atoi(node.c_str() + digits);
    return true;
}

} // namespace

namespace {
// Set once, when the library is loaded, before the program's main().
std::atomic<Emulator *> current{nullptr};
} // namespace

// The acquire load pairs with the release store in start, so a thread that sees a non-null pointer
// also sees the fully loaded emulator.
Emulator *Emulator::instance()
{
    return current.load(std::memory_order_acquire);
}

// call_once builds the emulator at most once, even if start is called again or from several
// threads. An unset or empty scenario, or a failed load, leaves instance() null; a failed emulator
// is deleted before anything is published.
void Emulator::start()
{
    static std::once_flag once;
    std::call_once(once, [] {
        const char *scenario = std::getenv("KESTRIX_UVC_SCENARIO");
        if (!scenario || !*scenario)
            return;
        auto *created = new Emulator;
        if (!created->load(scenario)) {
            delete created;
            return;
        }
        current.store(created, std::memory_order_release);
    });
}

// Camera nodes are numbered consecutively from KESTRIX_UVC_NODE, which defaults to /dev/video0.
// With "/dev/video4" and two cameras they become /dev/video4 and /dev/video5.
bool Emulator::load(const std::string &scenarioName)
{
    using platform::sim::SimBus;
    platform::sim::Scenario scenario;
    std::string error;
    if (!platform::sim::loadScenario(scenarioName, &scenario, &error)) {
        say("cannot load the scenario: %s", error.c_str());
        return false;
    }
    const char *node = std::getenv("KESTRIX_UVC_NODE");
    firstNode_ = node && *node ? node : "/dev/video0";
    std::string stem;
    int number = 0;
    if (!splitNode(firstNode_, &stem, &number)) {
        say("KESTRIX_UVC_NODE must end in a number: %s", firstNode_.c_str());
        return false;
    }

    auto *bus = new SimBus(scenario);
    bus_ = bus;
    std::vector<platform::SourceInfo> sources;
    bus->listSources(platform::SourceCategory::Video, &sources);
    SysfsFixture fixture;
    for (const platform::SourceInfo &source : sources) {
        // The id is the text after the first ':'. Without a ':', find gives npos, npos + 1 wraps
        // to 0, and the whole node is used.
        const std::string id = source.node.substr(source.node.find(':') + 1);
        const platform::sim::DeviceConfig *config = nullptr;
        for (const auto &device : scenario.devices)
            if (device.id == id)
                config = &device;
        // Skipped sources consume no node number.
        if (!config || config->vendorId == 0)
            continue; // a uvcvideo node is always a USB device
        auto camera = bus->openCamera(source, nullptr);
        if (!camera)
            continue;
        auto units = platform::sim::extensionUnitsOf(*config);
        // Number and position come from the count of cameras built so far, so they have no gaps.
        // The first camera gets position "1-1", and position.substr(2) yields "1".
        const std::string nodeName = stem + std::to_string(number + int(cameras_.size()));
        const std::string position = "1-" + std::to_string(cameras_.size() + 1);
        fixture.addCamera(nodeName, position, *config, units);
        cameras_.push_back(std::make_unique<EmulatedCamera>(
            nodeName, std::move(camera), std::move(units), "usb-0000:00:14.0-" + position.substr(2)));
    }
    // Cameras that start in mass-storage mode are removable disks: sdb, sdc, ...
    std::vector<platform::DiskInfo> disks;
    bus->listDisks(&disks);
    for (const platform::DiskInfo &info : disks) {
        // At most 24 disks, so their letters run from b through y.
        if (disks_.size() >= 24)
            break;
        auto disk = bus->openDisk(info.node, nullptr);
        if (!disk)
            continue;
        const std::string diskNode = std::string("/dev/sd") + char('b' + disks_.size());
        fixture.addDisk(diskNode, info.vendor, info.model);
        disks_.push_back(std::make_unique<EmulatedDisk>(diskNode, std::move(disk)));
    }
    // The sysfs tree is written once, after every device has been added. A failure makes load
    // fail, so instance() stays null.
    if (const int status = fixture.write(); status < 0) {
        say("cannot write the sysfs tree: %s", std::strerror(-status));
        return false;
    }
    sysfsRoot_ = fixture.root();
    return true;
}

EmulatedCamera *Emulator::cameraAt(const char *path) const
{
    if (!path)
        return nullptr;
    for (const auto &camera : cameras_)
        if (camera->node() == path)
            return camera.get();
    return nullptr;
}

EmulatedDisk *Emulator::diskAt(const char *path) const
{
    if (!path)
        return nullptr;
    for (const auto &disk : disks_)
        if (disk->node() == path)
            return disk.get();
    return nullptr;
}

// Minors step by 16 per disk letter: /dev/sdb gives 16 and /dev/sdc gives 32.
int Emulator::diskMinorOf(const EmulatedDisk &disk) const
{
    return 16 * (disk.node().back() - 'a');
}

EmulatedDisk *Emulator::diskOf(int fd) const
{
    std::lock_guard lock(mutex_);
    const auto found = diskFiles_.find(fd);
    return found == diskFiles_.end() ? nullptr : found->second;
}

// The eventfd gives the disk file a real descriptor number to key diskFiles_. Only O_CLOEXEC is
// carried over from the open flags.
int Emulator::openFile(EmulatedDisk &disk, int flags)
{
    const int fd = eventfd(0, (flags & O_CLOEXEC) ? EFD_CLOEXEC : 0);
    if (fd < 0)
        return -errno;
    std::lock_guard lock(mutex_);
    diskFiles_[fd] = &disk;
    return fd;
}

// Only paths under /sys/dev/char/81: or /sys/class/video4linux/ are redirected. Dropping the first
// four characters keeps the leading slash, so "/sys/class/video4linux/video0/name" becomes the
// root followed by "/class/video4linux/video0/name". Paths the fixture lacks give an empty string.
std::string Emulator::sysfsPath(const char *path) const
{
    if (!path || std::strncmp(path, "/sys/", 5) != 0)
        return {};
    const bool ours = std::strncmp(path, "/sys/dev/char/81:", 17) == 0
                      || std::strncmp(path, "/sys/class/video4linux/", 23) == 0;
    if (!ours)
        return {};
    std::string candidate = sysfsRoot_ + (path + 4);
    if (::syscall(SYS_faccessat, AT_FDCWD, candidate.c_str(), F_OK, 0) != 0)
        return {};
    return candidate;
}

// The node's trailing number, or 0 if it has none.
int Emulator::minorOf(const EmulatedCamera &camera) const
{
    std::string stem;
    int number = 0;
    return splitNode(camera.node(), &stem, &number) ? number : 0;
}

// EFD_SEMAPHORE makes each read take a single count, and O_NONBLOCK and O_CLOEXEC carry over. The
// emulator keeps its own close-on-exec duplicate in the state. If duplicating fails, errno is
// saved before the first descriptor is closed.
int Emulator::openFile(EmulatedCamera &camera, int flags)
{
    const int fd = eventfd(0, EFD_SEMAPHORE | ((flags & O_NONBLOCK) ? EFD_NONBLOCK : 0)
                                  | ((flags & O_CLOEXEC) ? EFD_CLOEXEC : 0));
    if (fd < 0)
        return -errno;
    auto state = std::make_shared<OpenFile>();
    state->eventFd = fcntl(fd, F_DUPFD_CLOEXEC, 0);
    if (state->eventFd < 0) {
        const int error = errno;
        real::close(fd);
        return -error;
    }
    camera.attach(*state);
    std::lock_guard lock(mutex_);
    files_[fd] = {&camera, state};
    return fd;
}

// The duplicate shares the same File, including the shared state. An unknown original is ignored.
void Emulator::noteDuplicate(int original, int duplicate)
{
    std::lock_guard lock(mutex_);
    const auto found = files_.find(original);
    if (found != files_.end())
        files_[duplicate] = found->second;
}

bool Emulator::isFile(int fd) const
{
    std::lock_guard lock(mutex_);
    return files_.count(fd) != 0;
}

EmulatedCamera *Emulator::cameraOf(int fd) const
{
    std::lock_guard lock(mutex_);
    const auto found = files_.find(fd);
    return found == files_.end() ? nullptr : found->second.camera;
}

// Disk requests run while the emulator's mutex is held. Camera requests run after it is released,
// on a copy of File whose shared_ptr keeps the state alive. For a descriptor that is not ours,
// handled is false and 0 is returned.
int Emulator::ioctl(int fd, unsigned long request, void *argument, bool *handled)
{
    File file;
    {
        std::lock_guard lock(mutex_);
        if (const auto disk = diskFiles_.find(fd); disk != diskFiles_.end()) {
            *handled = true;
            EmulatedDisk *target = disk->second;
            return target->ioctl(request, argument);
        }
        const auto found = files_.find(fd);
        *handled = found != files_.end();
        if (!*handled)
            return 0;
        file = found->second;
    }
    return file.camera->ioctl(*file.state, request, argument);
}

// The entry is erased before the scan, so the state is released only when the last descriptor
// sharing it is closed.
bool Emulator::closeFile(int fd)
{
    File file;
    {
        std::lock_guard lock(mutex_);
        if (diskFiles_.erase(fd)) {
            real::close(fd);
            return true;
        }
        const auto found = files_.find(fd);
        if (found == files_.end())
            return false;
        file = found->second;
        files_.erase(found);
        for (const auto &[other, entry] : files_)
            if (entry.state == file.state) {
                real::close(fd); // a duplicate stays open: the file lives on
                return true;
            }
    }
    // The camera is released and the descriptors closed outside the emulator's mutex.
    file.camera->release(*file.state);
    real::close(file.state->eventFd);
    real::close(fd);
    return true;
}

// Records which camera and buffer offset the address maps, then counts one more mapping on the
// camera.
void Emulator::noteMapping(void *address, size_t, EmulatedCamera &camera, off_t offset)
{
    {
        std::lock_guard lock(mutex_);
        mappings_[address] = {&camera, offset};
    }
    camera.noteMapping(offset, +1);
}

// Addresses that were never noted are ignored, so unmapping other memory leaves the counts
// unchanged.
void Emulator::forgetMapping(void *address)
{
    Mapping mapping{};
    {
        std::lock_guard lock(mutex_);
        const auto found = mappings_.find(address);
        if (found == mappings_.end())
            return;
        mapping = found->second;
        mappings_.erase(found);
    }
    mapping.camera->noteMapping(mapping.offset, -1);
}

} // namespace kestrix::uvcemu
