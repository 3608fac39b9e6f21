// SPDX-License-Identifier: GPL-2.0-or-later
// The overlay stage's drawing interface, which the overlay exports draw through.
#pragma once

#include <cstdint>
#include <memory>

typedef struct _cairo_surface cairo_surface_t;

namespace plexo {

// An overlay stage in the video path that shows a surface over the picture.
// No graph of this library inserts one; a stage that does installs itself
// with setOverlayStage, and every overlay export is a no-op until then.
class OverlayStage
{
public:
    virtual ~OverlayStage() = default;
    // Its drawing surface (a cairo image surface in RGB24), held by the caller
    // until releaseSurface; null when it cannot be had now.
    virtual cairo_surface_t *takeSurface() = 0;
    // Drawing on the surface is finished: show it.
    virtual void releaseSurface(cairo_surface_t *surface) = 0;
    // The colour shown as transparent (0x00BBGGRR); 0 or a negative errno.
    virtual int setColorKey(uint32_t colorRef) = 0;
    virtual int enableDrawing(bool on) = 0;
    // Paints the whole surface in the transparent colour; 0 or a negative errno.
    virtual int eraseSurface() = 0;
};

// g_pMVGDIOVERLAY: null (the default) takes the stage away.
void setOverlayStage(std::shared_ptr<OverlayStage> stage);

} // namespace plexo
