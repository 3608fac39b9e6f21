// SPDX-License-Identifier: GPL-2.0-or-later
// An opened simulated camera.
#pragma once

#include "platform/camera.h"
#include "sim/scenario.h"

#include <string>

namespace kestrix::platform::sim {

class SimBus;

// Must not outlive the bus it came from. Calls on a camera that has been
// unplugged or switched to mass storage fail with -ENODEV, as a real one would.
class SimCamera : public Camera
{
public:
    SimCamera(SimBus &bus, std::string deviceId, SourceInfo info,
              std::vector<VideoFormat> formats, std::vector<ControlOverride> controls = {});

    const SourceInfo &info() const override { return info_; }
    std::vector<VideoFormat> formats() const override { return formats_; }
    int queryControl(ControlId id, ControlRange *range) override;
    int getControl(ControlId id, ControlValue *value) override;
    int setControl(ControlId id, const ControlValue &value) override;
    int extensionUnit(XuRequest &request) override;
    GstElement *createSourceElement(const VideoFormat &format) override;

private:
    bool present() const;
    // The control's range on this camera; false when it has none.
    bool rangeOf(ControlId id, ControlRange *range) const;

    SimBus &bus_;
    std::string deviceId_;
    SourceInfo info_;
    std::vector<VideoFormat> formats_;
    std::vector<ControlOverride> controls_;
};

} // namespace kestrix::platform::sim
