// SPDX-License-Identifier: GPL-2.0-or-later
// Cairo drawing of the simulated document page.
#include "page_painter.h"

#include "counter_band.h"

#include <cairo.h>

#include <algorithm>
#include <cmath>
#include <ctime>

namespace kestrix::platform::sim {

namespace {

// paperContent draws these lines in order, one per line, each at a font size of h/42, starting
// 0.28 of the paper height down and moving h/28 lower for each line.
const char *const kParagraph[] = {
    "The quick brown fox jumps over the lazy dog. 0123456789",
    "Pack my box with five dozen liquor jugs; sphinx of black quartz, judge my vow.",
    "A document camera shows paper, books and small objects to a whole class.",
    "Fine print below checks the sharpness of the picture at every size:",
};

// A colour chart of 24 patches, 6 by 4, as sRGB.
const uint8_t kChart[24][3] = {
    {115, 82, 68},   {194, 150, 130}, {98, 122, 157},  {87, 108, 67},   {133, 128, 177},
    {103, 189, 170}, {214, 126, 44},  {80, 91, 166},   {193, 90, 99},   {94, 60, 108},
    {157, 188, 64},  {224, 163, 46},  {56, 61, 150},   {70, 148, 73},   {175, 54, 60},
    {231, 199, 31},  {187, 86, 149},  {8, 133, 161},   {243, 243, 242}, {200, 200, 200},
    {160, 160, 160}, {122, 122, 121}, {85, 85, 85},    {52, 52, 52},
};

// Draws in paper coordinates, with the origin at the paper's top left and the paper w by h. The
// caller has already set the turn, the flip and the offset. Every position and size here is a
// fraction of w or h, so the page scales with the frame.
void paperContent(cairo_t *cr, double w, double h, const std::string &caption)
{
    // Paper with a faint grid every 5 % of its width.
    cairo_set_source_rgb(cr, 0.97, 0.96, 0.93);
    cairo_rectangle(cr, 0, 0, w, h);
    cairo_fill(cr);
    cairo_set_line_width(cr, std::max(1.0, w / 1200));
    cairo_set_source_rgb(cr, 0.70, 0.80, 0.90);
    // The horizontal lines use the same cell as the vertical ones, so the squares stay square. For
    // w = 1000 and h ≈ 707, the cell is 50, which gives 19 vertical lines and 14 horizontal ones.
    const double cell = w / 20;
    for (double x = cell; x < w; x += cell) {
        cairo_move_to(cr, x, 0);
        cairo_line_to(cr, x, h);
    }
    for (double y = cell; y < h; y += cell) {
        cairo_move_to(cr, 0, y);
        cairo_line_to(cr, w, y);
    }
    // One stroke paints every grid line that the two loops added to the path.
    cairo_stroke(cr);

    // Heading and body text in the left half.
    cairo_select_font_face(cr, "Liberation Serif", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_BOLD);
    cairo_set_source_rgb(cr, 0.1, 0.1, 0.2);
    cairo_set_font_size(cr, h / 14);
    cairo_move_to(cr, w * 0.05, h * 0.14);
    cairo_show_text(cr, "Kestrix test page");
    cairo_select_font_face(cr, "Liberation Sans", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_NORMAL);
    cairo_set_font_size(cr, h / 30);
    cairo_move_to(cr, w * 0.05, h * 0.20);
    cairo_show_text(cr, caption.c_str());
    // The body text starts at 0.28 h. The loop below leaves y under the last body line, so the
    // fine print follows straight after it.
    double y = h * 0.28;
    for (const char *line : kParagraph) {
        cairo_set_font_size(cr, h / 42);
        cairo_move_to(cr, w * 0.05, y);
        cairo_show_text(cr, line);
        y += h / 28;
    }
    // Each fine-print line is 0.8 times the size of the one before, and the loop stops once the
    // size falls below 6. For h = 707 the sizes are about 14.7, 11.8, 9.4, 7.5 and 6.0, which
    // makes five lines, each moving down by 1.4 times its size.
    for (double size = h / 48; size >= 6; size *= 0.8) {
        cairo_set_font_size(cr, size);
        cairo_move_to(cr, w * 0.05, y);
        cairo_show_text(cr, "Sharpness 1234567890 abcdefghijklmnopqrstuvwxyz");
        y += size * 1.4;
    }

    // Colour chart in the lower right.
    const double patch = w / 16;
    // The patches are w/16 square at a pitch of 1.05 patches. The six columns span 6.25 patches
    // from x0, which leaves a quarter patch at the right edge. The four rows span 4.15 patches,
    // which leaves 0.45 patch at the bottom.
    const double x0 = w - 6.5 * patch, y0 = h - 4.6 * patch;
    for (int i = 0; i < 24; ++i) {
        cairo_set_source_rgb(cr, kChart[i][0] / 255.0, kChart[i][1] / 255.0, kChart[i][2] / 255.0);
        // Patches are laid out in reading order: i % 6 is the column and i / 6 is the row. For
        // example, i = 13 is column 1, row 2.
        cairo_rectangle(cr, x0 + (i % 6) * patch * 1.05, y0 + (i / 6) * patch * 1.05, patch, patch);
        cairo_fill(cr);
    }
    // An arrow pointing up, so turns and flips are obvious.
    cairo_set_source_rgb(cr, 0.8, 0.1, 0.1);
    // The tip is at (ax, ay), and the head's wings reach as/2 to each side. The shaft is 2·as/5
    // wide and runs from as/2 down to as below the tip.
    const double ax = w * 0.80, ay = h * 0.10, as = h * 0.12;
    cairo_move_to(cr, ax, ay);
    cairo_line_to(cr, ax + as / 2, ay + as / 2);
    cairo_line_to(cr, ax + as / 5, ay + as / 2);
    cairo_line_to(cr, ax + as / 5, ay + as);
    cairo_line_to(cr, ax - as / 5, ay + as);
    cairo_line_to(cr, ax - as / 5, ay + as / 2);
    cairo_line_to(cr, ax - as / 2, ay + as / 2);
    cairo_close_path(cr);
    cairo_fill(cr);
}

// Lamp and photo/text mode act on the finished pixels.
void applyLight(uint8_t *pixels, int width, int height, const PictureState &state)
{
    // With the lamp off, every channel is scaled by 0.82, so a white 255 becomes 209.
    const float gain = state.lamp ? 1.0f : 0.82f;
    for (size_t i = 0, n = size_t(width) * height; i < n; ++i) {
        uint8_t *p = pixels + i * 4;
        float b = p[0] * gain, g = p[1] * gain, r = p[2] * gain;
        if (state.textMode) {
            // In text mode the grey value is weighted luma, stretched by 1.6 about 128 and lifted
            // to 140. For example, luma 209 gives 269.6, which is clamped to 255, and luma 100
            // gives 95.2.
            float luma = 0.114f * b + 0.587f * g + 0.299f * r;
            luma = std::clamp((luma - 128.0f) * 1.6f + 140.0f, 0.0f, 255.0f);
            b = g = r = luma;
        }
        p[0] = uint8_t(std::min(b, 255.0f));
        p[1] = uint8_t(std::min(g, 255.0f));
        p[2] = uint8_t(std::min(r, 255.0f));
        // The unused fourth byte is always set to 0xFF.
        p[3] = 0xFF;
    }
}

} // namespace

// Takes a twenty-fourth of the frame height, rounds it up to a multiple of 16 and keeps it at
// least 32. For example, 480 gives 20 → 32, 1080 gives 45 → 48, and 2160 gives 90 → 96.
int PagePainter::bandHeight(int frameHeight)
{
    return std::max(32, (frameHeight / 24 + 15) / 16 * 16);
}

void PagePainter::drawPage(uint8_t *pixels, int width, int height, const PictureState &state,
                           const std::string &caption)
{
    // Cairo draws straight into the caller's buffer. CAIRO_FORMAT_RGB24 keeps each pixel as a
    // native-endian 32-bit word with the top byte unused, which on a little-endian host is the
    // BGRx layout.
    cairo_surface_t *surface = cairo_image_surface_create_for_data(pixels, CAIRO_FORMAT_RGB24, width,
                                                                   height, width * 4);
    cairo_t *cr = cairo_create(surface);
    cairo_set_source_rgb(cr, 0.25, 0.22, 0.20); // the desk around the paper
    cairo_paint(cr);

    // The paper is A4 landscape-ish, as large as fits with a margin, then
    // turned and flipped about the frame's centre.
    const bool quarterTurn = state.rotation == 90 || state.rotation == 270;
    // For a quarter turn the paper is fitted into the frame with its sides swapped, so it still
    // fits after the rotation.
    const double room_w = quarterTurn ? height : width, room_h = quarterTurn ? width : height;
    // The paper keeps a 1.414 aspect ratio and is limited by 94 % of whichever side binds first.
    // For 640x480 at rotation 0 it is min(601.6, 638.0) = 601.6 by about 425.5. At rotation 90 it
    // is 451.2 by about 319.1.
    const double paper_w = std::min(room_w * 0.94, room_h * 0.94 * 1.414);
    const double paper_h = paper_w / 1.414;
    // Cairo applies these to user coordinates in reverse order. The paper is first shifted so that
    // its centre is at the origin, then mirrored or flipped in its own axes, then rotated, and
    // finally moved to the frame's centre.
    cairo_translate(cr, width / 2.0, height / 2.0);
    cairo_rotate(cr, state.rotation * M_PI / 180.0);
    cairo_scale(cr, state.mirror ? -1 : 1, state.flip ? -1 : 1);
    cairo_translate(cr, -paper_w / 2, -paper_h / 2);
    paperContent(cr, paper_w, paper_h, caption);

    cairo_destroy(cr);
    // The context is destroyed and the surface flushed before applyLight changes the pixels
    // directly, so no cairo drawing is still pending.
    cairo_surface_flush(surface);
    cairo_surface_destroy(surface);
    // Lighting is applied to the finished pixels, so the desk around the paper is dimmed or greyed
    // too.
    applyLight(pixels, width, height, state);
}

uint16_t PagePainter::timecodeNow()
{
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    // The cast keeps only the low 16 bits, so the code wraps every 65 536 ms.
    return uint16_t(uint64_t(now.tv_sec) * 1000 + uint64_t(now.tv_nsec) / 1000000);
}

std::optional<uint16_t> PagePainter::readTimecode(const uint8_t *bandTopRow, ptrdiff_t stride,
                                                  int width, int bandHeight, int divisor)
{
    using namespace timecode;
    // Rejects a null row, a size that timecode::fits refuses, and a divisor outside 1 to block.
    if (!bandTopRow || !fits(width, bandHeight) || divisor < 1 || divisor > block)
        return std::nullopt;
    // Samples the band's middle row, scaled for the reduced decode. For example, bandHeight 32
    // with divisor 2 reads row 8.
    const uint8_t *row = bandTopRow + ptrdiff_t(bandHeight / 2 / divisor) * stride;
    const int first = left(width);
    uint32_t bits = 0;
    for (int n = 0; n < blocks; ++n) {
        // Takes the centre of block n in full-size coordinates, then divides it so that it lands
        // on the same block in the shrunk image.
        const int x = (first + n * block + block / 2) / divisor;
        const uint8_t *p = row + ptrdiff_t(x) * 4;
        // Approximate luma, (B + 2G + R) / 4. Blocks are read most significant bit first, each as
        // 1 when light and 0 when dark.
        const int luma = (p[0] + 2 * p[1] + p[2]) / 4;
        if (luma >= 192)
            bits = bits << 1 | 1;
        else if (luma <= 64)
            bits <<= 1;
        else
            return std::nullopt; // neither black nor white: not a code
    }
    // Everything above the low 16 bits must be exactly binary 10, so the sampled blocks before the
    // 16 code bits must read white, then black.
    if (bits >> 16 != 0b10) // the guard pair, white then black
        return std::nullopt;
    return uint16_t(bits);
}

} // namespace kestrix::platform::sim
