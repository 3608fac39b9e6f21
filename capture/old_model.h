// SPDX-License-Identifier: GPL-2.0-or-later
// The old model's device-name file and the wait after a power change.
#pragma once

#include <string>

namespace plexo {

// "$XDG_CONFIG_HOME/plexo/OSTRELPORTNAME.dat" (or ~/.config/plexo/...).
std::string oldModelNameFile();

// The device file named by the first line (at most 249 characters). Empty when
// the file is missing, unreadable, or could be written by anyone but its owner
// (the user or root): a name planted by someone else is never opened.
std::string readOldModelDeviceName(const std::string &file);

// How long OldModel_SetPower waits for the camera to change state (8 s); tests shorten it.
void setOldModelSettleMilliseconds(int milliseconds);

} // namespace plexo
