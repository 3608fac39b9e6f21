// SPDX-License-Identifier: GPL-2.0-or-later
// The overlay drawing exports: strokes, laser, backing store and its recovery.
#include "overlay_pen.h"
#include "overlay_stage.h"
#include "overlay_surfaces.h"

#include "platform/log.h"
#include "plexo.h"

#include <cairo.h>

#include <cmath>
#include <mutex>

using kestrix::platform::LogLevel;
using kestrix::platform::logAt;
namespace logcat = kestrix::platform::logcat;

namespace plexo {

namespace {

// Return codes of the drawing exports. BlendBitmap returns 1 or 0 instead, and GDIDCSize returns
// the width.
enum OverlayResult { kDone = 0, kNoOverlay = 1, kBadArgument = 2, kRefused = 3, kNothingStored = 4 };

// Shared by all overlay exports under mutex. backing is the last stored copy of the drawing, used
// to erase shape previews and to recover the annotation. anchor is where the stroke began, and
// last is its latest point.
struct OverlayState {
    std::mutex mutex;
    std::shared_ptr<OverlayStage> stage; // g_pMVGDIOVERLAY
    int width = 0;                       // GDIDCSize; not positive: the surface's own
    int height = 0;
    cairo_surface_t *backing = nullptr;
    OverlayPoint anchor;
    OverlayPoint last;
    // The eraser frame still on the surface, cleared when the stroke ends.
    bool eraserShown = false;
    // Where and how wide the last eraser frame was drawn, so the next move or MouseUp can paint
    // over it.
    OverlayPoint eraserAt;
    int eraserWidth = 0;
};

OverlayState &state()
{
    static OverlayState instance;
    return instance;
}

// After this call Recover_Annotation reports nothing stored until the next store.
void dropBacking(OverlayState &s)
{
    if (s.backing)
        cairo_surface_destroy(s.backing);
    s.backing = nullptr;
}

// The stage's surface for one drawing call, given back when it goes.
class HeldSurface
{
public:
    // A surface whose cairo status is an error is handed back at once, and get() returns null.
    // Every caller turns that null into kRefused, or into 0 in BlendBitmap.
    explicit HeldSurface(OverlayStage &stage)
        : stage_(stage), surface_(stage.takeSurface())
    {
        if (surface_ && cairo_surface_status(surface_) != CAIRO_STATUS_SUCCESS) {
            stage_.releaseSurface(surface_);
            surface_ = nullptr;
        }
    }
    ~HeldSurface()
    {
        if (surface_) {
            // Pending drawing is flushed before the surface goes back to the stage.
            cairo_surface_flush(surface_);
            stage_.releaseSurface(surface_);
        }
    }
    HeldSurface(const HeldSurface &) = delete;
    HeldSurface &operator=(const HeldSurface &) = delete;
    cairo_surface_t *get() const { return surface_; }

private:
    OverlayStage &stage_;
    cairo_surface_t *surface_;
};

// A drawing context on the held surface with the overlay's pen rules.
class Canvas
{
public:
    explicit Canvas(cairo_surface_t *surface)
        : cr_(cairo_create(surface))
    {
        // The overlay's pen settings are applied before any caller builds a path.
        beginOverlayDrawing(cr_);
    }
    ~Canvas() { cairo_destroy(cr_); }
    Canvas(const Canvas &) = delete;
    Canvas &operator=(const Canvas &) = delete;
    cairo_t *get() const { return cr_; }

private:
    cairo_t *cr_;
};

void surfaceSize(const OverlayState &s, cairo_surface_t *surface, int *width, int *height)
{
    // GDIDCSize's size applies only when both sides are positive. For example, 0 x 600 falls back
    // to the surface's own size.
    const bool set = s.width > 0 && s.height > 0;
    *width = set ? s.width : cairo_image_surface_get_width(surface);
    *height = set ? s.height : cairo_image_surface_get_height(surface);
}

// BackStore's body: a fresh backing copy of source at the surface size.
int storeBacking(OverlayState &s, cairo_surface_t *overlaySurface, cairo_surface_t *source)
{
    int width = 0, height = 0;
    surfaceSize(s, overlaySurface, &width, &height);
    // The new surface starts white, and copySurface then fills width x height of it from source.
    cairo_surface_t *fresh = newWhiteSurface(width, height);
    if (!fresh)
        return kRefused;
    copySurface(fresh, source, width, height);
    // The old backing is replaced only once the new surface exists, so a failed allocation keeps
    // it and returns kRefused.
    dropBacking(s);
    s.backing = fresh;
    return kDone;
}

void clearEraserFrame(OverlayState &s, cairo_t *cr)
{
    // Paints the last eraser frame white, both its fill and its outline, so no mark is left once
    // the eraser moves or the stroke ends.
    if (!s.eraserShown)
        return;
    appendEraserPath(cr, s.eraserAt, s.eraserWidth);
    setOverlaySource(cr, kOverlayWhite);
    cairo_fill_preserve(cr);
    // Wide enough to cover the frame's outer half as well.
    cairo_set_line_width(cr, s.eraserWidth + 1 + 2);
    cairo_stroke(cr);
    s.eraserShown = false;
}

int moveStroke(OverlayState &s, cairo_t *cr, OverlayTool tool, uint32_t colour, int width,
               OverlayPoint point)
{
    // The pen is one wider than the width asked for, so width 0 draws a 1-pixel line.
    const double pen = double(width) + 1;
    switch (tool) {
    case OverlayTool::FreeLine:
        setOverlaySource(cr, colour);
        strokeSegment(cr, s.last, point, pen);
        break;
    case OverlayTool::Line:
    case OverlayTool::Ellipse:
    case OverlayTool::Rectangle:
        // The previous preview from anchor to last is painted back from the backing copy with a
        // pen two wider than the drawing pen. The new shape from anchor to point is then stroked.
        appendShapePath(cr, tool, s.anchor, s.last);
        restorePath(cr, s.backing, pen + 2);
        appendShapePath(cr, tool, s.anchor, point);
        setOverlaySource(cr, colour);
        cairo_set_line_width(cr, pen);
        cairo_stroke(cr);
        break;
    case OverlayTool::Eraser:
        // The eraser clears its previous frame first, then fills the area at point white, outlines
        // it in colour and records the frame for the next call.
        clearEraserFrame(s, cr);
        appendEraserPath(cr, point, width);
        setOverlaySource(cr, kOverlayWhite);
        cairo_fill_preserve(cr);
        setOverlaySource(cr, colour);
        cairo_set_line_width(cr, pen);
        cairo_stroke(cr);
        s.eraserShown = true;
        s.eraserAt = point;
        s.eraserWidth = width;
        break;
    }
    // last advances for every tool, so FreeLine draws consecutive segments and the shapes know
    // which preview to paint over.
    s.last = point;
    return kDone;
}

} // namespace

// The backing and the eraser frame belong to the old surface, so they are dropped. The size set by
// GDIDCSize is kept.
void setOverlayStage(std::shared_ptr<OverlayStage> stage)
{
    OverlayState &s = state();
    std::lock_guard lock(s.mutex);
    s.stage = std::move(stage);
    dropBacking(s);
    s.eraserShown = false;
}

} // namespace plexo

