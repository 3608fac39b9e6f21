// SPDX-License-Identifier: GPL-2.0-or-later
// The mains-frequency commands of the streaming cameras (models 3, 4 and 6).
#include "mainwindow/powerfrequency.h"

#include "mainwindow/padcamera.h"

void sendPowerFrequency(PadCamera &camera, int model, bool plover, bool sixtyHertz)
{
    if (model == 3 || (model == 4 && !plover))
        camera.writeRegister(RegisterDialect::Generic, 0x900, sixtyHertz ? 4 : 12);
    else if (model == 4)
        camera.writeRegister(RegisterDialect::Plover, 13, sixtyHertz ? 2 : 1);
    else if (model == 6)
        camera.writeRegister(RegisterDialect::Heron, 13, sixtyHertz ? 2 : 1);
}

bool cameraAtFiftyHertz(PadCamera &camera, int model, bool plover)
{
    int value = 0;
    if (model == 3 || (model == 4 && !plover)) {
        camera.readRegister(RegisterDialect::Generic, 0x902, &value);
        return (value & 0x20) != 0;
    }
    if (model == 4 || model == 6) {
        camera.readRegister(model == 4 ? RegisterDialect::Plover : RegisterDialect::Heron, 13, &value);
        return value == 1;
    }
    return false;
}
