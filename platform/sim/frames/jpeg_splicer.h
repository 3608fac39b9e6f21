// SPDX-License-Identifier: GPL-2.0-or-later
// MJPEG frames made cheaply: the page is encoded once, each frame codes only its band.
#pragma once

#include "jpeg_blocks.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

namespace kestrix::platform::sim {

// Encodes with a restart marker after every row of 16-pixel blocks, so each
// block row is an independent piece of entropy-coded data. A frame is the
// page's header and rows with the top rows taken from a band of the same
// width, coded with the page's tables from quantised blocks.
class JpegSplicer
{
public:
    // pixels: BGRx top-down. Height must be a multiple of 16 for the band.
    bool setPage(const uint8_t *pixels, int width, int height);
    bool setBand(const uint8_t *pixels, int bandHeight);
    // The band as units, row by row, (width + 15) / 16 to a row: the cheap
    // way, for units kept from earlier frames and precoded with coder().
    bool setBandUnits(const CodedUnit *const *units, size_t count);
    const EntropyCoder &coder() const { return m_coder; }

    // A frame is a head, which changes with the band, and a tail of page rows
    // that stays the same while the page and the band's height do.
    size_t headSize() const;
    void writeHead(uint8_t *out) const;
    std::shared_ptr<const std::vector<uint8_t>> tail();

    // The whole frame in one piece; frameSize() tells how many bytes.
    size_t frameSize();
    void writeFrame(uint8_t *out);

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
    EntropyCoder m_coder;
    Parsed m_band; // only bytes and segments
    std::shared_ptr<const std::vector<uint8_t>> m_tail;
    size_t m_tailFrom = 0; // the first page row in m_tail
};

} // namespace kestrix::platform::sim
