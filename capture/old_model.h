// SPDX-License-Identifier: GPL-2.0-or-later
// The wait after the old model's power change; its name file and requests are the
// platform's (platform/old_model_device.h).
#pragma once

namespace plexo {

// How long OldModel_SetPower waits for the camera to change state (8 s); tests shorten it.
void setOldModelSettleMilliseconds(int milliseconds);

} // namespace plexo
