// SPDX-License-Identifier: GPL-2.0-or-later
// A picture as quantised JPEG blocks, and the entropy coding that turns such blocks
// back into scan data, so a frame can be put together from blocks made once.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <vector>

namespace kestrix::platform::sim {

// One 16x16 unit of a 4:2:0 picture: its four luma blocks (top left, top right,
// bottom left, bottom right), then Cb and Cr; coefficients quantised, in natural order.
using Mcu = std::array<int16_t, 6 * 64>;

// The units of a BGRx picture (top-down) encoded with the splicer's settings,
// row by row, (width + 15) / 16 to a row. Empty when it does not encode.
std::vector<Mcu> quantisedMcus(const uint8_t *pixels, int width, int height);

// A unit coded as far as it can be on its own: only each component's first DC
// difference depends on the unit before. Per component (Y, Cb, Cr) the rest is
// one piece of bits, the luma piece holding the first block's AC data and the
// other three blocks whole.
struct CodedUnit {
    std::array<int16_t, 3> firstDc{}, lastDc{};
    std::array<std::vector<uint8_t>, 3> rest; // most significant bit first, unstuffed
    std::array<uint16_t, 3> restBits{};
    size_t bound = 0; // bytes the unit can take in scan data, stuffing included
};

// Each symbol's code and its length (0: the table has no code for it).
struct HuffmanTable {
    std::array<uint16_t, 256> code{};
    std::array<uint8_t, 256> size{};
};

// Baseline Huffman coding with the tables a JPEG's header defines.
class EntropyCoder
{
public:
    // header: the JPEG up to the end of its scan header. False unless it is a
    // 4:2:0 YCbCr baseline picture whose tables cover its components.
    bool setTables(const uint8_t *header, size_t size);

    CodedUnit precode(const Mcu &unit) const;

    // One restart interval holding `count` units: predictions start from zero
    // and the data is padded to a whole byte. Written stuffed to `out`, which
    // has room for intervalBound() bytes; returns how many it took.
    size_t encodeInterval(const CodedUnit *const *units, size_t count, uint8_t *out) const;
    static size_t intervalBound(const CodedUnit *const *units, size_t count);

private:
    std::array<HuffmanTable, 2> m_dc, m_ac;
    std::array<int, 3> m_dcOf{}, m_acOf{}; // table index per component
};

} // namespace kestrix::platform::sim
