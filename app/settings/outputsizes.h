// SPDX-License-Identifier: GPL-2.0-or-later
// The output-size list of the UVC settings panel, built from the camera's formats.
#pragma once

#include <QList>
#include <QString>
#include <QStringList>

struct OutputSizeItem {
    int capabilityIndex = 0;
    int fps = 0;
    QString text;
};

// The list has room for this many items; formats beyond it are not offered.
constexpr int MaxOutputSizeItems = 50;

// The items for a camera model (3, 4 or 6) and its formats, by capability index
// ("MJPG,1024x768" or "Invalid..."). Model 4 follows the Plover dock's rules when
// plover is set; model 6 offers frame-rate choices for its large sizes.
QList<OutputSizeItem> outputSizeItems(int model, bool plover, const QStringList &formats);

// The item to select: the one of the current capability (model 6: with the stored
// frame rate, where a size offers several); -1 when none matches.
int currentOutputSizeItem(const QList<OutputSizeItem> &items, int model, int currentCapability,
                          int storedFrameRate);
