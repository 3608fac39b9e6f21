// SPDX-License-Identifier: GPL-2.0-or-later
// The plain C interface between the thumbnail worker and its video-frame plug-in,
// libkestrix_videoframe.so: the decoder's many libraries are loaded with the first
// video thumbnail, not with the program.
#pragma once

#define KESTRIX_VIDEOFRAME_FILE "libkestrix_videoframe.so"
#define KESTRIX_VIDEOFRAME_ENTRY "kestrix_read_video_frame"

#ifdef __cplusplus
extern "C" {
#endif

/* Receives the frame: rows top-down, 3 bytes per pixel, blue first. The pixels are
   valid only during the call. */
typedef void (*kestrix_frame_sink)(void *context, const unsigned char *bgr, int width,
                                   int height, int bytes_per_line);

/* Reads the second frame of the video file at path (the first is often dark) and hands
   it to sink. Returns 1 when a frame was delivered, 0 when none could be read. */
typedef int (*kestrix_read_video_frame_fn)(const char *path, kestrix_frame_sink sink,
                                           void *context);

#ifdef __cplusplus
}
#endif
