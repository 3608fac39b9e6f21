// SPDX-License-Identifier: GPL-2.0-or-later
// An opened simulated camera: formats from the scenario, controls, a frame source.
#include "sim/sim_camera.h"

#include "platform/log.h"
#include "sim/sim_bus.h"
#include "frame_source.h"

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <gst/gst.h>

namespace kestrix::platform::sim {

namespace {

// Read by createSourceElement and written by setFrameSourceFactory, both atomically. Null means
// the built-in frame source is used.
std::atomic<FrameSourceFactory> frameSourceFactory{nullptr};

struct ControlEntry {
    ControlId id;
    ControlRange range;
};

// Ranges of a typical UVC document camera, in V4L2 units like the real backend.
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
    {ControlId::Exposure, {3, 2047, 1, 250, true}},
    {ControlId::Focus, {0, 1023, 1, 512, true}},
    {ControlId::PowerLineFrequency, {0, 2, 1, 1, false}},
};

// Linear lookup in controlTable; null for a control the table lacks.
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
                     std::vector<VideoFormat> formats, std::vector<ControlOverride> controls)
    : bus_(bus)
    , deviceId_(std::move(deviceId))
    , info_(std::move(info))
    , formats_(std::move(formats))
    , controls_(std::move(controls))
{
}

bool SimCamera::rangeOf(ControlId id, ControlRange *range) const
{
    // A scenario override for the id wins over the table, including one with present false, which
    // hides a control the table has. Only the first override for an id counts.
    for (const ControlOverride &control : controls_) {
        if (control.id != id)
            continue;
        if (control.present)
            *range = control.range;
        return control.present;
    }
    const ControlEntry *entry = findControl(id);
    if (entry)
        *range = entry->range;
    return entry != nullptr;
}

bool SimCamera::present() const
{
    // Asks the bus on every call, so a camera opened earlier fails with -ENODEV after an unplug or
    // a switch to storage mode.
    DeviceState state;
    return bus_.state(deviceId_, &state) == 0 && state.plugged && state.mode == Mode::Camera;
}

int SimCamera::queryControl(ControlId id, ControlRange *range)
{
    if (!present())
        return -ENODEV;
    if (!rangeOf(id, range))
        return -ENOTTY; // as V4L2 answers for a control the camera lacks
    return 0;
}

int SimCamera::getControl(ControlId id, ControlValue *value)
{
    if (!present())
        return -ENODEV;
    ControlRange range;
    if (!rangeOf(id, &range))
        return -ENOTTY;
    // Without a stored value the control reports its default, automatic when the control supports
    // auto.
    if (bus_.controlValue(deviceId_, id, value) < 0)
        *value = {range.defaultValue, range.hasAuto};
    return 0;
}

int SimCamera::setControl(ControlId id, const ControlValue &value)
{
    if (!present())
        return -ENODEV;
    ControlRange range;
    if (!rangeOf(id, &range))
        return -ENOTTY;
    if (value.automatic && !range.hasAuto)
        return -EINVAL;
    // uvcvideo clamps an integer control to its range and step rather than refuse it.
    ControlValue stored = value;
    // A step of zero or less counts as 1, so the division below never divides by zero.
    const int step = std::max(range.step, 1);
    stored.value = std::clamp(value.value, range.minimum, range.maximum);
    // Rounds to the nearest step from minimum, with halves rounding up. With minimum 0, maximum 10
    // and step 4, the value 7 becomes (7 + 2) / 4 * 4 = 8, while 10 becomes 12, which the next
    // line caps at 10.
    stored.value = range.minimum + (stored.value - range.minimum + step / 2) / step * step;
    stored.value = std::min(stored.value, range.maximum);
    // Switching to automatic keeps the last value, stored or default, instead of the requested
    // one.
    if (value.automatic) {
        ControlValue previous;
        if (getControl(id, &previous) == 0)
            stored.value = previous.value;
    }
    return bus_.setControlValue(deviceId_, id, stored);
}

int SimCamera::extensionUnit(XuRequest &request)
{
    return bus_.extensionUnit(deviceId_, request);
}

GstElement *SimCamera::createSourceElement(const VideoFormat &format)
{
    if (!present())
        return nullptr;
    // A factory set through setFrameSourceFactory replaces the built-in source for every camera's
    // next element.
    if (FrameSourceFactory factory = frameSourceFactory.load())
        return factory(deviceId_, format);
    return createFrameSource(deviceId_, format);
}

} // namespace kestrix::platform::sim
