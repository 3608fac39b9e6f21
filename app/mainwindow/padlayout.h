// SPDX-License-Identifier: GPL-2.0-or-later
// Where the pad's buttons and panels sit, and the window shapes built from them.
#pragma once

#include "mainwindow/padstates.h"

#include <QPoint>
#include <QRect>
#include <QRegion>

constexpr int PadWidth = 400;
constexpr int PadHeight = 300;
constexpr int PadButtonSize = 56;

// The five window shapes.
enum PadRegionType {
    AllButtons = 0,
    MainButtonOnly = 1,     // the collapsed pad
    ButtonsAndBothPanels = 2,
    ButtonsAndBrightness = 3,
    ButtonsAndZoom = 4,
};

QPoint padButtonPosition(PadButton button);
QRect padButtonRect(PadButton button);
QRect zoomPanelRect();
QRect brightnessPanelRect();

// The rectangle spanning the button grid: leaving it collapses the pad.
QRect padGridRect();

QRegion padRegion(int type);

// The shape that fits which panels are open.
int regionTypeForPanels(bool zoomOpen, bool brightnessOpen);
