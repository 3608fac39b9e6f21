// SPDX-License-Identifier: GPL-2.0-or-later
// The digital zoom stage: crop an area of the picture and scale it back to the stream size.
#pragma once

typedef struct _GstElement GstElement;

namespace plexo {

// A bin (floating reference) of videocrop ! videoscale ! capsfilter whose
// output keeps the size of its input; the crop area may change while the
// stream runs.
GstElement *createZoomBin(const char *name);

// The area in input pixels, clamped to the picture, from the next frame on.
// 0, or -EINVAL for a null element, an element that is not a zoom bin or an
// empty area.
int zoomSetArea(GstElement *zoom, int left, int top, int width, int height);
// 0 nearest neighbour, anything else smooth scaling. 0 or -EINVAL.
int zoomSetInterpolation(GstElement *zoom, int smooth);

} // namespace plexo
