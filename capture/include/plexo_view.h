// SPDX-License-Identifier: GPL-2.0-or-later
// PlexoDLL's calls for Kestrix's own live view and options: not installed
// with the library, and no interface for other programs.
#ifndef PLEXO_VIEW_H
#define PLEXO_VIEW_H

#include "plexo.h"

#ifdef __cplusplus
extern "C" {
#endif

/* As CaptureStillImageToFile2, and sharing its hand-out (each frame once),
   but the frame comes at the smallest size the library makes of it cheaply
   that still covers minWidth x minHeight: camera JPEG frames decode straight
   to a half, a quarter or an eighth of their size; other frames, and any
   frame when the area is not positive, come whole. dest holds capacity
   bytes; *width and *height get the size written (BGRx rows bottom-up,
   packed). *got = 1 when a frame was written, else 0; a frame that does not
   fit capacity is dropped and PLEXO_E_INVALIDARG returned.
   0, PLEXO_E_POINTER for a null pointer. */
PLEXO_API PlexoResult TakeViewFrame(unsigned char *dest, int capacity, int minWidth, int minHeight,
                                    int *width, int *height, int *got);

/* The frame rate the camera stream runs at, as negotiated with the camera:
   *numerator / *denominator frames per second (15/2 for 7.5 fps). Before
   the stream has negotiated, the rate the graph asked the camera for.
   PLEXO_E_FAIL, writing 0/1, when no stream runs or its rate is unknown or
   variable; PLEXO_E_POINTER for a null pointer. */
PLEXO_API PlexoResult GetStreamFrameRate(int *numerator, int *denominator);

#ifdef __cplusplus
}
#endif

#endif
