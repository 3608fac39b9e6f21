// SPDX-License-Identifier: GPL-2.0-or-later
// The overlay's colours and the shapes its tools draw, on a cairo context.
#include "overlay_pen.h"

#include <cairo.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace plexo {

namespace {

// Read through overlayColour; each entry is a COLORREF, which setOverlaySource splits with red in
// the low byte.
constexpr uint32_t kColours[] = {
    0x010101, // black
    0xFF0000, // blue
    0x0000FF, // red
    0x00FF00, // green
    0xF0F0F0, // light grey
    0xFF00FF, // magenta
    0xFFFF00, // cyan
    0x00FFFF, // yellow
};

double centre(int coordinate)
{
    // Pixel (3, 7) maps to (3.5, 7.5), so an aliased one-pixel line through it fills exactly that
    // row or column instead of straddling two.
    return coordinate + 0.5;
}

} // namespace

bool overlayColour(int index, uint32_t *colorRef)
{
    // The entry count comes from sizeof, so with eight entries the indices 0-7 pass; on false
    // *colorRef is left unwritten.
    if (index < 0 || index >= int(sizeof kColours / sizeof kColours[0]))
        return false;
    *colorRef = kColours[index];
    return true;
}

bool isOverlayTool(int tool)
{
    // Relies on the tool values being contiguous: any int from 2 to 6 passes.
    return tool >= int(OverlayTool::FreeLine) && tool <= int(OverlayTool::Eraser);
}

void beginOverlayDrawing(cairo_t *cr)
{
    cairo_set_antialias(cr, CAIRO_ANTIALIAS_NONE);
    // Round caps and joins let consecutive freehand segments that meet at a shared point show no
    // notch.
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_set_operator(cr, CAIRO_OPERATOR_OVER);
}

void setOverlaySource(cairo_t *cr, uint32_t colorRef)
{
    // Red comes from the low byte, then green, then blue: 0x000080 gives red 128/255, about 0.50,
    // with green and blue 0.
    cairo_set_source_rgb(cr, (colorRef & 0xFF) / 255.0, ((colorRef >> 8) & 0xFF) / 255.0,
                         ((colorRef >> 16) & 0xFF) / 255.0);
}

void strokeSegment(cairo_t *cr, OverlayPoint from, OverlayPoint to, double penWidth)
{
    cairo_move_to(cr, centre(from.x), centre(from.y));
    cairo_line_to(cr, centre(to.x), centre(to.y));
    // Cairo reads the width when stroking, so it is set after the path is built but before the
    // stroke, which also clears the path.
    cairo_set_line_width(cr, penWidth);
    cairo_stroke(cr);
}

void appendShapePath(cairo_t *cr, OverlayTool tool, OverlayPoint anchor, OverlayPoint point)
{
    // Taking min and abs lets the drag go in any direction: anchor (10, 20) and point (4, 25) give
    // left 4.5, top 20.5, width 6, height 5.
    const double left = centre(std::min(anchor.x, point.x));
    const double top = centre(std::min(anchor.y, point.y));
    const double width = std::abs(point.x - anchor.x);
    const double height = std::abs(point.y - anchor.y);
    switch (tool) {
    case OverlayTool::Rectangle:
        cairo_rectangle(cr, left, top, width, height);
        return;
    case OverlayTool::Ellipse:
        if (width > 0 && height > 0) {
            // Restore undoes the scale before anything strokes while the path keeps its scaled
            // shape, so the later line width is not stretched with the unit circle.
            cairo_save(cr);
            cairo_translate(cr, left + width / 2, top + height / 2);
            cairo_scale(cr, width / 2, height / 2);
            cairo_new_sub_path(cr);
            cairo_arc(cr, 0, 0, 1, 0, 2 * M_PI);
            cairo_close_path(cr);
            cairo_restore(cr);
            return;
        }
        break; // a flat ellipse is its diameter
    default:
        break;
    }
    // Lines, freehand tools, the eraser and flat ellipses all end here as one straight segment
    // from anchor to point.
    cairo_move_to(cr, centre(anchor.x), centre(anchor.y));
    cairo_line_to(cr, centre(point.x), centre(point.y));
}

void appendEraserPath(cairo_t *cr, OverlayPoint point, int width)
{
    // Width 0 gives a 6-pixel square and width 2 an 18-pixel one.
    const double side = 6.0 * (double(width) + 1);
    cairo_rectangle(cr, centre(point.x) - side / 2, centre(point.y) - side / 2, side, side);
}

void restorePath(cairo_t *cr, cairo_surface_t *backing, double penWidth)
{
    cairo_set_line_width(cr, penWidth);
    setOverlaySource(cr, kOverlayWhite);
    if (!backing) {
        cairo_stroke(cr);
        return;
    }
    // Preserve keeps the path, so the second stroke covers the same pixels from backing.
    cairo_stroke_preserve(cr);
    // Outside the backing copy the pattern is clear and the white stays.
    cairo_set_source_surface(cr, backing, 0, 0);
    cairo_stroke(cr);
}

} // namespace plexo
