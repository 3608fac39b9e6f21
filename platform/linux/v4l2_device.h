// SPDX-License-Identifier: GPL-2.0-or-later
// A thin wrapper around a V4L2 device node: every request goes through ioctl().
#pragma once

#include <string>

namespace kestrix::platform {

// Tests pass their own ioctl function to answer as a camera would; the
// requests the wrapper builds are then visible without hardware.
class V4l2Device
{
public:
    using IoctlFunction = int (*)(int fd, unsigned long request, void *argument);

    explicit V4l2Device(IoctlFunction function = nullptr);
    ~V4l2Device();
    V4l2Device(const V4l2Device &) = delete;
    V4l2Device &operator=(const V4l2Device &) = delete;

    int open(const std::string &node); // 0 or a negative errno value
    void close();
    bool isOpen() const { return fd_ >= 0; }

    // 0 or a negative errno value; interrupted calls are repeated.
    int ioctl(unsigned long request, void *argument) const;

private:
    IoctlFunction function_;
    int fd_ = -1;
};

} // namespace kestrix::platform
