// SPDX-License-Identifier: GPL-2.0-or-later
// Draws the simulated camera's document page and its per-frame counter band.
#pragma once

#include "picture_state.h"

#include <cstddef>
#include <cstdint>
#include <optional>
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

    // The time code: the low 16 bits of CLOCK_MONOTONIC in milliseconds, so a
    // viewer in the same process can tell how old a shown frame is.
    static uint16_t timecodeNow();

    // The time code read back from a decoded frame's band (BGRx); a negative
    // stride reads a frame stored bottom-up from its top row. Nothing when the
    // band carries no readable code. With a divisor, the frame was decoded at
    // that fraction of its width x bandHeight (its 16-pixel blocks shrink alike).
    static std::optional<uint16_t> readTimecode(const uint8_t *bandTopRow, ptrdiff_t stride,
                                                int width, int bandHeight, int divisor = 1);
};

} // namespace kestrix::platform::sim
