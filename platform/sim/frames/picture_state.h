// SPDX-License-Identifier: GPL-2.0-or-later
// What a simulated camera's optics and lamp do to its picture, settable per device.
#pragma once

#include <cstdint>
#include <string>

namespace kestrix::platform::sim {

struct PictureState {
    int rotation = 0;      // degrees clockwise: 0, 90, 180 or 270
    bool flip = false;     // upside down
    bool mirror = false;   // left-right
    bool lamp = false;     // the camera's own light
    bool textMode = false; // photo/text switch: text = grey, high contrast
    bool powered = true;   // off: the source delivers no frames

    bool operator==(const PictureState &) const = default;
};

// Process-wide table keyed by device id; safe from any thread. Sources read it
// once per frame and redraw their page only when the state changed.
void setPictureState(const std::string &deviceId, const PictureState &state);
PictureState pictureState(const std::string &deviceId);
// Bumped on every change of any device, so a source can skip the table lookup.
uint64_t pictureStateGeneration();

} // namespace kestrix::platform::sim
