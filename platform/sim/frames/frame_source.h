// SPDX-License-Identifier: GPL-2.0-or-later
// The simulated camera's GStreamer source: a live document page in MJPG or YUY2.
#pragma once

#include "platform/types.h"

#include <string>

typedef struct _GstElement GstElement;

namespace kestrix::platform::sim {

// A live source (floating reference) delivering `format` at its first frame
// rate: "MJPG" as image/jpeg, "YUY2" as video/x-raw. It follows the
// PictureState of deviceId; while the camera is off it delivers nothing.
// Null for a format it cannot make.
GstElement *createFrameSource(const std::string &deviceId, const VideoFormat &format);

} // namespace kestrix::platform::sim