using namespace plexo;

extern "C" {

// Enables drawing and checks that the surface can be taken, then starts the stroke with anchor and
// last at the point. The eraser flag is reset without painting anything.
PLEXO_API int GDIOverlay_MouseDown(int x, int y)
{
    OverlayState &s = state();
    std::lock_guard lock(s.mutex);
    if (!s.stage)
        return kNoOverlay;
    s.stage->enableDrawing(true);
    HeldSurface surface(*s.stage);
    if (!surface.get())
        return kRefused;
    s.anchor = s.last = {x, y};
    s.eraserShown = false;
    return kDone;
}

PLEXO_API int GDIOverlay_MouseMove(int tool, int colour, int width, int x, int y)
{
    OverlayState &s = state();
    std::lock_guard lock(s.mutex);
    if (!s.stage)
        return kNoOverlay;
    uint32_t colorRef = 0;
    // Tool, colour and width are checked before the surface is taken; a negative width is refused.
    if (!isOverlayTool(tool) || !overlayColour(colour, &colorRef) || width < 0)
        return kBadArgument;
    HeldSurface surface(*s.stage);
    if (!surface.get())
        return kRefused;
    // Declared after the HeldSurface, so it is destroyed first and its drawing ends before the
    // surface is flushed and released.
    Canvas canvas(surface.get());
    return moveStroke(s, canvas.get(), OverlayTool(tool), colorRef, width, {x, y});
}

// The coordinates are ignored. Clears the eraser frame and stores the surface as the new backing,
// so the next preview and Recover_Annotation start from the finished drawing.
PLEXO_API int GDIOverlay_MouseUp(int, int)
{
    OverlayState &s = state();
    std::lock_guard lock(s.mutex);
    if (!s.stage)
        return kNoOverlay;
    HeldSurface surface(*s.stage);
    if (!surface.get())
        return kRefused;
    {
        // The inner block destroys the canvas before the flush and the copy, so the cleared frame
        // is what gets stored.
        Canvas canvas(surface.get());
        clearEraserFrame(s, canvas.get());
    }
    cairo_surface_flush(surface.get());
    return storeBacking(s, surface.get(), surface.get());
}

// The first argument is ignored. Draws a dot of radius twice width, centred on the pixel, with a
// 1-pixel outline. The dot is not stored in the backing copy.
PLEXO_API int GDILaser(int, int colour, int width, int x, int y)
{
    OverlayState &s = state();
    std::lock_guard lock(s.mutex);
    if (!s.stage)
        return kNoOverlay;
    uint32_t colorRef = 0;
    if (!overlayColour(colour, &colorRef) || width < 0)
        return kBadArgument;
    HeldSurface surface(*s.stage);
    if (!surface.get())
        return kRefused;
    Canvas canvas(surface.get());
    cairo_t *cr = canvas.get();
    cairo_new_sub_path(cr);
    cairo_arc(cr, x + 0.5, y + 0.5, 2.0 * width, 0, 2 * M_PI);
    setOverlaySource(cr, colorRef);
    cairo_fill_preserve(cr);
    cairo_set_line_width(cr, 1);
    cairo_stroke(cr);
    return kDone;
}

// Stores the size without checking it and returns width. A zero or negative side makes later calls
// use the surface's own size.
PLEXO_API int GDIDCSize(int width, int height)
{
    OverlayState &s = state();
    std::lock_guard lock(s.mutex);
    s.width = width;
    s.height = height;
    return width;
}

// Draws a fixed dashed magenta ellipse in the box from (100,100) to (500,500). Returns 1, or 0
// when there is no stage or surface.
PLEXO_API int BlendBitmap(void)
{
    OverlayState &s = state();
    std::lock_guard lock(s.mutex);
    if (!s.stage)
        return 0;
    HeldSurface surface(*s.stage);
    if (!surface.get())
        return 0;
    Canvas canvas(surface.get());
    cairo_t *cr = canvas.get();
    const double dashes[] = {18, 6}; // the dash of a wide dashed pen
    cairo_set_dash(cr, dashes, 2, 0);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_BUTT);
    appendShapePath(cr, OverlayTool::Ellipse, {100, 100}, {500, 500});
    setOverlaySource(cr, kOverlayMagenta);
    cairo_set_line_width(cr, 3);
    cairo_stroke(cr);
    return 1;
}

