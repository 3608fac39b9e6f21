// SPDX-License-Identifier: GPL-2.0-or-later
// A simulated device's sound mixer: the elements its scenario lists.
#pragma once

#include "platform/mixer.h"

namespace kestrix::platform::sim {

class SimBus;

class SimMixer : public Mixer
{
public:
    SimMixer(SimBus &bus, std::string deviceId);
    int listElements(std::vector<MixerElement> *elements) override;
    int captureVolumeRange(const MixerElement &element, long *minimum, long *maximum) override;
    int captureVolume(const MixerElement &element, int channel, long *value) override;
    int setCaptureVolume(const MixerElement &element, int channel, long value) override;

private:
    SimBus &bus_;
    std::string id_;
};

} // namespace kestrix::platform::sim
