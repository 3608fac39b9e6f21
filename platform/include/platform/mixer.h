// SPDX-License-Identifier: GPL-2.0-or-later
// An opened sound device's mixer: the microphone capture volume.
#pragma once

#include <string>

namespace kestrix::platform {

class Mixer
{
public:
    virtual ~Mixer() = default;
    // Name of the capture element used for the microphone ("Mic", "Capture").
    virtual std::string captureElement() const = 0;
    // Range and value are in the mixer's own units; 0 or a negative errno.
    virtual int captureVolumeRange(long *minimum, long *maximum) = 0;
    virtual int captureVolume(int channel, long *value) = 0;
    virtual int setCaptureVolume(int channel, long value) = 0;
    virtual int channelCount() const = 0;
};

} // namespace kestrix::platform
