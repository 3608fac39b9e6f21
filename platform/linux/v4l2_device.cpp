// SPDX-License-Identifier: GPL-2.0-or-later
// A thin wrapper around a V4L2 device node: every request goes through ioctl().
#include "linux/v4l2_device.h"

#include <cerrno>
#include <fcntl.h>
#include <sys/ioctl.h>
#include <unistd.h>

namespace kestrix::platform {

namespace {

// Plain ioctl; V4l2Device::ioctl adds the EINTR retry and the errno conversion.
int systemIoctl(int fd, unsigned long request, void *argument)
{
    return ::ioctl(fd, request, argument);
}

} // namespace

// A null function falls back to the real ioctl, so tests can inject their own.
V4l2Device::V4l2Device(IoctlFunction function)
    : function_(function ? function : systemIoctl)
{
}

V4l2Device::~V4l2Device()
{
    close();
}

int V4l2Device::open(const std::string &node)
{
    // Any earlier descriptor is closed first. On failure fd_ ends up -1 and the negative errno is
    // returned.
    close();
    fd_ = ::open(node.c_str(), O_RDWR | O_NONBLOCK | O_CLOEXEC);
    return fd_ < 0 ? -errno : 0;
}

void V4l2Device::close()
{
    if (fd_ >= 0)
        ::close(fd_);
    fd_ = -1;
}

int V4l2Device::ioctl(unsigned long request, void *argument) const
{
    // Before a successful open, every request gives -EBADF.
    if (fd_ < 0)
        return -EBADF;
    int result;
    do {
        // Failures are read from errno, so an injected function must set errno when it fails. On
        // success the positive result is dropped and 0 is returned.
        result = function_(fd_, request, argument);
    } while (result < 0 && errno == EINTR);
    return result < 0 ? -errno : 0;
}

} // namespace kestrix::platform
