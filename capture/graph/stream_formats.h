// SPDX-License-Identifier: GPL-2.0-or-later
// The camera's stream formats: resolution strings, choosing one, the frame-time rule.
#pragma once

#include "plexo.h"
#include "platform/types.h"

#include <string>
#include <vector>

namespace plexo {

// "%s,%dx%d": four-character code, width, height.
std::string resolutionString(const kestrix::platform::VideoFormat &format);
// True for the widths the interface names (320 ... 2048).
bool isListedWidth(int width);

// 100 keeps the capability's own frame time; any other rate f gives
// 10000000 / f in 100-ns units. 0 for a rate of 0 or less.
long long frameTimeFor(int fps, long long capabilityFrameTime);

// The capability's own rate (its fastest), 30 when it names none.
int nativeRate(const kestrix::platform::VideoFormat &format);

// Steps of the format selection. zeroSizeRetry: the set-format preview
// variants read capability 2 x index when the chosen one has no size.
// Returns the result of applying the format.
PlexoResult selectStreamFormat(int formatIndex, int fps, bool zeroSizeRetry, bool logHr);

// Formats the chains can decode (MJPG, YUY2, NV12). Cameras also list others,
// H.264 most often: those stay in the list but are never streamed.
bool isUsableFormat(const kestrix::platform::VideoFormat &format);

// The first usable format of the list, -1 when there is none; each unusable
// one is logged once here.
int firstUsableFormat(const std::vector<kestrix::platform::VideoFormat> &formats);

// The rate among the format's own that is nearest to fps (as frame times),
// so the caps never ask the camera for a rate it lacks.
int nearestOfferedRate(const kestrix::platform::VideoFormat &format, int fps);

// Makes the source deliver what a chain decodes: MJPEG, or raw video. When the
// current format is of the other kind it switches to the format of the wanted
// kind at the same size, else the first one of that kind; without any it keeps
// the current one.
void ensureSourceKind(bool mjpeg);

// The camera source made for a format, put in place of the current one
// (links kept). 0 or E_FAIL.
PlexoResult applySourceFormat(const kestrix::platform::VideoFormat &format, int fps);

} // namespace plexo
