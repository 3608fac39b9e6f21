// SPDX-License-Identifier: GPL-2.0-or-later
// The live view's frames out of the frame store, no larger than its area needs.
#include "frame_store.h"
#include "graph_state.h"
#include "plexo_view.h"

extern "C" {

PLEXO_API PlexoResult TakeViewFrame(unsigned char *dest, int capacity, int minWidth, int minHeight,
                                    int *width, int *height, int *got)
{
    if (!dest || !width || !height || !got)
        return PLEXO_E_POINTER;
    *got = 0;
    if (capacity <= 0)
        return PLEXO_E_INVALIDARG;
    plexo::FrameSize written;
    bool tooLarge = false;
    const size_t bytes = plexo::mediaGraph().frames.takeNewestCovering(
        dest, size_t(capacity), plexo::FrameSize{minWidth, minHeight}, &written, &tooLarge);
    if (tooLarge)
        return PLEXO_E_INVALIDARG;
    if (bytes == 0)
        return PLEXO_S_OK;
    if (written.width <= 0) {
        // Held as plain bytes: a frame of the stream's own size.
        int code = 0;
        GetNativeVideoSize(&written.width, &written.height, &code);
        if (size_t(written.width) * size_t(written.height) * 4 != bytes)
            return PLEXO_E_FAIL;
    }
    *width = written.width;
    *height = written.height;
    *got = 1;
    return PLEXO_S_OK;
}

} // extern "C"
