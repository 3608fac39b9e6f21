// SPDX-License-Identifier: GPL-2.0-or-later
// An opened sound device's mixer: its simple elements and their capture volumes.
#pragma once

#include <string>
#include <vector>

namespace kestrix::platform {

// A simple mixer element as ALSA's simple mixer shows it ("Mic", "Capture",
// "Internal Mic"); name and index identify it.
struct MixerElement {
    std::string name;
    int index = 0;
    bool captureVolume = false;
    bool captureSwitch = false;
    bool active = true;       // an inactive element cannot be used now
    int captureChannels = 0;  // channels of the capture volume
};

// Volumes are in the element's own units. Calls return 0 or a negative errno
// (-ENOENT for an element the mixer does not have, -ENODEV when the device
// went away).
class Mixer
{
public:
    virtual ~Mixer() = default;
    virtual int listElements(std::vector<MixerElement> *elements) = 0;
    virtual int captureVolumeRange(const MixerElement &element, long *minimum, long *maximum) = 0;
    virtual int captureVolume(const MixerElement &element, int channel, long *value) = 0;
    virtual int setCaptureVolume(const MixerElement &element, int channel, long value) = 0;
};

} // namespace kestrix::platform
