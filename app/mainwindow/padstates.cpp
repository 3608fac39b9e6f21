// SPDX-License-Identifier: GPL-2.0-or-later
// Which pad buttons a camera allows, by model, device state and power.
#include "mainwindow/padstates.h"

#include <QStringList>

namespace {

void setAll(PadStates &states, int value)
{
    states.fill(value);
    // Main is forced back to 1 after every fill, which keeps the main button usable in every
    // state.
    states[Main] = 1;
}

void set(PadStates &states, std::initializer_list<PadButton> buttons, int value)
{
    for (PadButton button : buttons)
        states[button] = value;
}

// The streaming models: the live view is the ready state.
PadStates streamingCameraStates(const PadDevice &device)
{
    PadStates states;
    switch (device.deviceState) {
    case DeviceReady:
        setAll(states, 1);
        // Ready means streaming: Preview shows as active, Power is disabled since these models
        // have no power control, and Record follows the stream format.
        states[Preview] = 2;
        states[Power] = 0;
        states[Record] = recordAllowed(device.model, device.plover, device.resolution) ? 1 : 0;
        break;
    case DeviceNotReady:
        setAll(states, 0);
        set(states, {Preview, Options}, 1);
        if (device.playback)
            set(states, {Annotation, Mask, SpotLight}, 1);
        break;
    default:
        setAll(states, 0);
        states[Options] = 1;
        break;
    }
    return states;
}

// Powered and ready: everything but what needs a picture, until the live view runs.
PadStates poweredStates(const PadDevice &device)
{
    PadStates states;
    setAll(states, 1);
    if (device.liveViewRunning)
        states[Preview] = 2;
    else
        set(states, {Capture, TimeLapse, Record, Freeze, Annotation, Mask, SpotLight}, 0);
    return states;
}

PadStates keypadCameraStates(const PadDevice &device)
{
    PadStates states;
    // The keypad needs both readiness and power flag 1. In every other present state only Options
    // and an active Power remain, and when absent only Options remains.
    if (device.deviceState == DeviceReady && device.powerFlag == 1)
        return poweredStates(device);
    setAll(states, 0);
    states[Options] = 1;
    if (device.deviceState != DeviceAbsent)
        states[Power] = 2;
    return states;
}

PadStates otherCameraStates(const PadDevice &device)
{
    PadStates states;
    switch (device.deviceState) {
    case DeviceReady:
        if (device.powerFlag == 1)
            return poweredStates(device);
        // Ready but unpowered leaves only Power (active) and Main; Options is disabled here,
        // unlike the other states.
        setAll(states, 0);
        states[Power] = 2;
        break;
    case DeviceNotReady:
        setAll(states, 0);
        states[Options] = 1;
        // Present but not ready: Power is 1 when the power flag is 1 and active otherwise.
        states[Power] = device.powerFlag == 1 ? 1 : 2;
        break;
    default:
        setAll(states, 0);
        states[Options] = 1;
        break;
    }
    return states;
}

} // namespace

PadStates refreshPadStates(const PadDevice &device)
{
    // The streaming check comes first; the keypad has its own rule, and every remaining model,
    // including none, takes the general one.
    if (isStreamingModel(device.model))
        return streamingCameraStates(device);
    if (device.model == PLEXO_MODEL_KEYPAD)
        return keypadCameraStates(device);
    return otherCameraStates(device);
}

bool recordAllowed(int model, bool plover, const QString &resolution)
{
    static const QStringList largeFormats = {
        QStringLiteral("MJPG,1600x1200"), QStringLiteral("MJPG,1280x960"), QStringLiteral("MJPG,1280x800"),
        QStringLiteral("YUY2,1600x1200"), QStringLiteral("YUY2,1280x960"), QStringLiteral("YUY2,1280x800"),
    };
    static const QStringList ploverFormats = {
        QStringLiteral("MJPG,1280x720"), QStringLiteral("MJPG,1280x960"), QStringLiteral("MJPG,1024x768"),
        QStringLiteral("MJPG,800x600"), QStringLiteral("MJPG,640x480"),
    };
    static const QStringList wiredWrenRaw = {
        QStringLiteral("YUY2,1024x768"), QStringLiteral("YUY2,800x600"), QStringLiteral("YUY2,640x480"),
    };
    switch (model) {
    case PLEXO_MODEL_REGISTER:
        // Matching is exact string comparison: model 3 refuses the six large formats, so
        // "MJPG,1024x768" is allowed and "YUY2,1280x960" is not.
        return !largeFormats.contains(resolution);
    case PLEXO_MODEL_WREN:
        if (plover)
            return ploverFormats.contains(resolution);
        // The wired Wren also refuses three smaller YUY2 formats, e.g. "YUY2,800x600".
        return !largeFormats.contains(resolution) && !wiredWrenRaw.contains(resolution);
    case PLEXO_MODEL_HERON:
        return resolution != QLatin1String("MJPG,1280x800") && resolution != QLatin1String("YUY2,1280x800");
    default:
        return true;
    }
}
