// SPDX-License-Identifier: GPL-2.0-or-later
// Which mixer element carries the microphone's recording level, and its volume scale.
#pragma once

#include "platform/mixer.h"

#include <string>
#include <vector>

namespace plexo {

constexpr int kMicVolumeMaximum = 65535;

enum class MicrophoneLine { Found, NoMicrophone, NoVolume };

// "Mic", "Microphone", "Internal Mic" ... but not "Mic Boost".
bool isMicrophoneElement(const std::string &name);

// The microphone line's capture volume, else the "Capture" line's; an
// inactive element or one without capture channels does not count.
MicrophoneLine chooseMicrophoneVolume(const std::vector<kestrix::platform::MixerElement> &elements,
                                      kestrix::platform::MixerElement *chosen);

// Between the interface's 0-65535 and the control's own range.
long rawFromVolume(int volume, long minimum, long maximum);
int volumeFromRaw(long raw, long minimum, long maximum);

} // namespace plexo
