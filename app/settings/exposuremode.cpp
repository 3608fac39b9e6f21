// SPDX-License-Identifier: GPL-2.0-or-later
// Switching the camera's exposure between automatic and manual.
#include "settings/exposuremode.h"

#include "plexo.h"

int setAutomaticExposure(bool automatic)
{
    if (automatic)
        return SetExposureValue(0, 1);
    int value = 0, minimum = 0, maximum = 0, defaultValue = 0, flags = 0;
    if (QueryExposureRange(&value, &minimum, &maximum, &defaultValue, &flags) != 0)
        value = 0;
    return SetExposureValue(value, 0);
}
