// SPDX-License-Identifier: GPL-2.0-or-later
// Resize arithmetic shared by the objects with box handles.
#include "resizegeometry.h"

#include <cmath>

namespace ResizeGeometry {

QPointF offsetInItemAxes(QPointF sceneOffset, qreal angleDegrees)
{
    // Offsets count in whole pixels, on screen and along the item's sides.
    const QPointF d(std::trunc(sceneOffset.x()), std::trunc(sceneOffset.y()));
    if (angleDegrees == 0)
        return d;
    const qreal a = angleDegrees * Pi / 180;
    return {std::round(d.x() * std::cos(a) + d.y() * std::sin(a)), std::round(-d.x() * std::sin(a) + d.y() * std::cos(a))};
}

std::optional<QRectF> resizedBody(const QRectF &body, int place, QPointF offset)
{
    const qreal du = offset.x();
    const qreal dv = offset.y();
    qreal left = body.left(), top = body.top(), w = body.width(), h = body.height();
    switch (place) {
    case 0: top += dv; w += du; h -= dv; break;
    case 1: top += dv; h -= dv; break;
    case 2: w += du; break;
    case 3: w += du; h += dv; break;
    case 4: h += dv; break;
    case 5: left += du; w -= du; h += dv; break;
    case 6: left += du; w -= du; break;
    case 7: left += du; top += dv; w -= du; h -= dv; break;
    default: return std::nullopt;
    }
    if (w < MinimumSide || h < MinimumSide)
        return std::nullopt;
    return QRectF(left, top, w, h);
}

} // namespace ResizeGeometry
