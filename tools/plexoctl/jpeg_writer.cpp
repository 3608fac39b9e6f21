// SPDX-License-Identifier: GPL-2.0-or-later
// JPEG files of captured frames through libturbojpeg.
#include "jpeg_writer.h"

#include <turbojpeg.h>

#include <cstdio>

// Encodes a bottom-up BGRx frame (rows of width×4 bytes) as a 4:2:0 JPEG at quality 90 and writes
// it to path. It returns true only when encoding, the full write and the close all succeed; the
// JPEG buffer and encoder are freed once the encoder exists.
bool writeBottomUpJpeg(const char *path, const unsigned char *frame, int width, int height)
{
    tjhandle encoder = tjInitCompress();
    if (!encoder)
        return false;
    unsigned char *jpeg = nullptr;
    unsigned long size = 0;
    const int failed = tjCompress2(encoder, frame, width, width * 4, height, TJPF_BGRX, &jpeg, &size,
                                   TJSAMP_420, 90, TJFLAG_BOTTOMUP);
    bool written = false;
    if (!failed) {
        if (FILE *file = std::fopen(path, "wb")) {
            written = std::fwrite(jpeg, 1, size, file) == size;
            written = std::fclose(file) == 0 && written;
        }
    }
    tjFree(jpeg);
    tjDestroy(encoder);
    return written;
}
