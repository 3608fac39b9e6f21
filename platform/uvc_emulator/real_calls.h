// SPDX-License-Identifier: GPL-2.0-or-later
// The C library's own calls, reached past the emulator's overrides.
#pragma once

#include <cstddef>
#include <sys/types.h>

namespace kestrix::uvcemu::real {

int open(const char *path, int flags, mode_t mode);
int close(int fd);
ssize_t read(int fd, void *buffer, size_t size);
ssize_t write(int fd, const void *buffer, size_t size);
int ioctl(int fd, unsigned long request, void *argument);
void *mmap(void *address, size_t length, int protection, int flags, int fd, off_t offset);
int munmap(void *address, size_t length);

} // namespace kestrix::uvcemu::real
