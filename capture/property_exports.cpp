// SPDX-License-Identifier: GPL-2.0-or-later
// Camera property exports: picture adjustments and camera controls with their auto/manual flags.
#include "graph_camera.h"

#include "platform/log.h"
#include "plexo.h"
#include "result.h"

#include <cerrno>

using kestrix::platform::ControlId;
using kestrix::platform::ControlRange;
using kestrix::platform::ControlValue;
using kestrix::platform::LogLevel;
using kestrix::platform::logAt;
namespace logcat = kestrix::platform::logcat;

namespace plexo {

namespace {

// Only kFlagsAuto selects automatic mode in setProperty; any other flags value, 0 included, counts
// as manual.
constexpr int kFlagsAuto = 1;
constexpr int kFlagsManual = 2;
constexpr PlexoResult kPropertyUnsupported = PLEXO_E_ELEMENT_NOT_FOUND;

// procAmp picks the interface wording of the lookup and query logs, and the two lines are what a
// failed set logs.
struct Property {
    ControlId id;
    bool procAmp; // picture adjustment; else a camera control
    const char *manualFailLine;
    const char *autoFailLine;
};

// A property without an auto line logs its manual line for every failed set, whatever mode was
// asked.
const Property kBrightness{ControlId::Brightness, true, "VideoProcAmp_Brightness set fail!", nullptr};
const Property kContrast{ControlId::Contrast, true, "VideoProcAmp_Contrast set fail!", nullptr};
const Property kHue{ControlId::Hue, true, "VideoProcAmp_Hue set fail!", nullptr};
const Property kSaturation{ControlId::Saturation, true, "VideoProcAmp_Saturation set fail!", nullptr};
const Property kSharpness{ControlId::Sharpness, true, "VideoProcAmp_Sharpness set fail!", nullptr};
const Property kGamma{ControlId::Gamma, true, "VideoProcAmp_Gamma set fail!", nullptr};
const Property kColorEnable{ControlId::ColorEnable, true, "VideoProcAmp_ColorEnable set fail!", nullptr};
// White balance, exposure and focus carry both lines because their exports can ask for automatic
// mode.
const Property kWhiteBalance{ControlId::WhiteBalance, true, "VideoProcAmp_WhiteBalance Manual set fail!",
                             "VideoProcAmp_WhiteBalance Auto set fail!"};
const Property kBacklight{ControlId::Backlight, true, "VideoProcAmp_BacklightCompensation set fail!",
                          nullptr};
const Property kGain{ControlId::Gain, true, "VideoProcAmp_Gain set fail!", nullptr};
// Exposure and focus have procAmp false, which switches their lookup and query logs to the
// camera-control wording.
const Property kExposure{ControlId::Exposure, false, "CameraControl_Exposure Manual set fail!",
                         "CameraControl_Exposure Auto set fail!"};
const Property kFocus{ControlId::Focus, false, "g_pCameraControl CameraControl_Flags_Manual fail!",
                      "g_pCameraControl CameraControl_Flags_Auto fail!"};

PlexoResult propertyResult(int status)
{
    // -ENOTTY alone maps to kPropertyUnsupported; every other status, 0 included, goes through
    // resultFromErrno.
    return status == -ENOTTY ? kPropertyUnsupported : resultFromErrno(status);
}

// The camera, or null after logging the failed interface lookup.
CameraHandle lookUp(const Property &p)
{
    // The camera is looked up on every call; nothing is kept between exports.
    CameraHandle camera = graphCamera();
    if (!camera)
        logAt(logcat::Properties, LogLevel::Error,
              p.procAmp ? "Query IID_IAMVideoProcAmp interface fail!"
                        : "Query IID_IAMCameraControl interface fail!");
    return camera;
}

PlexoResult setProperty(const Property &p, int value, int flags)
{
    CameraHandle camera = lookUp(p);
    if (!camera)
        return PLEXO_E_FAIL;
    // An equality test, not a bit test: a flags value of 3 would count as manual.
    const bool automatic = flags == kFlagsAuto;
    // The value is sent in automatic mode too.
    const int status = camera->setControl(p.id, ControlValue{value, automatic});
    if (status != 0)
        logAt(logcat::Properties, LogLevel::Error, "%s",
              automatic && p.autoFailLine ? p.autoFailLine : p.manualFailLine);
    return propertyResult(status);
}

PlexoResult queryProperty(const Property &p, int *value, int *minimum, int *maximum,
                          int *defaultValue, int *flags)
{
    // The four outputs are checked before the camera, so a null pointer reports PLEXO_E_POINTER
    // even with no camera; flags alone is optional.
    if (!value || !minimum || !maximum || !defaultValue)
        return PLEXO_E_POINTER;
    CameraHandle camera = lookUp(p);
    if (!camera)
        return PLEXO_E_FAIL;
    ControlRange range;
    // Range is read first, then value; either failure logs and returns with no output written.
    if (int status = camera->queryControl(p.id, &range); status != 0) {
        logAt(logcat::Properties, LogLevel::Error,
              p.procAmp ? "g_pProcAmp->GetRange fail" : "g_pCameraControl->GetRange fail");
        return propertyResult(status);
    }
    ControlValue current;
    if (int status = camera->getControl(p.id, &current); status != 0) {
        logAt(logcat::Properties, LogLevel::Error,
              p.procAmp ? "g_pProcAmp->Get fail" : "g_pCameraControl->Get fail");
        return propertyResult(status);
    }
    *value = current.value;
    *minimum = range.minimum;
    *maximum = range.maximum;
    *defaultValue = range.defaultValue;
    // When asked for, the mode is always one of the two flag values, never 0.
    if (flags)
        *flags = current.automatic ? kFlagsAuto : kFlagsManual;
    return 0;
}

} // namespace

} // namespace plexo

