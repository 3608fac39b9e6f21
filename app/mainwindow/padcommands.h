// SPDX-License-Identifier: GPL-2.0-or-later
// The pad's camera commands, each sent the way the camera model takes it.
#pragma once

#include <plexo.h>

class PadCamera;

struct SliderSetup {
    bool known = false;     // false: leave the slider as it is
    int value = 0;
    int minimum = 0;
    int maximum = 100;
    int tickInterval = 10;
};

class PadCommands
{
public:
    explicit PadCommands(PadCamera &camera) : m_camera(camera) {}

    void setDevice(int model, bool plover) { m_model = model; m_plover = plover; }

    void autoTune();
    void toggleLamp();
    // Zoom and brightness of models 3, 4 and 6 are stored; the others keep their own.
    void setZoom(int value);
    void setBrightness(int value);
    SliderSetup zoomSetup();
    SliderSetup brightnessSetup();

    // After each stream start of models 3, 4 and 6: the stored picture settings.
    void applyStoredSettings();

private:
    PadCamera &m_camera;
    int m_model = PLEXO_MODEL_NONE;
    bool m_plover = false;
};
