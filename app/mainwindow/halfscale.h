// SPDX-License-Identifier: GPL-2.0-or-later
// Halving a 32-bit picture by averaging each 2 x 2 block: a cheap first step of a
// large downscale, and a better one than sampling every other pixel.
#pragma once

#include <QtGlobal>

// Writes the (width / 2) x (height / 2) picture of 2 x 2 averages (each byte
// rounded) of `source` into `dest`. Rows keep their order; an odd last row or
// column is left out. `dest` must not overlap `source`.
void halveImage(const uchar *source, int width, int height, qsizetype sourceStride, uchar *dest,
                qsizetype destStride);
