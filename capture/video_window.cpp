// SPDX-License-Identifier: GPL-2.0-or-later
// Video window exports that place the picture: letterboxing, windowless calls.
#include "plexo.h"

#include "graph/graph_state.h"
#include "video_window.h"

namespace plexo {

Ratio ratioOfResolution(int code)
{
    switch (code) {
    case 5:
    case 10:
        return {16, 9};
    case 6:
        return {16, 10};
    case 8:
        return {5, 4};
    default:
        return {4, 3};
    }
}

Placement letterbox(int width, int height, int code)
{
    const Ratio ratio = ratioOfResolution(code);
    Placement placement;
    // 64-bit products: a window of a few ten thousand pixels must not overflow.
    const long long w = width;
    const long long h = height;
    if (ratio.b * w > ratio.a * h) {
        placement.height = height;
        placement.width = static_cast<int>(ratio.a * h / ratio.b);
    } else {
        placement.width = width;
        placement.height = static_cast<int>(ratio.b * w / ratio.a);
    }
    placement.left = width / 2 - placement.width / 2;
    placement.top = height / 2 - placement.height / 2;
    return placement;
}

} // namespace plexo

extern "C" {

PLEXO_API PlexoResult RepaintVideo(int resolutionCode)
{
    plexo::MediaGraph &graph = plexo::mediaGraph();
    std::lock_guard lock(graph.mutex);
    plexo::VideoWindowPort *window = graph.videoWindow;
    if (!window)
        return PLEXO_S_OK;
    int width = 0;
    int height = 0;
    if (const PlexoResult result = window->hostClientSize(&width, &height); result != PLEXO_S_OK)
        return result;
    const plexo::Placement placement = plexo::letterbox(width, height, resolutionCode);
    return window->setWindowPosition(placement.left, placement.top, placement.width,
                                     placement.height);
}

// The graphs this library builds never render windowless, so there is never
// a windowless control to pass these to.
PLEXO_API PlexoResult OnResizeVideoWindow(const PlexoRect *)
{
    return PLEXO_E_FAIL;
}

PLEXO_API PlexoResult SetBorderColor(PlexoColorRef)
{
    return PLEXO_E_FAIL;
}

} // extern "C"
