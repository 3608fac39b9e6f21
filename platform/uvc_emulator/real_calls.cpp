// SPDX-License-Identifier: GPL-2.0-or-later
// The C library's own calls, reached past the emulator's overrides.
#include "real_calls.h"

#include <fcntl.h>
#include <sys/syscall.h>
#include <unistd.h>

namespace kestrix::uvcemu::real {

// Straight to the kernel: the overrides can be reached before the dynamic
// linker could answer dlsym, and from inside other libraries' overrides.
int open(const char *path, int flags, mode_t mode)
{
    return int(::syscall(SYS_openat, AT_FDCWD, path, flags, mode));
}

int close(int fd)
{
    return int(::syscall(SYS_close, fd));
}

ssize_t read(int fd, void *buffer, size_t size)
{
    return ::syscall(SYS_read, fd, buffer, size);
}

ssize_t write(int fd, const void *buffer, size_t size)
{
    return ::syscall(SYS_write, fd, buffer, size);
}

int ioctl(int fd, unsigned long request, void *argument)
{
    return int(::syscall(SYS_ioctl, fd, request, argument));
}

void *mmap(void *address, size_t length, int protection, int flags, int fd, off_t offset)
{
    return reinterpret_cast<void *>(
        ::syscall(SYS_mmap, address, length, protection, flags, fd, offset));
}

int munmap(void *address, size_t length)
{
    return int(::syscall(SYS_munmap, address, length));
}

} // namespace kestrix::uvcemu::real