using namespace plexo;

extern "C" {

PLEXO_API PlexoResult SetBrightnessValue(int value)
{
    // The single-argument setters always ask for manual mode.
    return setProperty(kBrightness, value, kFlagsManual);
}

PLEXO_API PlexoResult SetContrastValue(int value)
{
    return setProperty(kContrast, value, kFlagsManual);
}

PLEXO_API PlexoResult SetHueValue(int value)
{
    return setProperty(kHue, value, kFlagsManual);
}

PLEXO_API PlexoResult SetSaturationValue(int value)
{
    return setProperty(kSaturation, value, kFlagsManual);
}

PLEXO_API PlexoResult SetSharpnessValue(int value)
{
    return setProperty(kSharpness, value, kFlagsManual);
}

PLEXO_API PlexoResult SetGammaValue(int value)
{
    return setProperty(kGamma, value, kFlagsManual);
}

PLEXO_API PlexoResult SetColorEnableValue(int value)
{
    return setProperty(kColorEnable, value, kFlagsManual);
}

PLEXO_API PlexoResult SetBacklightValue(int value)
{
    return setProperty(kBacklight, value, kFlagsManual);
}

PLEXO_API PlexoResult SetGainValue(int value)
{
    return setProperty(kGain, value, kFlagsManual);
}

// The second argument runs the other way round here: non-zero means manual.
PLEXO_API PlexoResult SetWhiteBalanceValue(int value, int manual)
{
    // SetWhiteBalanceValue(50, 0) asks for automatic mode and SetWhiteBalanceValue(50, 1) for
    // manual.
    return setProperty(kWhiteBalance, value, manual ? kFlagsManual : kFlagsAuto);
}

PLEXO_API PlexoResult SetExposureValue(int value, int automatic)
{
    // Here non-zero means automatic, as the parameter name says.
    return setProperty(kExposure, value, automatic ? kFlagsAuto : kFlagsManual);
}

PLEXO_API PlexoResult SetFocusValue(int value, int automatic)
{
    return setProperty(kFocus, value, automatic ? kFlagsAuto : kFlagsManual);
}

PLEXO_API PlexoResult QueryBrightnessRange(int *value, int *minimum, int *maximum,
                                           int *defaultValue)
{
    // No flags pointer is passed, so these exports report no auto/manual mode.
    return queryProperty(kBrightness, value, minimum, maximum, defaultValue, nullptr);
}

PLEXO_API PlexoResult QueryContrastRange(int *value, int *minimum, int *maximum,
                                         int *defaultValue)
{
    return queryProperty(kContrast, value, minimum, maximum, defaultValue, nullptr);
}

PLEXO_API PlexoResult QueryHueRange(int *value, int *minimum, int *maximum,
                                    int *defaultValue)
{
    return queryProperty(kHue, value, minimum, maximum, defaultValue, nullptr);
}

PLEXO_API PlexoResult QuerySaturationRange(int *value, int *minimum, int *maximum,
                                           int *defaultValue)
{
    return queryProperty(kSaturation, value, minimum, maximum, defaultValue, nullptr);
}

PLEXO_API PlexoResult QuerySharpnessRange(int *value, int *minimum, int *maximum,
                                          int *defaultValue)
{
    return queryProperty(kSharpness, value, minimum, maximum, defaultValue, nullptr);
}

PLEXO_API PlexoResult QueryGammaRange(int *value, int *minimum, int *maximum,
                                      int *defaultValue)
{
    return queryProperty(kGamma, value, minimum, maximum, defaultValue, nullptr);
}

PLEXO_API PlexoResult QueryColorEnableRange(int *value, int *minimum, int *maximum,
                                            int *defaultValue)
{
    return queryProperty(kColorEnable, value, minimum, maximum, defaultValue, nullptr);
}

PLEXO_API PlexoResult QueryBacklightRange(int *value, int *minimum, int *maximum,
                                          int *defaultValue)
{
    return queryProperty(kBacklight, value, minimum, maximum, defaultValue, nullptr);
}

PLEXO_API PlexoResult QueryGainRange(int *value, int *minimum, int *maximum,
                                     int *defaultValue)
{
    return queryProperty(kGain, value, minimum, maximum, defaultValue, nullptr);
}

PLEXO_API PlexoResult QueryWhiteBalanceRange(int *value, int *minimum, int *maximum,
                                             int *defaultValue, int *flags)
{
    // The auto-capable queries require flags and check it before the other pointers; nulls among
    // those are still caught inside queryProperty.
    if (!flags)
        return PLEXO_E_POINTER;
    return queryProperty(kWhiteBalance, value, minimum, maximum, defaultValue, flags);
}

PLEXO_API PlexoResult QueryExposureRange(int *value, int *minimum, int *maximum,
                                         int *defaultValue, int *flags)
{
    if (!flags)
        return PLEXO_E_POINTER;
    return queryProperty(kExposure, value, minimum, maximum, defaultValue, flags);
}

PLEXO_API PlexoResult QueryFocusRange(int *value, int *minimum, int *maximum,
                                      int *defaultValue, int *flags)
{
    if (!flags)
        return PLEXO_E_POINTER;
    return queryProperty(kFocus, value, minimum, maximum, defaultValue, flags);
}

} // extern "C"