PLEXO_API int BackStore(const PlexoSurface *source)
{
    OverlayState &s = state();
    std::lock_guard lock(s.mutex);
    if (!s.stage)
        return kNoOverlay;
    cairo_surface_t *wrapped = nullptr;
    // A null source stores the stage's own surface. A non-null source that cannot be wrapped
    // returns kBadArgument before the surface is taken.
    if (source && !(wrapped = wrapCallerSurface(source)))
        return kBadArgument;
    int result = kRefused;
    {
        HeldSurface surface(*s.stage);
        if (surface.get())
            result = storeBacking(s, surface.get(), wrapped ? wrapped : surface.get());
    }
    if (wrapped)
        cairo_surface_destroy(wrapped);
    return result;
}

PLEXO_API int ClearDC(void)
{
    OverlayState &s = state();
    std::lock_guard lock(s.mutex);
    if (!s.stage)
        return kNoOverlay;
    int result = kDone;
    // The backing and the eraser frame are dropped even when erasing fails, so Recover_Annotation
    // returns kNothingStored afterwards.
    if (s.stage->eraseSurface() < 0) {
        logAt(logcat::Overlay, LogLevel::Error, "GDIOverlay->EraseDC fail!!!");
        result = kRefused;
    }
    dropBacking(s);
    s.eraserShown = false;
    return result;
}

