// SPDX-License-Identifier: GPL-2.0-or-later
// An opened simulated camera: formats from the scenario, controls, a frame source.
#include "sim/sim_camera.h"

#include "platform/log.h"
#include "sim/sim_bus.h"
#include "frame_source.h"

#include <atomic>
#include <cerrno>
#include <gst/gst.h>

namespace kestrix::platform::sim {

namespace {

std::atomic<FrameSourceFactory> frameSourceFactory{nullptr};

struct ControlEntry {
    ControlId id;
    ControlRange range;
};

// Ranges of a typical UVC document camera.
const ControlEntry controlTable[] = {
    {ControlId::Brightness, {-64, 64, 1, 0, false}},
    {ControlId::Contrast, {0, 95, 1, 32, false}},
    {ControlId::Hue, {-2000, 2000, 1, 0, false}},
    {ControlId::Saturation, {0, 100, 1, 55, false}},
    {ControlId::Sharpness, {1, 7, 1, 2, false}},
    {ControlId::Gamma, {100, 300, 1, 165, false}},
    {ControlId::WhiteBalance, {2800, 6500, 1, 4600, true}},
    {ControlId::Backlight, {0, 2, 1, 0, false}},
    {ControlId::Gain, {0, 100, 1, 0, false}},
    {ControlId::Exposure, {-11, -2, 1, -6, true}},
    {ControlId::Focus, {0, 1023, 1, 512, true}},
    {ControlId::PowerLineFrequency, {0, 2, 1, 1, false}},
};

const ControlEntry *findControl(ControlId id)
{
    for (const auto &entry : controlTable)
        if (entry.id == id)
            return &entry;
    return nullptr;
}

} // namespace

void setFrameSourceFactory(FrameSourceFactory factory)
{
    frameSourceFactory.store(factory);
}

SimCamera::SimCamera(SimBus &bus, std::string deviceId, SourceInfo info,
                     std::vector<VideoFormat> formats)
    : bus_(bus)
    , deviceId_(std::move(deviceId))
    , info_(std::move(info))
    , formats_(std::move(formats))
{
}

bool SimCamera::present() const
{
    DeviceState state;
    return bus_.state(deviceId_, &state) == 0 && state.plugged && state.mode == Mode::Camera;
}

int SimCamera::queryControl(ControlId id, ControlRange *range)
{
    if (!present())
        return -ENODEV;
    const ControlEntry *entry = findControl(id);
    if (!entry)
        return -ENOTTY; // as V4L2 answers for a control the camera lacks
    *range = entry->range;
    return 0;
}

int SimCamera::getControl(ControlId id, ControlValue *value)
{
    if (!present())
        return -ENODEV;
    const ControlEntry *entry = findControl(id);
    if (!entry)
        return -ENOTTY;
    if (bus_.controlValue(deviceId_, id, value) < 0)
        *value = {entry->range.defaultValue, entry->range.hasAuto};
    return 0;
}

int SimCamera::setControl(ControlId id, const ControlValue &value)
{
    if (!present())
        return -ENODEV;
    const ControlEntry *entry = findControl(id);
    if (!entry)
        return -ENOTTY;
    if (value.automatic && !entry->range.hasAuto)
        return -EINVAL;
    if (!value.automatic && (value.value < entry->range.minimum || value.value > entry->range.maximum))
        return -ERANGE;
    ControlValue stored = value;
    if (value.automatic) {
        ControlValue previous;
        if (getControl(id, &previous) == 0)
            stored.value = previous.value;
    }
    return bus_.setControlValue(deviceId_, id, stored);
}

int SimCamera::extensionUnit(XuRequest &)
{
    if (!present())
        return -ENODEV;
    // The firmware's register model answers here once the register protocol lands.
    return -ENOTSUP;
}

GstElement *SimCamera::createSourceElement(const VideoFormat &format)
{
    if (!present())
        return nullptr;
    if (FrameSourceFactory factory = frameSourceFactory.load())
        return factory(deviceId_, format);
    return createFrameSource(deviceId_, format);
}

} // namespace kestrix::platform::sim
