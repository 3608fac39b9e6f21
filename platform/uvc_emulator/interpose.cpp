// SPDX-License-Identifier: GPL-2.0-or-later
// The C library calls the emulator takes over: a node's path, its descriptors and buffer mappings.
#include "emulator.h"
#include "real_calls.h"

#include <cerrno>
#include <cstdarg>
#include <cstdio>
#include <cstring>
#include <string>
#include <dlfcn.h>
#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <sys/sysmacros.h>
#include <unistd.h>

using kestrix::uvcemu::EmulatedCamera;
using kestrix::uvcemu::EmulatedDisk;
using kestrix::uvcemu::Emulator;
namespace real = kestrix::uvcemu::real;

namespace {

// The major number every emulated camera reports in st_rdev; it matches the "81:" that
// SysfsFixture writes into each node's dev, uevent and dev/char link, so a stat of the node and a
// lookup in the sysfs tree agree.
constexpr unsigned videoMajor = 81;

// The camera a path opens, or null; only absolute node paths are emulated.
EmulatedCamera *cameraAtPath(int directory, const char *path)
{
    // A null path is never a camera, nor is a relative path resolved against a directory
    // descriptor; an absolute path, or a relative one resolved from AT_FDCWD, goes to cameraAt to
    // decide.
    if (!path || (path[0] != '/' && directory != AT_FDCWD))
        return nullptr;
    Emulator *emulator = Emulator::instance();
    // instance() can answer null, so each override checks it and falls through to the plain call
    // when there is no emulator.
    return emulator ? emulator->cameraAt(path) : nullptr;
}

int openCamera(EmulatedCamera &camera, int flags)
{
    // Write-only opens are refused with EINVAL before any descriptor is made; read-only and
    // read-write opens reach openFile.
    if ((flags & O_ACCMODE) == O_WRONLY) {
        errno = EINVAL;
        return -1;
    }
    // instance() is not null here, because openCamera is reached only after cameraAtPath found the
    // camera through it. openFile answers a descriptor or a negative errno, which becomes -1 with
    // errno set.
    const int fd = Emulator::instance()->openFile(camera, flags);
    if (fd < 0) {
        errno = -fd;
        return -1;
    }
    return fd;
}

int openPath(int directory, const char *path, int flags, mode_t mode)
{
    // The order is cameras, then emulated disks (absolute paths only), then sysfs redirection,
    // then the kernel; each step falls through to the next when it does not claim the path.
    if (EmulatedCamera *camera = cameraAtPath(directory, path))
        return openCamera(*camera, flags);
    if (Emulator *emulator = Emulator::instance(); emulator && path && path[0] == '/') {
        if (EmulatedDisk *disk = emulator->diskAt(path)) {
            const int fd = emulator->openFile(*disk, flags);
            if (fd < 0) {
                errno = -fd;
                return -1;
            }
            return fd;
        }
    }
    if (Emulator *emulator = Emulator::instance()) {
        // An empty answer means the path is not redirected; a redirected path is opened from
        // AT_FDCWD, whatever directory the caller gave.
        const std::string redirected = emulator->sysfsPath(path);
        if (!redirected.empty())
            return int(::syscall(SYS_openat, AT_FDCWD, redirected.c_str(), flags, mode));
    }
    // The system call is made directly, so no open override in this or another library runs again
    // for it.
    return int(::syscall(SYS_openat, directory, path, flags, mode));
}

void fakeBlockDevice(const EmulatedDisk &disk, struct stat *info)
{
    // Zeroing first leaves size, times, owner and inode at 0; only type, permissions, device
    // number, link count and block size are filled in.
    std::memset(info, 0, sizeof *info);
    info->st_mode = S_IFBLK | 0660;
    info->st_rdev = makedev(8, Emulator::instance()->diskMinorOf(disk));
    info->st_nlink = 1;
    info->st_blksize = 4096;
}

void fakeCharacterDevice(const EmulatedCamera &camera, struct stat *info)
{
    std::memset(info, 0, sizeof *info);
    info->st_mode = S_IFCHR | 0660;
    info->st_rdev = makedev(videoMajor, Emulator::instance()->minorOf(camera));
    info->st_nlink = 1;
    info->st_blksize = 4096;
}

template<typename Function>
Function next(const char *name)
{
    // RTLD_NEXT yields the next definition after this library in lookup order, which bypasses
    // these overrides; each caller caches the result in a function-local static, so the lookup
    // happens on first use only.
    return reinterpret_cast<Function>(dlsym(RTLD_NEXT, name));
}

mode_t modeArgument(int flags, va_list arguments)
{
    // The mode argument exists only with O_CREAT or O_TMPFILE. O_TMPFILE includes the O_DIRECTORY
    // bit, so it is tested for equality: a plain O_DIRECTORY open must not read a mode that was
    // never passed. The mode is read as int because variadic arguments are promoted.
    return (flags & O_CREAT) || (flags & O_TMPFILE) == O_TMPFILE ? mode_t(va_arg(arguments, int)) : 0;
}

__attribute__((constructor)) void startEmulator()
{
    // Runs when the library is loaded; getenv below can call Emulator::start earlier, so start is
    // reached from both places.
    Emulator::start();
}

} // namespace