PLEXO_API int DCtoImage(PlexoSurface *destination)
{
    OverlayState &s = state();
    std::lock_guard lock(s.mutex);
    if (!s.stage)
        return kNoOverlay;
    // The caller's image receives the overlay at surfaceSize; the wrapper is destroyed once the
    // surface has gone back.
    cairo_surface_t *wrapped = wrapCallerSurface(destination);
    if (!wrapped)
        return kBadArgument;
    int result = kRefused;
    {
        HeldSurface surface(*s.stage);
        if (surface.get()) {
            int width = 0, height = 0;
            surfaceSize(s, surface.get(), &width, &height);
            copySurface(wrapped, surface.get(), width, height);
            result = kDone;
        }
    }
    cairo_surface_destroy(wrapped);
    return result;
}

PLEXO_API int ImagetoDC(const PlexoSurface *source)
{
    OverlayState &s = state();
    std::lock_guard lock(s.mutex);
    if (!s.stage)
        return kNoOverlay;
    cairo_surface_t *wrapped = wrapCallerSurface(source);
    if (!wrapped)
        return kBadArgument;
    // White becomes the stage's colour key before the image is copied at its own size. The result
    // is then stored as the backing.
    s.stage->setColorKey(kOverlayWhite);
    s.stage->enableDrawing(true);
    int result = kRefused;
    {
        HeldSurface surface(*s.stage);
        if (surface.get()) {
            copySurface(surface.get(), wrapped, cairo_image_surface_get_width(wrapped),
                        cairo_image_surface_get_height(wrapped));
            result = storeBacking(s, surface.get(), surface.get());
        }
    }
    cairo_surface_destroy(wrapped);
    return result;
}

PLEXO_API int Recover_Annotation(void)
{
    // The same as Recover_Annotation_Resize with code 0.
    return Recover_Annotation_Resize(0);
}

PLEXO_API int Recover_Annotation_Resize(int code)
{
    OverlayState &s = state();
    std::lock_guard lock(s.mutex);
    if (!s.stage)
        return kNoOverlay;
    if (!s.backing)
        return kNothingStored;
    HeldSurface surface(*s.stage);
    if (!surface.get())
        return kRefused;
    ResizeStep step;
    // For a code that resizeStepOf recognises, the backing is stretched from the step's from-size
    // to its to-size. Otherwise it is copied at its own size.
    if (resizeStepOf(code, &step))
        stretchSurface(surface.get(), step.toWidth, step.toHeight, s.backing, step.fromWidth,
                       step.fromHeight);
    else
        copySurface(surface.get(), s.backing, cairo_image_surface_get_width(s.backing),
                    cairo_image_surface_get_height(s.backing));
    return kDone;
}

} // extern "C"
