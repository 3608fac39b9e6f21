// SPDX-License-Identifier: GPL-2.0-or-later
// The MJPEG decompressor of the preview graph: camera JPEG straight to BGRx.
#pragma once

typedef struct _GstElement GstElement;

namespace plexo {

// A new decoder element (floating reference): image/jpeg in, video/x-raw
// BGRx of the same size and rate out. Its frames decode when first mapped or
// read out of the frame store (lazy_jpeg.h), so a frame nobody looks at is
// never decoded. A frame whose header does not match the stream is dropped
// with a warning rather than stopping the stream.
GstElement *createJpegDecoder(const char *name);

} // namespace plexo
