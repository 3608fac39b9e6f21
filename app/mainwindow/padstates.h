// SPDX-License-Identifier: GPL-2.0-or-later
// Which pad buttons a camera allows, by model, device state and power.
#pragma once

#include <QString>
#include <plexo.h>

#include <array>

// The pad's picture buttons, in grid order (row by row).
enum PadButton {
    Preview, AutoTune, Lamp, Power,
    Zoom, Main, Brightness, Options,
    Annotation, Freeze, Property, Mask,
    Capture, Record, TimeLapse, SpotLight,
    PadButtonCount
};

// 0 disabled, 1 normal, 2 active (the function is on or its panel is open).
using PadStates = std::array<int, PadButtonCount>;

// The pad's view of the camera; not ready: present but off, in mass storage or not yet streaming.
enum DeviceState : int { DeviceAbsent = 0, DeviceNotReady = 1, DeviceReady = 2 };

struct PadDevice {
    int model = PLEXO_MODEL_NONE;
    int deviceState = DeviceAbsent;
    int powerFlag = 0;
    bool playback = false;      // a picture is shown instead of the live view
    bool plover = false;        // the wireless camera sits on a product-6003 dock
    bool liveViewRunning = false;
    QString resolution;         // the stream format, "MJPG,1024x768"
};

// Models 3, 4 and 6 stream without power control and keep their picture settings here.
inline bool isStreamingModel(int model)
{
    return model == PLEXO_MODEL_REGISTER || model == PLEXO_MODEL_WREN || model == PLEXO_MODEL_HERON;
}

// The states after a device or power change. The main button stays usable throughout.
PadStates refreshPadStates(const PadDevice &device);

// Whether the camera can record at this stream format.
bool recordAllowed(int model, bool plover, const QString &resolution);
