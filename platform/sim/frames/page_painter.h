// SPDX-License-Identifier: GPL-2.0-or-later
// Draws the simulated camera's document page and its per-frame counter band.
#pragma once

#include "picture_state.h"

#include <cstdint>
#include <string>

namespace kestrix::platform::sim {

// Pixels are BGRx, rows top-down, stride width * 4.
class PagePainter
{
public:
    // Height of the counter band at the top of a frame: whole 16-row JPEG
    // blocks, so the band can be re-encoded on its own.
    static int bandHeight(int frameHeight);

    // The still part of the picture: desk, paper, heading, text, grid and a
    // colour chart, turned, flipped and lit as the state says.
    static void drawPage(uint8_t *pixels, int width, int height, const PictureState &state,
                         const std::string &caption);

    // The changing part: frame counter, wall-clock time and the stream format.
    static void drawBand(uint8_t *pixels, int width, int bandHeight, uint64_t frameNumber,
                         const std::string &format);
};

} // namespace kestrix::platform::sim
