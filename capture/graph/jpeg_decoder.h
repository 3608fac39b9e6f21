// SPDX-License-Identifier: GPL-2.0-or-later
// The MJPEG decompressor of the preview graph: camera JPEG straight to BGRx.
#pragma once

typedef struct _GstElement GstElement;

namespace kestrix::capture {

// A new decoder element (floating reference): image/jpeg in, video/x-raw
// BGRx of the same size and rate out. A frame that does not decode is
// dropped with a warning rather than stopping the stream.
GstElement *createJpegDecoder(const char *name);

} // namespace kestrix::capture
