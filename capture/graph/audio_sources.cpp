// SPDX-License-Identifier: GPL-2.0-or-later
// Audio capture sources: ALSA devices, or a quiet tone for the simulator's microphones.
#include "audio_sources.h"

#include "platform/platform.h"

#include <gst/gst.h>

#include <cstring>
#include <strings.h>
#include <vector>

namespace plexo {

GstElement *createAudioSource(const char *friendlyName, const char *elementName)
{
    auto *bus = kestrix::platform::bus();
    std::vector<kestrix::platform::SourceInfo> sources;
    // listSources has to return exactly 0; a null name or a missing bus also gives null.
    if (!friendlyName || !bus
        || bus->listSources(kestrix::platform::SourceCategory::Audio, &sources) != 0)
        return nullptr;
    for (const auto &source : sources) {
        if (strcasecmp(source.friendlyName.c_str(), friendlyName) != 0)
            continue;
        GstElement *element = nullptr;
        // Under the "sim" backend the source is a live sine tone (wave 0) at volume 0.2 rather
        // than a device.
        if (!std::strcmp(bus->backendName(), "sim")) {
            element = gst_element_factory_make("audiotestsrc", elementName);
            if (element)
                g_object_set(element, "is-live", TRUE, "wave", 0, "volume", 0.2, nullptr);
        } else {
            element = gst_element_factory_make("alsasrc", elementName);
            // An empty node leaves alsasrc on its default device.
            if (element && !source.node.empty())
                g_object_set(element, "device", source.node.c_str(), nullptr);
        }
        // The first source whose name matches decides; a factory failure returns null without
        // trying further sources.
        return element;
    }
    return nullptr;
}

} // namespace plexo
