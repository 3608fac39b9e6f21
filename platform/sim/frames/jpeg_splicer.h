// SPDX-License-Identifier: GPL-2.0-or-later
// MJPEG frames made cheaply: the page is encoded once, each frame re-encodes only its band.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace kestrix::platform::sim {

// Encodes with a restart marker after every row of 16-pixel blocks, so each
// block row is an independent piece of entropy-coded data. A frame is the
// page's header and rows with the top rows taken from a separately encoded
// band of the same width, quality and tables.
class JpegSplicer
{
public:
    // pixels: BGRx top-down. Height must be a multiple of 16 for the band.
    bool setPage(const uint8_t *pixels, int width, int height);
    bool setBand(const uint8_t *pixels, int bandHeight);

    // Bytes of the spliced frame; frameSize() tells how many.
    size_t frameSize() const;
    void writeFrame(uint8_t *out) const;

    static std::vector<uint8_t> encode(const uint8_t *pixels, int width, int height);

private:
    struct Parsed {
        std::vector<uint8_t> bytes;
        size_t headerEnd = 0;                             // first byte after the scan header
        std::vector<std::pair<size_t, size_t>> segments; // offset, length per block row
    };
    static bool parse(std::vector<uint8_t> bytes, Parsed *parsed);

    int m_width = 0;
    Parsed m_page;
    Parsed m_band;
};

} // namespace kestrix::platform::sim
