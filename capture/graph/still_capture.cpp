// SPDX-License-Identifier: GPL-2.0-or-later
// Copying frames out of the frame store: the still-capture exports.
#include "frame_store.h"
#include "graph_state.h"
#include "platform/log.h"

using kestrix::platform::LogLevel;
using kestrix::platform::logAt;
namespace logcat = kestrix::platform::logcat;

extern "C" {

PLEXO_API PlexoResult CaptureStillImageToFile(unsigned char *dest)
{
    // Only a null dest fails; success is returned whether or not the store held a frame.
    if (!dest)
        return PLEXO_E_POINTER;
    plexo::mediaGraph().frames.copyNewest(dest);
    return PLEXO_S_OK;
}

PLEXO_API PlexoResult CaptureStillImageToFile2(unsigned char *dest, int *got)
{
    if (!dest || !got)
        return PLEXO_E_POINTER;
    // Grabbing is switched on before the take, so later frames keep being grabbed. got becomes 1
    // only when takeNewest returns a positive count.
    plexo::mediaGraph().grabFlag = true;
    *got = plexo::mediaGraph().frames.takeNewest(dest) > 0 ? 1 : 0;
    return PLEXO_S_OK;
}

PLEXO_API PlexoResult StartGrabImage(void)
{
    // StartGrabImage and StopGrabImage only set grabFlag.
    plexo::mediaGraph().grabFlag = true;
    return PLEXO_S_OK;
}

PLEXO_API PlexoResult StopGrabImage(void)
{
    plexo::mediaGraph().grabFlag = false;
    return PLEXO_S_OK;
}

PLEXO_API PlexoResult OnCaptureBitmap(void)
{
    // Logs and returns success; nothing is captured.
    logAt(logcat::Still, LogLevel::Debug, "Enter OnCaptureBitmap !!!!");
    return PLEXO_S_OK;
}

} // extern "C"
