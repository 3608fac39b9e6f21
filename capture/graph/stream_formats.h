// SPDX-License-Identifier: GPL-2.0-or-later
// The camera's stream formats: resolution strings, choosing one, the frame-time rule.
#pragma once

#include "plexo.h"
#include "platform/types.h"

#include <string>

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

// The camera source made for a format, put in place of the current one
// (links kept). 0 or E_FAIL.
PlexoResult applySourceFormat(const kestrix::platform::VideoFormat &format, int fps);

} // namespace plexo
