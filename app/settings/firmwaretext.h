// SPDX-License-Identifier: GPL-2.0-or-later
// The firmware text of a UVC model as the settings panel shows it.
#pragma once

#include <QString>

// Model 3: the six text registers when the camera answers its signature, else the
// firmware part of its USB product string. Model 6: the Heron text registers.
// Other models: empty.
QString firmwareText(int model);
