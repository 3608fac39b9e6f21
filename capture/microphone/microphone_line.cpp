// SPDX-License-Identifier: GPL-2.0-or-later
// Which mixer element carries the microphone's recording level, and its volume scale.
#include "microphone_line.h"

#include <algorithm>
#include <cmath>
#include <strings.h>

using kestrix::platform::MixerElement;

namespace plexo {

namespace {

// A case-insensitive suffix test; a text shorter than end never matches.
bool endsWithIgnoringCase(const std::string &text, const std::string &end)
{
    return text.size() >= end.size()
           && strcasecmp(text.c_str() + text.size() - end.size(), end.c_str()) == 0;
}

// An element counts only when it has a capture volume, is active and has at least one capture
// channel.
bool usableVolume(const MixerElement &element)
{
    return element.captureVolume && element.active && element.captureChannels > 0;
}

} // namespace

// Matches the whole name or a suffix after a space. So "Internal Mic" counts, while "Mic Boost"
// and "MicIn" do not.
bool isMicrophoneElement(const std::string &name)
{
    return strcasecmp(name.c_str(), "Mic") == 0 || strcasecmp(name.c_str(), "Microphone") == 0
           || endsWithIgnoringCase(name, " Mic") || endsWithIgnoringCase(name, " Microphone");
}

MicrophoneLine chooseMicrophoneVolume(const std::vector<MixerElement> &elements,
                                      MixerElement *chosen)
{
    // Only the first microphone-named element is considered. Later ones are not tried, even when
    // the first one is unusable.
    const auto microphone = std::find_if(elements.begin(), elements.end(), [](const MixerElement &e) {
        return isMicrophoneElement(e.name);
    });
    if (microphone == elements.end())
        return MicrophoneLine::NoMicrophone;
    if (usableVolume(*microphone)) {
        *chosen = *microphone;
        return MicrophoneLine::Found;
    }
    // The "Capture" fallback is reached only when a microphone element exists but lacks a usable
    // volume.
    const auto capture = std::find_if(elements.begin(), elements.end(), [](const MixerElement &e) {
        return strcasecmp(e.name.c_str(), "Capture") == 0;
    });
    if (capture == elements.end() || !usableVolume(*capture))
        return MicrophoneLine::NoVolume;
    *chosen = *capture;
    return MicrophoneLine::Found;
}

// Linear mapping rounded to the nearest step. On a 0-31 range, volume 65535 gives 31 and volume 0
// gives 0. SetMicVolume keeps volume within 0-65535 before calling.
long rawFromVolume(int volume, long minimum, long maximum)
{
    if (maximum <= minimum)
        return minimum;
    const double span = double(maximum) - double(minimum);
    return minimum + std::lround(volume * span / kMicVolumeMaximum);
}

int volumeFromRaw(long raw, long minimum, long maximum)
{
    if (maximum <= minimum)
        return 0;
    const double span = double(maximum) - double(minimum);
    // Readings outside the range are clamped: on 0-31, raw 31 gives 65535 and raw -5 gives 0.
    const long volume = std::lround((double(raw) - double(minimum)) * kMicVolumeMaximum / span);
    return int(std::clamp(volume, 0L, long(kMicVolumeMaximum)));
}

} // namespace plexo
