// SPDX-License-Identifier: GPL-2.0-or-later
// The recording's sound: a live source element for an audio capture source named by the platform.
#pragma once

typedef struct _GstElement GstElement;

namespace plexo {

// A live source (floating reference) for the audio capture source of that
// FriendlyName (case-insensitive), named `elementName`; null when the
// platform lists no such source.
GstElement *createAudioSource(const char *friendlyName, const char *elementName);

} // namespace plexo
