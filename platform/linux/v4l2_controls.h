// SPDX-License-Identifier: GPL-2.0-or-later
// The standard camera controls as V4L2 controls, each with its automatic switch.
#pragma once

#include "linux/uvc_extension_unit.h"
#include "platform/types.h"

namespace kestrix::platform {

// The V4L2 control for a value, and the switch for its automatic mode (0 when none).
struct V4l2ControlPair {
    uint32_t value;
    uint32_t automatic;
};
// -ENOTTY for a control V4L2 has no counterpart for.
int v4l2ControlsOf(ControlId id, V4l2ControlPair *pair);

int v4l2QueryControl(int fd, ControlId id, ControlRange *range, IoctlFunction ioctlFunction);
int v4l2GetControl(int fd, ControlId id, ControlValue *value, IoctlFunction ioctlFunction);
// Sets the automatic switch first, then (in manual mode) the value.
int v4l2SetControl(int fd, ControlId id, const ControlValue &value, IoctlFunction ioctlFunction);

} // namespace kestrix::platform
