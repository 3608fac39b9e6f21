// SPDX-License-Identifier: GPL-2.0-or-later
// The overlay's colours and the shapes its tools draw, on a cairo context.
#pragma once

#include <cstdint>

typedef struct _cairo cairo_t;
typedef struct _cairo_surface cairo_surface_t;

namespace plexo {

enum class OverlayTool { FreeLine = 2, Line = 3, Ellipse = 4, Rectangle = 5, Eraser = 6 };

constexpr uint32_t kOverlayWhite = 0xFFFFFF;
constexpr uint32_t kOverlayMagenta = 0xFF00FF;

// The colour index's COLORREF (0x00BBGGRR); false outside 0-7.
bool overlayColour(int index, uint32_t *colorRef);
bool isOverlayTool(int tool);

struct OverlayPoint {
    int x = 0;
    int y = 0;
};

// Aliased drawing (anti-aliased edges would not match the transparent colour).
// Points name pixels; lines run through their centres.
void beginOverlayDrawing(cairo_t *cr);
void setOverlaySource(cairo_t *cr, uint32_t colorRef);

void strokeSegment(cairo_t *cr, OverlayPoint from, OverlayPoint to, double penWidth);
// The rubber-band shape of a tool between anchor and point, as a path.
void appendShapePath(cairo_t *cr, OverlayTool tool, OverlayPoint anchor, OverlayPoint point);
// The eraser square for a pen width, centred on point, as a path.
void appendEraserPath(cairo_t *cr, OverlayPoint point, int width);
// Strokes the current path in white, then again from backing (where it
// covers), so a rubber-band shape's old pixels come back.
void restorePath(cairo_t *cr, cairo_surface_t *backing, double penWidth);

} // namespace plexo