extern "C" {

// The linux bus asks for its sysfs root as it is made, which can be before
// this library's constructor has run: the tree must exist by then.
__attribute__((visibility("default"))) char *getenv(const char *name)
{
    // SysfsFixture::write exports this variable, so starting the emulator here builds the tree and
    // sets the value before the search below reads it.
    if (std::strcmp(name, "PLEXO_SYSFS_ROOT") == 0)
        Emulator::start();
    // environ is searched by hand because this definition replaces the library's getenv. An entry
    // matches only when the name is followed at once by '=', so looking up "PATH" does not match
    // "PATHEXT=x".
    const size_t length = std::strlen(name);
    for (char **entry = environ; entry && *entry; ++entry)
        if (std::strncmp(*entry, name, length) == 0 && (*entry)[length] == '=')
            return *entry + length + 1;
    return nullptr;
}

__attribute__((visibility("default"))) int open(const char *path, int flags, ...)
{
    va_list arguments;
    va_start(arguments, flags);
    // The mode is taken from the variadic arguments before the call, for the same flags rule as
    // the other open forms.
    const mode_t mode = modeArgument(flags, arguments);
    va_end(arguments);
    return openPath(AT_FDCWD, path, flags, mode);
}

__attribute__((visibility("default"))) int open64(const char *path, int flags, ...)
{
    va_list arguments;
    va_start(arguments, flags);
    const mode_t mode = modeArgument(flags, arguments);
    va_end(arguments);
    return openPath(AT_FDCWD, path, flags, mode);
}

__attribute__((visibility("default"))) int openat(int directory, const char *path, int flags, ...)
{
    va_list arguments;
    va_start(arguments, flags);
    const mode_t mode = modeArgument(flags, arguments);
    va_end(arguments);
    return openPath(directory, path, flags, mode);
}

__attribute__((visibility("default"))) int openat64(int directory, const char *path, int flags, ...)
{
    va_list arguments;
    va_start(arguments, flags);
    const mode_t mode = modeArgument(flags, arguments);
    va_end(arguments);
    return openPath(directory, path, flags, mode);
}

// The fortified forms programs built with _FORTIFY_SOURCE call.
__attribute__((visibility("default"))) int __open_2(const char *path, int flags)
{
    // The fortified forms receive no mode argument, so 0 is passed on.
    return openPath(AT_FDCWD, path, flags, 0);
}

__attribute__((visibility("default"))) int __open64_2(const char *path, int flags)
{
    return openPath(AT_FDCWD, path, flags, 0);
}

// Tools read a node's sysfs entries through stdio, which opens files inside the C library.
__attribute__((visibility("default"))) FILE *fopen(const char *path, const char *mode)
{
    // The library's fopen opens the redirected path, so the FILE it returns reads the fixture's
    // file.
    static auto function = next<FILE *(*)(const char *, const char *)>("fopen");
    if (Emulator *emulator = Emulator::instance()) {
        const std::string redirected = emulator->sysfsPath(path);
        if (!redirected.empty())
            return function(redirected.c_str(), mode);
    }
    return function(path, mode);
}

__attribute__((visibility("default"))) FILE *fopen64(const char *path, const char *mode)
{
    // Forwarded so both names get the same sysfs redirection.
    return fopen(path, mode);
}

__attribute__((visibility("default"))) int close(int fd)
{
    Emulator *emulator = Emulator::instance();
    // When closeFile answers true, 0 is returned and real::close is not called.
    if (emulator && emulator->closeFile(fd))
        return 0;
    return real::close(fd);
}

__attribute__((visibility("default"))) int dup(int fd)
{
    // The copy is made by the kernel, then reported with its source so the emulator can tie the
    // new number to the same file.
    const int duplicate = int(::syscall(SYS_dup, fd));
    if (Emulator *emulator = Emulator::instance(); emulator && duplicate >= 0)
        emulator->noteDuplicate(fd, duplicate);
    return duplicate;
}

__attribute__((visibility("default"))) int dup3(int fd, int target, int flags)
{
    // dup3 frees target silently, so the emulator forgets it first. This is skipped when fd equals
    // target, because the kernel then rejects dup3 with EINVAL and target stays open.
    if (Emulator *emulator = Emulator::instance(); emulator && fd != target)
        emulator->closeFile(target); // dup3 closes what target was
    const int duplicate = int(::syscall(SYS_dup3, fd, target, flags));
    if (Emulator *emulator = Emulator::instance(); emulator && duplicate >= 0)
        emulator->noteDuplicate(fd, duplicate);
    return duplicate;
}

__attribute__((visibility("default"))) int dup2(int fd, int target)
{
    // With equal descriptors, dup2 does nothing but check that fd is valid; F_GETFD performs that
    // check and sets errno when it fails. Otherwise dup3 with no flags has the same effect.
    if (fd == target)
        return int(::syscall(SYS_fcntl, fd, F_GETFD)) < 0 ? -1 : fd;
    return dup3(fd, target, 0);
}

__attribute__((visibility("default"))) int fcntl(int fd, int command, ...)
{
    va_list arguments;
    va_start(arguments, command);
    const long argument = va_arg(arguments, long);
    va_end(arguments);
    const int result = int(::syscall(SYS_fcntl, fd, command, argument));
    // F_DUPFD and F_DUPFD_CLOEXEC make copies the way dup does, so they are reported too; every
    // other command only passes through.
    if ((command == F_DUPFD || command == F_DUPFD_CLOEXEC) && result >= 0)
        if (Emulator *emulator = Emulator::instance())
            emulator->noteDuplicate(fd, result);
    return result;
}

__attribute__((visibility("default"))) int fcntl64(int fd, int command, ...)
{
    va_list arguments;
    va_start(arguments, command);
    const long argument = va_arg(arguments, long);
    va_end(arguments);
    // Forwarded so that copies made through fcntl64 are reported as well.
    return fcntl(fd, command, argument);
}

__attribute__((visibility("default"))) int ioctl(int fd, unsigned long request, ...)
{
    va_list arguments;
    va_start(arguments, request);
    void *argument = va_arg(arguments, void *);
    va_end(arguments);
    if (Emulator *emulator = Emulator::instance()) {
        bool handled = false;
        // handled stays false for descriptors the emulator does not own, which then reach the
        // kernel; a handled negative status is a negated errno.
        const int status = emulator->ioctl(fd, request, argument, &handled);
        if (handled) {
            if (status < 0) {
                errno = -status;
                return -1;
            }
            return status;
        }
    }
    return real::ioctl(fd, request, argument);
}

// uvcvideo offers no read() I/O: the V4L2 core refuses it.
__attribute__((visibility("default"))) ssize_t read(int fd, void *buffer, size_t size)
{
    Emulator *emulator = Emulator::instance();
    if (emulator && emulator->isFile(fd)) {
        errno = EINVAL;
        return -1;
    }
    return real::read(fd, buffer, size);
}

__attribute__((visibility("default"))) ssize_t write(int fd, const void *buffer, size_t size)
{
    Emulator *emulator = Emulator::instance();
    // Emulated nodes refuse write for the same reason they refuse read.
    if (emulator && emulator->isFile(fd)) {
        errno = EINVAL;
        return -1;
    }
    return real::write(fd, buffer, size);
}

__attribute__((visibility("default"))) void *mmap(void *address, size_t length, int protection,
                                                  int flags, int fd, off_t offset)
{
    Emulator *emulator = Emulator::instance();
    EmulatedCamera *camera = emulator ? emulator->cameraOf(fd) : nullptr;
    if (!camera)
        return real::mmap(address, length, protection, flags, fd, offset);
    // Only shared mappings of a camera are made; a private mapping is refused with EINVAL.
    if (!(flags & MAP_SHARED)) {
        errno = EINVAL;
        return MAP_FAILED;
    }
    off_t storeOffset = 0;
    // mapBuffer turns the buffer offset the application was given into a backing-store descriptor
    // and an offset inside it. The pages are mapped from that store, so the application shares the
    // store's memory; a negative answer is a negated errno.
    const int store = camera->mapBuffer(offset, length, &storeOffset);
    if (store < 0) {
        errno = -store;
        return MAP_FAILED;
    }
    void *mapped = real::mmap(address, length, protection, flags, store, storeOffset);
    // The mapping is recorded with its camera and the application's own offset, so munmap can
    // forget it later.
    if (mapped != MAP_FAILED)
        emulator->noteMapping(mapped, length, *camera, offset);
    return mapped;
}

__attribute__((visibility("default"))) void *mmap64(void *address, size_t length, int protection,
                                                    int flags, int fd, off_t offset)
{
    return mmap(address, length, protection, flags, fd, offset);
}

__attribute__((visibility("default"))) int munmap(void *address, size_t length)
{
    // Every unmapping is reported, emulated or not, before the kernel unmaps it.
    if (Emulator *emulator = Emulator::instance())
        emulator->forgetMapping(address);
    return real::munmap(address, length);
}

__attribute__((visibility("default"))) int stat(const char *path, struct stat *info)
{
    if (EmulatedCamera *camera = cameraAtPath(AT_FDCWD, path)) {
        fakeCharacterDevice(*camera, info);
        return 0;
    }
    if (EmulatedDisk *disk = Emulator::instance() ? Emulator::instance()->diskAt(path) : nullptr) {
        fakeBlockDevice(*disk, info);
        return 0;
    }
    static auto function = next<int (*)(const char *, struct stat *)>("stat");
    return function(path, info);
}

__attribute__((visibility("default"))) int stat64(const char *path, struct stat64 *info)
{
    if (EmulatedCamera *camera = cameraAtPath(AT_FDCWD, path)) {
        // Only cameras are faked here; every other path, disks included, goes to the library's
        // stat64.
        fakeCharacterDevice(*camera, reinterpret_cast<struct stat *>(info));
        return 0;
    }
    static auto function = next<int (*)(const char *, struct stat64 *)>("stat64");
    return function(path, info);
}

__attribute__((visibility("default"))) int fstat(int fd, struct stat *info)
{
    Emulator *emulator = Emulator::instance();
    if (EmulatedCamera *camera = emulator ? emulator->cameraOf(fd) : nullptr) {
        fakeCharacterDevice(*camera, info);
        return 0;
    }
    // Cameras are checked before disks, in the same order as the stat override.
    if (EmulatedDisk *disk = emulator ? emulator->diskOf(fd) : nullptr) {
        fakeBlockDevice(*disk, info);
        return 0;
    }
    static auto function = next<int (*)(int, struct stat *)>("fstat");
    return function(fd, info);
}

__attribute__((visibility("default"))) int fstat64(int fd, struct stat64 *info)
{
    // Forwarded so both names fake the same devices.
    return fstat(fd, reinterpret_cast<struct stat *>(info));
}

} // extern "C"
