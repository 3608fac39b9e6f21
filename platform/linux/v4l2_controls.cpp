// SPDX-License-Identifier: GPL-2.0-or-later
// VIDIOC_QUERYCTRL / G_CTRL / S_CTRL for the standard controls and their auto switches.
#include "linux/v4l2_controls.h"

#include <linux/videodev2.h>

#include <cerrno>
#include <cstring>

namespace kestrix::platform {

namespace {

// What the automatic switch is set to: exposure auto is a menu whose manual
// entry is 1 and whose automatic entry on UVC cameras is aperture priority (3).
int32_t switchValue(uint32_t automaticId, bool automatic)
{
    if (automaticId == V4L2_CID_EXPOSURE_AUTO)
        return automatic ? V4L2_EXPOSURE_APERTURE_PRIORITY : V4L2_EXPOSURE_MANUAL;
    return automatic ? 1 : 0;
}

// For exposure, every menu entry other than manual counts as automatic, so aperture priority and
// full automatic both read back as automatic.
bool switchIsAutomatic(uint32_t automaticId, int32_t value)
{
    if (automaticId == V4L2_CID_EXPOSURE_AUTO)
        return value != V4L2_EXPOSURE_MANUAL;
    return value != 0;
}

// value is written only on success. The result is 0 or the ioctl function's negative result.
int getRaw(int fd, uint32_t id, int32_t *value, IoctlFunction ioctlFunction)
{
    v4l2_control control{};
    control.id = id;
    const int r = ioctlFunction(fd, VIDIOC_G_CTRL, &control);
    if (r < 0)
        return r;
    *value = control.value;
    return 0;
}

int setRaw(int fd, uint32_t id, int32_t value, IoctlFunction ioctlFunction)
{
    v4l2_control control{};
    control.id = id;
    control.value = value;
    const int r = ioctlFunction(fd, VIDIOC_S_CTRL, &control);
    // Any non-negative ioctl result collapses to 0.
    return r < 0 ? r : 0;
}

} // namespace

// The mappings match the camera's table, except that Hue here has V4L2_CID_HUE_AUTO as its switch.
// ColorEnable, and any value outside the listed cases, ends at -ENOTTY.
int v4l2ControlsOf(ControlId id, V4l2ControlPair *pair)
{
    switch (id) {
    case ControlId::Brightness: *pair = {V4L2_CID_BRIGHTNESS, 0}; return 0;
    case ControlId::Contrast: *pair = {V4L2_CID_CONTRAST, 0}; return 0;
    case ControlId::Hue: *pair = {V4L2_CID_HUE, V4L2_CID_HUE_AUTO}; return 0;
    case ControlId::Saturation: *pair = {V4L2_CID_SATURATION, 0}; return 0;
    case ControlId::Sharpness: *pair = {V4L2_CID_SHARPNESS, 0}; return 0;
    case ControlId::Gamma: *pair = {V4L2_CID_GAMMA, 0}; return 0;
    case ControlId::WhiteBalance:
        *pair = {V4L2_CID_WHITE_BALANCE_TEMPERATURE, V4L2_CID_AUTO_WHITE_BALANCE};
        return 0;
    case ControlId::Backlight: *pair = {V4L2_CID_BACKLIGHT_COMPENSATION, 0}; return 0;
    case ControlId::Gain: *pair = {V4L2_CID_GAIN, 0}; return 0;
    case ControlId::Exposure: *pair = {V4L2_CID_EXPOSURE_ABSOLUTE, V4L2_CID_EXPOSURE_AUTO}; return 0;
    case ControlId::Focus: *pair = {V4L2_CID_FOCUS_ABSOLUTE, V4L2_CID_FOCUS_AUTO}; return 0;
    case ControlId::PowerLineFrequency: *pair = {V4L2_CID_POWER_LINE_FREQUENCY, 0}; return 0;
    case ControlId::ColorEnable: break; // UVC's colour switch has no V4L2 control
    }
    return -ENOTTY;
}

// Unlike V4l2Camera::queryControl, a driver EINVAL passes through unchanged. Only an unmapped id
// or a disabled control gives -ENOTTY, and a failed switch query just leaves hasAuto false.
int v4l2QueryControl(int fd, ControlId id, ControlRange *range, IoctlFunction ioctlFunction)
{
    V4l2ControlPair pair;
    if (int r = v4l2ControlsOf(id, &pair); r < 0)
        return r;
    v4l2_queryctrl query{};
    query.id = pair.value;
    if (int r = ioctlFunction(fd, VIDIOC_QUERYCTRL, &query); r < 0)
        return r;
    if (query.flags & V4L2_CTRL_FLAG_DISABLED)
        return -ENOTTY;
    range->minimum = query.minimum;
    range->maximum = query.maximum;
    range->step = query.step;
    range->defaultValue = query.default_value;
    range->hasAuto = false;
    if (pair.automatic) {
        v4l2_queryctrl autoQuery{};
        autoQuery.id = pair.automatic;
        range->hasAuto = ioctlFunction(fd, VIDIOC_QUERYCTRL, &autoQuery) >= 0
                         && !(autoQuery.flags & V4L2_CTRL_FLAG_DISABLED);
    }
    return 0;
}

int v4l2GetControl(int fd, ControlId id, ControlValue *value, IoctlFunction ioctlFunction)
{
    V4l2ControlPair pair;
    if (int r = v4l2ControlsOf(id, &pair); r < 0)
        return r;
    int32_t raw = 0;
    if (int r = getRaw(fd, pair.value, &raw, ioctlFunction); r < 0)
        return r;
    bool automatic = false;
    int32_t switchRaw = 0;
    // A failed switch read leaves automatic false instead of failing the call.
    if (pair.automatic && getRaw(fd, pair.automatic, &switchRaw, ioctlFunction) == 0)
        automatic = switchIsAutomatic(pair.automatic, switchRaw);
    *value = {raw, automatic};
    return 0;
}

// The switch's existence is never queried: a mapped switch is written for both manual and
// automatic requests, and any driver error from that write is returned before the value is
// touched. Automatic exposure uses aperture priority, with no other mode tried.
int v4l2SetControl(int fd, ControlId id, const ControlValue &value, IoctlFunction ioctlFunction)
{
    V4l2ControlPair pair;
    if (int r = v4l2ControlsOf(id, &pair); r < 0)
        return r;
    if (pair.automatic) {
        if (int r = setRaw(fd, pair.automatic, switchValue(pair.automatic, value.automatic),
                           ioctlFunction);
            r < 0)
            return r;
    } else if (value.automatic) {
        // Automatic mode was asked for on a control that has no switch at all.
        return -EINVAL;
    }
    // In automatic mode the driver owns the value (and refuses writes to it).
    if (value.automatic)
        return 0;
    // Reached only for manual values; returns 0 or the negative result of the write.
    return setRaw(fd, pair.value, value.value, ioctlFunction);
}

} // namespace kestrix::platform
