// SPDX-License-Identifier: GPL-2.0-or-later
// The digital zoom's crop area for a zoom level.
#pragma once

namespace plexo {

struct ZoomArea {
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;
};

// Level n enlarges by 1.06714^n: the centred area of the stream that fills
// the picture, rounded half up.
ZoomArea zoomAreaFor(int level, int streamWidth, int streamHeight);

} // namespace plexo
