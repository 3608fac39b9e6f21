// SPDX-License-Identifier: GPL-2.0-or-later
// The frame tap between the decoder and the renderer (the sample grabber).
#pragma once

typedef struct _GstElement GstElement;

namespace plexo {

class FrameStore;

// A bin (floating reference): videoconvert ! video/x-raw,format=BGRx whose
// every frame is also kept in `store`, which readers copy (or decode) out
// bottom-up. Frames pass on unchanged to whatever follows.
GstElement *createGrabber(const char *name, FrameStore &store);

} // namespace plexo
