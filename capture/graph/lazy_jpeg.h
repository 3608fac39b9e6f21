// SPDX-License-Identifier: GPL-2.0-or-later
// Camera JPEG frames carried through the graph undecoded: a decoded frame that
// nobody looks at costs no decode.
#pragma once

#include <cstddef>
#include <cstdint>

typedef struct _GstBuffer GstBuffer;

namespace plexo {

// A read-only buffer of width x height packed BGRx pixels that keeps a
// reference to the buffer `jpeg` (not a copy) and decodes it the first time
// anyone maps the buffer. Null when `jpeg` is empty.
GstBuffer *newLazyJpegBuffer(GstBuffer *jpeg, int width, int height);

enum class LazyWrite { NotLazy, Written, Failed };

// For a buffer made by newLazyJpegBuffer: writes its picture bottom-up into
// `dest` (width x height x 4 bytes), decoding straight into it unless someone
// mapped the buffer already. NotLazy for any other buffer; Failed when the
// data does not decode (dest may then hold part of the picture).
LazyWrite writeLazyJpegBottomUp(GstBuffer *buffer, uint8_t *dest);

// The divisor (1, 2, 4 or 8) of the smallest picture the decoder's own
// scaling makes of width x height that still covers minWidth x minHeight; 1
// when no area is given. The scales between those cost more than a whole decode.
int coveringDivisor(int width, int height, int minWidth, int minHeight);

// As writeLazyJpegBottomUp, but decodes straight to the covering size when the
// buffer is not decoded yet (a decoded one is copied whole); *width and
// *height get the size written, or needed: nothing is written beyond
// `capacity` bytes (Failed when the picture does not fit).
LazyWrite writeLazyJpegCoveringBottomUp(GstBuffer *buffer, uint8_t *dest, size_t capacity,
                                        int minWidth, int minHeight, int *width, int *height);

// Decodes into packed BGRx rows `pitch` bytes apart, bottom-up when asked;
// width x height is the picture's size or one of its coveringDivisor sizes.
// Damaged data that still yields a whole picture counts as decoded.
bool decodeJpegToBgrx(const uint8_t *jpeg, size_t size, int width, int height, uint8_t *out,
                      size_t pitch, bool bottomUp);

} // namespace plexo
