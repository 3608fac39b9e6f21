// SPDX-License-Identifier: GPL-2.0-or-later
// Library set-up: what runs at load, InitializeDirectX and the no-op entries.
#include "plexo.h"

#include "library.h"
#include "platform/log.h"
#include "platform/platform.h"
#include "selection.h"
#include "graph/graph_state.h"
#include "state.h"

#include <gst/gst.h>

using kestrix::platform::LogLevel;
using kestrix::platform::logAt;
namespace logcat = kestrix::platform::logcat;

namespace {

// Runs when the library is loaded (and in tests linking its objects): the
// media framework, the device platform and the camera selection are ready
// before the first export is called.
__attribute__((constructor)) void loadLibrary()
{
    GError *error = nullptr;
    if (!gst_init_check(nullptr, nullptr, &error)) {
        logAt(logcat::Graph, LogLevel::Error, "gst_init_check fail: %s",
              error ? error->message : "unknown");
        g_clear_error(&error);
    }
    plexo::selectTargetDevice(kestrix::platform::bus());
}

const char *const rendererMessage[] = {
    "This application requires the Video Mixing Renderer, which is present",
    "only on DirectX 9 systems with hardware video acceleration enabled.",
    "",
    "The Video Mixing Renderer is not enabled when viewing a ",
    "remote Windows XP machine through a Remote Desktop session.",
    "You can run VMR-enabled applications only on your local machine.",
    "",
    "To verify that hardware acceleration is enabled on a Windows XP",
    "system, follow these steps:",
    "-----------------------------------------------------------------------",
    " - Open 'Display Properties' in the Control Panel",
    " - Click the 'Settings' tab",
    " - Click on the 'Advanced' button at the bottom of the page",
    " - Click on the 'Troubleshooting' tab in the window that appears",
    " - Verify that the 'Hardware Acceleration' slider is at the rightmost position",
    "",
    "This sample will now exit.",
};

// The graph needs a converter and a sink to render; prove they exist.
bool canRenderVideo()
{
    if (!gst_is_initialized())
        return false;
    for (const char *name : {"videoconvert", "fakesink"}) {
        GstElementFactory *factory = gst_element_factory_find(name);
        if (!factory)
            return false;
        gst_object_unref(factory);
    }
    return true;
}

} // namespace

void plexo::attachPlatform(std::unique_ptr<kestrix::platform::DeviceBus> bus)
{
    kestrix::platform::setBus(std::move(bus));
    selectTargetDevice(kestrix::platform::bus());
}

extern "C" {

PLEXO_API PlexoResult InitializeDirectX(void)
{
    plexo::mediaGraph().previewState = 0;
    if (!canRenderVideo()) {
        // The library has no windows of its own: the message goes to the log.
        logAt(logcat::Graph, LogLevel::Error, "Video Mixing Renderer capabilities are required");
        for (const char *line : rendererMessage)
            logAt(logcat::Graph, LogLevel::Error, "%s", line);
        return PLEXO_E_FAIL;
    }
    plexo::mediaGraph().previewState = 1;
    return PLEXO_S_OK;
}

PLEXO_API PlexoResult UninitializeDirectX(void)
{
    return PLEXO_S_OK;
}

PLEXO_API int TestDLL(void)
{
    logAt(logcat::Graph, LogLevel::Debug, "Enter PlexoDLL ---> Test !!!");
    return 0;
}

PLEXO_API int AddAudioSource(int)
{
    return 0;
}

PLEXO_API int GetDirectXObject_Audio(int)
{
    return 0;
}

PLEXO_API int SetMicVolume_1(int)
{
    return 0;
}

PLEXO_API int GetMicVolume_1(int)
{
    return 0;
}

} // extern "C"
