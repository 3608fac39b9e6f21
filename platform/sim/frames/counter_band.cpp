// SPDX-License-Identifier: GPL-2.0-or-later
// The counter band's layout and its cache of column pictures.
#include "counter_band.h"

#include <cairo.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstring>

namespace kestrix::platform::sim {

namespace {

constexpr int kColumn = 16;
constexpr double kBackground[3] = {0.08, 0.08, 0.10};

// Blocks 0 and 1 are the white and black guards. Block b from 2 on shows bit 17 - b, so block 2 is
// bit 15 and block 17 is bit 0.
bool codeBit(uint16_t code, int block)
{
    if (block < 2)
        return block == 0;
    return (code >> (timecode::blocks - 1 - block)) & 1;
}

} // namespace

bool timecode::fits(int width, int bandHeight)
{
    return width >= minWidth && bandHeight >= 4 * margin;
}

int timecode::left(int width)
{
    // The width less 19 blocks, rounded down to 16. For width 1280 that is 976, so the code covers
    // 976-1263 and leaves 16 pixels.
    return (width - block * (blocks + 1)) / block * block;
}

CounterBand::CounterBand(int width, int height, std::string format)
    : m_width(width), m_height(height), m_format(std::move(format))
{
    // Monospaced text at the size the band and the width allow, one or two
    // characters to a column (a column of three would need too many pictures).
    const double naturalAdvance = 0.6 * std::min(height * 0.62, width / 55.0);
    // For example, height 32 and width 640 give min(19.84, 11.6) * 0.6, about 7, so two characters
    // share each column.
    m_charsPerCell = naturalAdvance >= 12 ? 1 : 2;
    // Rounding up lets a partial last column cover the right edge; draw clips it.
    m_columns.resize(size_t(width + kColumn - 1) / kColumn);
    m_text.resize(m_columns.size());
    // The four fixed cells are made first; the pointers stay valid because map nodes never move.
    m_background = &cell("b");
    m_square = &cell("s");
    m_one = &cell("1");
    m_zero = &cell("0");
}

// The first key character picks the picture: 't' is text followed by its characters, 's' the
// square, '0' or '1' a code bit, and anything else such as "b" plain background.
CounterBand::Cell &CounterBand::cell(const std::string &key)
{
    auto found = m_cells.find(key);
    if (found != m_cells.end())
        return found->second;
    Cell &made = m_cells[key];
    made.pixels.resize(size_t(kColumn) * m_height * 4);
    cairo_surface_t *surface = cairo_image_surface_create_for_data(
        made.pixels.data(), CAIRO_FORMAT_RGB24, kColumn, m_height, kColumn * 4);
    cairo_t *cr = cairo_create(surface);
    cairo_set_source_rgb(cr, kBackground[0], kBackground[1], kBackground[2]);
    cairo_paint(cr);
    if (key[0] == 't') { // text
        // The font is sized so its 0.6-em advance fills the column's share, 16 or 8 pixels, with
        // the baseline set to centre the glyphs vertically.
        const double advance = double(kColumn) / m_charsPerCell;
        const double size = advance / 0.6;
        cairo_select_font_face(cr, "Liberation Mono", CAIRO_FONT_SLANT_NORMAL,
                               CAIRO_FONT_WEIGHT_BOLD);
        cairo_set_font_size(cr, size);
        cairo_set_source_rgb(cr, 0.95, 0.95, 0.3);
        for (size_t i = 1; i < key.size(); ++i) {
            const char glyph[2] = {key[i], 0};
            cairo_move_to(cr, (i - 1) * advance, (m_height + 0.7 * size) / 2);
            cairo_show_text(cr, glyph);
        }
    } else if (key[0] == 's') { // the walking square, visible even in a thumbnail
        cairo_set_source_rgb(cr, 0.2, 0.8, 0.3);
        const double top = std::round(m_height * 0.2);
        cairo_rectangle(cr, 0, top, kColumn, std::round(m_height * 0.8) - top);
        cairo_fill(cr);
    }
    cairo_destroy(cr);
    cairo_surface_flush(surface);
    cairo_surface_destroy(surface);
    // Code bits are written after cairo is done with the pixels. Every byte of a row, padding
    // included, becomes 0xFF or 0, and the margin rows keep the background.
    if (key[0] == '0' || key[0] == '1') { // a time code bit
        const uint8_t level = key[0] == '1' ? 0xFF : 0x00;
        for (int y = timecode::margin; y < m_height - timecode::margin; ++y)
            std::memset(made.pixels.data() + size_t(y) * kColumn * 4, level, kColumn * 4);
    }
    return made;
}

void CounterBand::show(uint64_t frameNumber, uint16_t code)
{
    const auto now = std::chrono::system_clock::now();
    const std::time_t seconds = std::chrono::system_clock::to_time_t(now);
    const int millis = int(std::chrono::duration_cast<std::chrono::milliseconds>(
                               now.time_since_epoch()).count() % 1000);
    std::tm local{};
    localtime_r(&seconds, &local);
    char text[160];
    const int length = std::snprintf(text, sizeof text, "frame %06llu  %02d:%02d:%02d.%03d  %s",
                                     static_cast<unsigned long long>(frameNumber), local.tm_hour,
                                     local.tm_min, local.tm_sec, millis, m_format.c_str());

    const int fullColumns = m_width / kColumn;
    const bool withCode = timecode::fits(m_width, m_height);
    // The square's lane starts at 62% of the width, rounded up to a column (column 50 at width
    // 1280), and the text stops before it.
    const int laneStart = int(std::ceil(m_width * 0.62 / kColumn));
    // With the code shown, the lane ends one column before the code (column 60 at width 1280);
    // otherwise it ends at 98% of the width.
    const int laneEnd = withCode ? timecode::left(m_width) / kColumn - 1
                                 : int(m_width * 0.98) / kColumn;

    std::fill(m_columns.begin(), m_columns.end(), m_background);
    std::string key(1 + m_charsPerCell, 't');
    const int textLength = std::clamp(length, 0, int(sizeof text) - 1);
    const int textEnd = std::min(laneStart, fullColumns);
    // Column 0 stays background. The last text column is padded with spaces.
    for (int column = 1, at = 0; column < textEnd && at < textLength; ++column) {
        for (int i = 0; i < m_charsPerCell; ++i, ++at)
            key[1 + i] = at < textLength ? text[at] : ' ';
        TextColumn &text = m_text[column];
        // A cell is looked up only when a column's characters change, and all-blank columns show
        // the background without making a cell.
        if (text.key != key) {
            text.key = key;
            text.cell = key.find_first_not_of(' ', 1) != std::string::npos ? &cell(key) : nullptr;
        }
        if (text.cell)
            m_columns[column] = text.cell;
    }
    const int squareColumns = m_height >= 48 ? 2 : 1;
    // The square moves one column per frame and wraps. For width 1280 and height 32 there are 60 -
    // 50 - 1 + 1 = 10 places, so frame 23 puts it at column 53.
    const int places = laneEnd - laneStart - squareColumns + 1;
    if (places > 0) {
        const int first = laneStart + int(frameNumber % uint64_t(places));
        for (int column = first; column < first + squareColumns; ++column)
            m_columns[column] = m_square;
    }
    if (withCode) {
        const int first = timecode::left(m_width) / kColumn;
        // Code blocks that would fall in a partial last column are left out.
        for (int block = 0; block < timecode::blocks && first + block < fullColumns; ++block)
            m_columns[first + block] = codeBit(code, block) ? m_one : m_zero;
    }
}

void CounterBand::draw(uint8_t *pixels)
{
    const size_t stride = size_t(m_width) * 4;
    for (size_t column = 0; column < m_columns.size(); ++column) {
        const size_t x = column * kColumn;
        // The last column copies only the part that lies inside the width.
        const size_t bytes = std::min<size_t>(kColumn, m_width - x) * 4;
        const uint8_t *from = m_columns[column]->pixels.data();
        for (int y = 0; y < m_height; ++y)
            std::memcpy(pixels + y * stride + x * 4, from + size_t(y) * kColumn * 4, bytes);
    }
}

const std::vector<const CodedUnit *> &CounterBand::units(const EntropyCoder &coder)
{
    // Each column's picture is precoded once into one unit per 16 rows and reused every frame. The
    // result is laid out row by row, and it is empty if any picture's unit count is not the band's
    // row count.
    const size_t rows = size_t(m_height) / 16;
    m_units.resize(rows * m_columns.size());
    for (size_t column = 0; column < m_columns.size(); ++column) {
        Cell &shown = *m_columns[column];
        if (shown.units.empty()) {
            for (const Mcu &unit : quantisedMcus(shown.pixels.data(), kColumn, m_height))
                shown.units.push_back(coder.precode(unit));
        }
        if (shown.units.size() != rows) {
            m_units.clear();
            break;
        }
        for (size_t row = 0; row < rows; ++row)
            m_units[row * m_columns.size() + column] = &shown.units[row];
    }
    return m_units;
}

} // namespace kestrix::platform::sim
