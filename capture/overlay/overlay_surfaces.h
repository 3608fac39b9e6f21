// SPDX-License-Identifier: GPL-2.0-or-later
// Caller surfaces as cairo surfaces, and the copies between them and the backing store.
#pragma once

#include "plexo.h"

typedef struct _cairo_surface cairo_surface_t;

namespace plexo {

// A cairo surface over the caller's pixels (no copy); null when the
// description is unusable. The caller destroys it.
cairo_surface_t *wrapCallerSurface(const PlexoSurface *surface);

// A white RGB24 surface of that size; null when out of memory or not positive.
cairo_surface_t *newWhiteSurface(int width, int height);

// Copies the top-left width x height of source onto destination at (0, 0),
// replacing what was there; only the part both cover changes.
void copySurface(cairo_surface_t *destination, cairo_surface_t *source, int width, int height);

// Paints white over destination's (0, 0, toWidth, toHeight), then source's
// (0, 0, fromWidth, fromHeight) stretched onto it.
void stretchSurface(cairo_surface_t *destination, int toWidth, int toHeight,
                    cairo_surface_t *source, int fromWidth, int fromHeight);

struct ResizeStep {
    int fromWidth, fromHeight, toWidth, toHeight;
};
// The stretch of a Recover_Annotation_Resize code; false for an unscaled copy.
bool resizeStepOf(int code, ResizeStep *step);

} // namespace plexo
