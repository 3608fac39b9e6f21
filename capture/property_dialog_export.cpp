// SPDX-License-Identifier: GPL-2.0-or-later
// ShowCameraPropertyDialog: picks the camera and hands its controls to the dialog plug-in.
#include "dialog_plugin.h"
#include "dialogs/dialogs_plugin.h"
#include "result.h"
#include "state.h"

#include "platform/platform.h"
#include "plexo.h"

#include <strings.h>

#include <string>
#include <vector>

using namespace kestrix::platform;

namespace plexo {

namespace {

// The selected camera's name, or when none is selected the first whose name
// begins with one of the makers' names.
const SourceInfo *pickCamera(const std::vector<SourceInfo> &sources)
{
    // The target is copied once; names shorter than six characters are skipped whichever mode
    // applies.
    const std::string target = dev_target_name;
    // Returning &source hands out an element of sources, so the result lives only as long as the
    // caller's vector.
    for (const SourceInfo &source : sources) {
        const std::string &name = source.friendlyName;
        if (name.size() < 6)
            continue;
        // strncasecmp compares only the first six characters and ignores case, so any name
        // starting with either prefix in any case matches.
        if (!target.empty() ? name == target
                            : strncasecmp(name.c_str(), "Ostrel", 6) == 0
                                  || strncasecmp(name.c_str(), "Vevuzi", 6) == 0)
            return &source;
    }
    return nullptr;
}

struct ControlName {
    ControlId id;
    const char *label;
    const char *objectName;
};

// The order here is the order in which the controls are handed to the dialog.
const ControlName kControls[] = {
    {ControlId::Brightness, "Brightness", "Brightness"},
    {ControlId::Contrast, "Contrast", "Contrast"},
    {ControlId::Hue, "Hue", "Hue"},
    {ControlId::Saturation, "Saturation", "Saturation"},
    {ControlId::Sharpness, "Sharpness", "Sharpness"},
    {ControlId::Gamma, "Gamma", "Gamma"},
    {ControlId::ColorEnable, "Color Enable", "ColorEnable"},
    {ControlId::WhiteBalance, "White Balance", "WhiteBalance"},
    {ControlId::Backlight, "Backlight Comp", "Backlight"},
    {ControlId::Gain, "Gain", "Gain"},
    {ControlId::Exposure, "Exposure", "Exposure"},
    {ControlId::Focus, "Focus", "Focus"},
    {ControlId::PowerLineFrequency, "PowerLine Frequency", "PowerLineFrequency"},
};

// The controls the camera answers for, with their ranges and current values.
std::vector<PlexoDialogControl> describeControls(Camera *camera)
{
    std::vector<PlexoDialogControl> controls;
    for (const ControlName &name : kControls) {
        ControlRange range;
        ControlValue current;
        // A control goes in only when both its range and its value can be read; the label and
        // object name point to these static strings, so they outlive the vector.
        if (camera->queryControl(name.id, &range) == 0 && camera->getControl(name.id, &current) == 0)
            controls.push_back({int(name.id), name.label, name.objectName, range.minimum,
                                range.maximum, range.step, current.value, range.hasAuto,
                                current.automatic});
    }
    return controls;
}

void setControl(void *camera, int id, int value, int automatic)
{
    // The opaque pointer is the camera passed to run next to this function; any non-zero automatic
    // becomes true.
    static_cast<Camera *>(camera)->setControl(ControlId(id), ControlValue{value, automatic != 0});
}

} // namespace

} // namespace plexo

using namespace plexo;

extern "C" {

PLEXO_API PlexoResult ShowCameraPropertyDialog(PlexoWindowId owner)
{
    DeviceBus *bus = kestrix::platform::bus();
    std::vector<SourceInfo> sources;
    // Having no device bus at all is a failure, unlike finding no camera below.
    if (!bus)
        return PLEXO_E_FAIL;
    if (int status = bus->listSources(SourceCategory::Video, &sources); status < 0)
        return resultFromErrno(status);
    const SourceInfo *picked = pickCamera(sources);
    // No selected or recognised camera is not an error: the result is 0 and no dialog is shown.
    if (!picked)
        return 0;
    auto run = reinterpret_cast<decltype(&plexoPropertyDialogRun)>(
        dialogEntry("ShowCameraPropertyDialog", PLEXO_PROPERTY_DIALOG_ENTRY));
    if (!run)
        return PLEXO_E_FAIL;
    // error stays 0 when openCamera gives no reason, and -ENODEV is reported in that case.
    int error = 0;
    auto camera = bus->openCamera(*picked, &error);
    if (!camera)
        return resultFromErrno(error ? error : -ENODEV);
    // camera stays held through run because setControl reaches it while the modal dialog is up;
    // the handle is released only when the function returns.
    const std::vector<PlexoDialogControl> controls = describeControls(camera.get());
    const int result = run(picked->friendlyName.c_str(), controls.data(), int(controls.size()),
                           &setControl, camera.get(), owner);
    // Any non-zero answer from the plug-in is reported as one generic failure.
    return result == 0 ? 0 : PLEXO_E_FAIL;
}

} // extern "C"
