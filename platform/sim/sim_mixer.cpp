// SPDX-License-Identifier: GPL-2.0-or-later
// A simulated device's sound mixer: the elements its scenario lists.
#include "sim/sim_mixer.h"

#include "sim/sim_bus.h"

#include <cerrno>

namespace kestrix::platform::sim {

// Holds a reference to the bus, so the bus must outlive the mixer; the device id is moved in and
// passed with every bus call.
SimMixer::SimMixer(SimBus &bus, std::string deviceId)
    : bus_(bus), id_(std::move(deviceId))
{
}

int SimMixer::listElements(std::vector<MixerElement> *elements)
{
    // The output is emptied first, so when the bus fails the caller gets an empty list along with
    // the negative status.
    elements->clear();
    std::vector<MixerElementConfig> configs;
    if (const int status = bus_.mixerElements(id_, &configs); status < 0)
        return status;
    // Only the element part of each config is returned; the configured range is read separately by
    // captureVolumeRange.
    for (const auto &config : configs)
        elements->push_back(config.element);
    return 0;
}

int SimMixer::captureVolumeRange(const MixerElement &element, long *minimum, long *maximum)
{
    std::vector<MixerElementConfig> configs;
    if (const int status = bus_.mixerElements(id_, &configs); status < 0)
        return status;
    for (const auto &config : configs) {
        // An element matches only when both its name and its index are equal, and the first
        // matching config decides.
        if (config.element.name != element.name || config.element.index != element.index)
            continue;
        // A matching element without capture volume ends the search with -ENOENT, just like an
        // unknown element, and leaves minimum and maximum untouched.
        if (!config.element.captureVolume)
            break;
        *minimum = config.minimum;
        *maximum = config.maximum;
        return 0;
    }
    return -ENOENT;
}

// No check is made here: the channel and value go straight to the bus together with this device's
// id.
int SimMixer::captureVolume(const MixerElement &element, int channel, long *value)
{
    return bus_.mixerVolume(id_, element, channel, value);
}

int SimMixer::setCaptureVolume(const MixerElement &element, int channel, long value)
{
    return bus_.setMixerVolume(id_, element, channel, value);
}

} // namespace kestrix::platform::sim
