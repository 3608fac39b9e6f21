// SPDX-License-Identifier: GPL-2.0-or-later
// The mains-frequency commands of the streaming cameras (models 3, 4 and 6).
#pragma once

class PadCamera;

// Sends the 60 Hz or 50 Hz command; other models get nothing.
void sendPowerFrequency(PadCamera &camera, int model, bool plover, bool sixtyHertz);

// Whether the camera currently runs at 50 Hz; false for models without the setting.
bool cameraAtFiftyHertz(PadCamera &camera, int model, bool plover);
