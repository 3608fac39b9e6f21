// SPDX-License-Identifier: GPL-2.0-or-later
// DigitalZoom: the zoom level as a crop area of the graph's zoom bin.
#include "digital_zoom.h"

#include "graph/graph_state.h"
#include "graph/zoom_bin.h"

#include "platform/log.h"
#include "plexo.h"

#include <cmath>

using kestrix::platform::LogLevel;
using kestrix::platform::logAt;
namespace logcat = kestrix::platform::logcat;

namespace plexo {

ZoomArea zoomAreaFor(int level, int streamWidth, int streamHeight)
{
    // Example: level 10 on 640×480 gives a factor of about 1.915 and an area of 334×251 (640/1.915
    // = 334.2 and 480/1.915 = 250.6, each plus 0.5 and truncated), with left 153 and top 114.
    const double factor = std::pow(1.06714, level);
    ZoomArea area;
    area.width = int(streamWidth / factor + 0.5);
    area.height = int(streamHeight / factor + 0.5);
    // Integer division leaves an odd spare pixel on the right or bottom side.
    area.left = (streamWidth - area.width) / 2;
    area.top = (streamHeight - area.height) / 2;
    return area;
}

} // namespace plexo

using namespace plexo;

extern "C" {

PLEXO_API PlexoResult DigitalZoom(int level)
{
    MediaGraph &graph = mediaGraph();
    std::lock_guard lock(graph.mutex);
    // The call fails unless a zoom element exists and it accepts areas.
    if (!graph.zoomTakesAreas || !graph.zoom)
        return PLEXO_E_FAIL;
    if (level < 0)
        return PLEXO_E_INVALIDARG; // the zoom only enlarges
    const int width = graph.format.width, height = graph.format.height;
    if (width <= 0 || height <= 0)
        return PLEXO_E_FAIL;
    // Interpolation is set before every area change; a failure here returns before the area is
    // touched.
    if (zoomSetInterpolation(graph.zoom, 1) != 0) {
        logAt(logcat::Graph, LogLevel::Error, "g_pZoom->put_Interpolation fail !!! ");
        return PLEXO_E_FAIL;
    }
    const ZoomArea area = zoomAreaFor(level, width, height);
    if (zoomSetArea(graph.zoom, area.left, area.top, area.width, area.height) != 0) {
        logAt(logcat::Graph, LogLevel::Error, "g_pZoom->PutZoomArea fail !!! ");
        return PLEXO_E_FAIL;
    }
    return 0;
}

} // extern "C"
