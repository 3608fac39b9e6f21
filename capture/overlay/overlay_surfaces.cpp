// SPDX-License-Identifier: GPL-2.0-or-later
// Caller surfaces as cairo surfaces, and the copies between them and the backing store.
#include "overlay_surfaces.h"

#include <cairo.h>

#include <cstdint>

namespace plexo {

cairo_surface_t *wrapCallerSurface(const PlexoSurface *surface)
{
    // RGB24 takes four bytes a pixel, so width 640 needs a stride of at least 2560; the product is
    // taken in 64 bits so that a large width cannot wrap.
    if (!surface || !surface->pixels || surface->width <= 0 || surface->height <= 0
        || surface->stride % 4 != 0 || int64_t(surface->stride) < int64_t(surface->width) * 4)
        return nullptr;
    cairo_surface_t *wrapped = cairo_image_surface_create_for_data(
        surface->pixels, CAIRO_FORMAT_RGB24, surface->width, surface->height, surface->stride);
    // Cairo reports failure through an error surface rather than null; that surface is destroyed
    // and null returned.
    if (cairo_surface_status(wrapped) != CAIRO_STATUS_SUCCESS) {
        cairo_surface_destroy(wrapped);
        return nullptr;
    }
    return wrapped;
}

cairo_surface_t *newWhiteSurface(int width, int height)
{
    if (width <= 0 || height <= 0)
        return nullptr;
    cairo_surface_t *surface = cairo_image_surface_create(CAIRO_FORMAT_RGB24, width, height);
    if (cairo_surface_status(surface) != CAIRO_STATUS_SUCCESS) {
        cairo_surface_destroy(surface);
        return nullptr;
    }
    cairo_t *cr = cairo_create(surface);
    cairo_set_source_rgb(cr, 1, 1, 1);
    cairo_paint(cr);
    cairo_destroy(cr);
    return surface;
}

void copySurface(cairo_surface_t *destination, cairo_surface_t *source, int width, int height)
{
    cairo_t *cr = cairo_create(destination);
    // SOURCE replaces the destination pixels instead of blending over them, so the copy is exact
    // even where the source differs.
    cairo_set_operator(cr, CAIRO_OPERATOR_SOURCE);
    cairo_rectangle(cr, 0, 0, width, height);
    cairo_clip(cr);
    cairo_rectangle(cr, 0, 0, cairo_image_surface_get_width(source),
                    cairo_image_surface_get_height(source));
    cairo_clip(cr);
    cairo_set_source_surface(cr, source, 0, 0);
    cairo_paint(cr);
    cairo_destroy(cr);
    // The flush finishes pending drawing before the destination's pixels are read directly, as
    // they are for a wrapped caller buffer.
    cairo_surface_flush(destination);
}

void stretchSurface(cairo_surface_t *destination, int toWidth, int toHeight,
                    cairo_surface_t *source, int fromWidth, int fromHeight)
{
    cairo_t *cr = cairo_create(destination);
    cairo_rectangle(cr, 0, 0, toWidth, toHeight);
    cairo_clip(cr);
    cairo_set_source_rgb(cr, 1, 1, 1);
    cairo_paint(cr);
    // Scaling from 1600x1200 to 1024x768 gives a factor of 0.64 both ways; the clip that follows
    // is given in source units.
    cairo_scale(cr, double(toWidth) / fromWidth, double(toHeight) / fromHeight);
    cairo_rectangle(cr, 0, 0, fromWidth, fromHeight);
    cairo_clip(cr);
    cairo_set_source_surface(cr, source, 0, 0);
    // Blended edges would not be the transparent white: take whole pixels.
    cairo_pattern_set_filter(cairo_get_source(cr), CAIRO_FILTER_NEAREST);
    cairo_paint(cr);
    cairo_destroy(cr);
    cairo_surface_flush(destination);
}

bool resizeStepOf(int code, ResizeStep *step)
{
    switch (code) {
    // Codes 4-6 shrink a larger size to 1024x768 and codes 7-9 enlarge 1024x768 to a larger one;
    // any other code leaves *step unwritten.
    case 4: *step = {1600, 1200, 1024, 768}; return true;
    case 5: *step = {1280, 960, 1024, 768}; return true;
    case 6: *step = {1280, 800, 1024, 768}; return true;
    case 7: *step = {1024, 768, 1600, 1200}; return true;
    case 8: *step = {1024, 768, 1280, 960}; return true;
    case 9: *step = {1024, 768, 1280, 800}; return true;
    default: return false;
    }
}

} // namespace plexo
