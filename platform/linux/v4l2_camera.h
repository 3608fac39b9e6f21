// SPDX-License-Identifier: GPL-2.0-or-later
// A real camera: formats and controls through V4L2, extension units through uvcvideo.
#pragma once

#include "linux/uvc_descriptors.h"
#include "linux/v4l2_device.h"
#include "platform/camera.h"

#include <memory>

namespace kestrix::platform {

class V4l2Camera : public Camera
{
public:
    // device must be open on info.node; units come from the USB descriptors.
    V4l2Camera(SourceInfo info, std::unique_ptr<V4l2Device> device,
               std::vector<ExtensionUnit> units);

    const SourceInfo &info() const override { return info_; }
    std::vector<VideoFormat> formats() const override;
    int queryControl(ControlId id, ControlRange *range) override;
    int getControl(ControlId id, ControlValue *value) override;
    int setControl(ControlId id, const ControlValue &value) override;
    int extensionUnit(XuRequest &request) override;
    GstElement *createSourceElement(const VideoFormat &format) override;

    // "MJPG" for V4L2's MJPEG, "YUY2" for YUYV, else the code's own four letters.
    static std::string fourccName(uint32_t pixelFormat);

private:
    std::vector<int> frameRates(uint32_t pixelFormat, uint32_t width, uint32_t height) const;

    SourceInfo info_;
    std::unique_ptr<V4l2Device> device_;
    std::vector<ExtensionUnit> units_;
};

// The caps a V4L2 source produces for a format; null for formats we cannot use.
GstElement *createV4l2Source(const std::string &node, const VideoFormat &format);

} // namespace kestrix::platform
