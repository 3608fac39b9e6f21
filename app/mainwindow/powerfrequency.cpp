// SPDX-License-Identifier: GPL-2.0-or-later
// The mains-frequency commands of the streaming cameras (models 3, 4 and 6).
#include "mainwindow/powerfrequency.h"

#include "mainwindow/padcamera.h"

#include <plexo.h>

void sendPowerFrequency(PadCamera &camera, int model, bool plover, bool sixtyHertz)
{
    // REGISTER, and WREN without plover, use generic register 0x900: 4 for 60 Hz, 12 for 50 Hz.
    // Plover WREN and HERON write register 13 in their own dialect: 2 for 60 Hz, 1 for 50 Hz.
    if (model == PLEXO_MODEL_REGISTER || (model == PLEXO_MODEL_WREN && !plover))
        camera.writeRegister(RegisterDialect::Generic, 0x900, sixtyHertz ? 4 : 12);
    else if (model == PLEXO_MODEL_WREN)
        camera.writeRegister(RegisterDialect::Plover, 13, sixtyHertz ? 2 : 1);
    else if (model == PLEXO_MODEL_HERON)
        camera.writeRegister(RegisterDialect::Heron, 13, sixtyHertz ? 2 : 1);
}

bool cameraAtFiftyHertz(PadCamera &camera, int model, bool plover)
{
    int value = 0;
    // The generic models read register 0x902, not 0x900, and bit 0x20 set means 50 Hz. An
    // unwritten read leaves value at 0, which answers false.
    if (model == PLEXO_MODEL_REGISTER || (model == PLEXO_MODEL_WREN && !plover)) {
        camera.readRegister(RegisterDialect::Generic, 0x902, &value);
        return (value & 0x20) != 0;
    }
    if (model == PLEXO_MODEL_WREN || model == PLEXO_MODEL_HERON) {
        camera.readRegister(model == PLEXO_MODEL_WREN ? RegisterDialect::Plover : RegisterDialect::Heron, 13, &value);
        // 1 is the value sendPowerFrequency writes for 50 Hz.
        return value == 1;
    }
    return false;
}
