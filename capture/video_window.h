// SPDX-License-Identifier: GPL-2.0-or-later
// Letterbox arithmetic of the video window.
#pragma once

namespace plexo {

struct Aspect {
    int a;
    int b;
};

struct Placement {
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;
};

// The aspect a resolution code implies (4:3 for codes it does not know).
Aspect aspectOfResolution(int code);

// The largest picture of that aspect centred in a width x height window;
// integer arithmetic truncating toward zero.
Placement letterbox(int width, int height, int code);

} // namespace plexo
