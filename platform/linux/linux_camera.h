// SPDX-License-Identifier: GPL-2.0-or-later
// A V4L2 camera: its formats, standard controls and UVC extension units.
#pragma once

#include "linux/uvc_extension_unit.h"
#include "platform/camera.h"

#include <memory>

namespace kestrix::platform {

class LinuxCamera : public Camera
{
public:
    // Opens source.node ("/dev/video0"); null with *error on failure.
    static std::unique_ptr<LinuxCamera> open(const SourceInfo &source, const std::string &sysfsRoot,
                                             int *error, IoctlFunction ioctlFunction = systemIoctl);
    ~LinuxCamera() override;

    const SourceInfo &info() const override { return info_; }
    std::vector<VideoFormat> formats() const override;
    int queryControl(ControlId id, ControlRange *range) override;
    int getControl(ControlId id, ControlValue *value) override;
    int setControl(ControlId id, const ControlValue &value) override;
    int extensionUnit(XuRequest &request) override;
    GstElement *createSourceElement(const VideoFormat &format) override;

    LinuxCamera(int fd, SourceInfo info, std::vector<uint8_t> descriptors, IoctlFunction ioctlFunction);

private:
    int fd_;
    SourceInfo info_;
    std::vector<uint8_t> descriptors_;
    IoctlFunction ioctl_;
};

} // namespace kestrix::platform
