// SPDX-License-Identifier: GPL-2.0-or-later
// The band along the top of every simulated frame, put together from 16-pixel columns.
#pragma once

#include "jpeg_blocks.h"

#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

namespace kestrix::platform::sim {

// The time code at the band's right end: a white and a black guard block, then
// 16 bits, most significant first, white for one. Blocks are 16 pixels wide on
// the JPEG block grid with one 8-row block of margin above and below, so every
// luma block is flat and comes through compression and chroma subsampling intact.
namespace timecode {
constexpr int block = 16;
constexpr int blocks = 18;
constexpr int margin = 8;
constexpr int minWidth = 1024; // narrower frames have no room beside the text and the square
bool fits(int width, int bandHeight);
int left(int width); // one block of room is left at the right edge
} // namespace timecode

// Every 16-pixel column of the band shows one of a few small pictures: the
// background, one or two characters of the text, a piece of the walking square
// or a time code bit. Each picture is drawn, and for JPEG turned into blocks,
// the first time it is needed, so a frame costs a lookup per column.
class CounterBand
{
public:
    // height: a multiple of 16. format: the text after the counter and the clock.
    CounterBand(int width, int height, std::string format);

    // What the band shows for this frame: the counter, the local wall-clock time
    // with milliseconds, the square's place and the time code (CLOCK_MONOTONIC ms).
    void show(uint64_t frameNumber, uint16_t code);

    // The band as BGRx pixels, width * height * 4 bytes, top-down.
    void draw(uint8_t *pixels);

    // The band as JPEG units row by row, as JpegSplicer::setBandUnits takes them,
    // precoded with `coder` (always the same one). Pointers stay valid while the
    // band lives; empty if a picture did not encode.
    const std::vector<const CodedUnit *> &units(const EntropyCoder &coder);

private:
    struct Cell {
        std::vector<uint8_t> pixels; // 16 x height BGRx
        std::vector<CodedUnit> units; // one per 16 rows, made when first asked for
    };
    Cell &cell(const std::string &key);

    int m_width, m_height;
    std::string m_format;
    int m_charsPerCell = 1;
    struct TextColumn {
        std::string key;
        Cell *cell = nullptr; // null: blank
    };
    Cell *m_background, *m_square, *m_one, *m_zero;
    std::vector<Cell *> m_columns;  // what each column shows now
    std::vector<TextColumn> m_text; // most text stays from frame to frame
    std::vector<const CodedUnit *> m_units;
    std::unordered_map<std::string, Cell> m_cells; // nodes: cells never move
};

} // namespace kestrix::platform::sim
