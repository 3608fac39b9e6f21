// SPDX-License-Identifier: GPL-2.0-or-later
// The renderer at the end of the preview chain and its window inside the host window.
#pragma once

#include "plexo.h"

#include <cstdint>

typedef struct _GstElement GstElement;

namespace plexo {

// A sink that only counts the frames it is given (floating reference).
GstElement *createCountingRenderer(const char *name);

// Before the chain links to the renderer: with a host window and a reachable
// display the counting sink is swapped for a sink that draws into that
// window. False when no swap was possible (the counting sink stays).
bool useWindowRenderer(PlexoWindowId host);

// Window binding at the end of every chain: the video fills the layout
// window's client area inside the host window and becomes visible.
void bindVideoWindow(PlexoWindowId host, PlexoWindowId layout, bool logFailures);
void unbindVideoWindow();
// The renderer's elements are gone with the graph.
void forgetRenderer();

// Frames the renderer has drawn since the graph started, 0 when unknown.
uint64_t renderedFrames();

// Width and height of the frames reaching the renderer; false before any.
bool rendererVideoSize(int *width, int *height);

void setVideoVisible(bool visible);
PlexoResult placeVideoFullWindow();

} // namespace plexo
