// SPDX-License-Identifier: GPL-2.0-or-later
// Resize arithmetic shared by the objects with box handles.
#pragma once

#include <QPointF>
#include <QRectF>
#include <optional>

namespace ResizeGeometry {

constexpr qreal MinimumSide = 20;
constexpr qreal Pi = 3.1415;

// The mouse offset in whole pixels along the sides of an object turned by angleDegrees.
// Edge handles use the same projection as corners: dividing by the cosine instead
// would explode near 90 degrees.
QPointF offsetInItemAxes(QPointF sceneOffset, qreal angleDegrees);

// The body after dragging the handle at `place` (rectangle numbering: 0 top right,
// 1 top middle, 2 right middle, 3 bottom right, 4 bottom middle, 5 bottom left,
// 6 left middle, 7 top left) by `offset`, given in the object's own axes.
// Nothing when a side would fall below the minimum.
std::optional<QRectF> resizedBody(const QRectF &body, int place, QPointF offset);

} // namespace ResizeGeometry
