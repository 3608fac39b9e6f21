// SPDX-License-Identifier: GPL-2.0-or-later
// The start-up connections between the tool palette and the overlay window.
#pragma once

class AnnotationForm;
class PaintForm;

// Every palette choice goes to the overlay twice: relayed to the scene for new items,
// and applied to the selected items. The triggers map one to one onto overlay slots.
void connectPaletteToOverlay(AnnotationForm *palette, PaintForm *overlay);
