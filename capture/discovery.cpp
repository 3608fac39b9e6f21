// SPDX-License-Identifier: GPL-2.0-or-later
// Device discovery exports: camera presence, device type and model code.
#include "plexo.h"

#include "device_models.h"
#include "hardware_ids.h"
#include "platform/log.h"
#include "platform/platform.h"
#include "result.h"
#include "selection.h"
#include "state.h"

#include <unistd.h>

using kestrix::platform::LogLevel;
using kestrix::platform::logAt;
namespace logcat = kestrix::platform::logcat;

extern "C" {

// An error from the search is returned unchanged; success without a camera becomes PLEXO_E_FAIL.
// *found is 1 only on success.
PLEXO_API PlexoResult DetectCaptureDeviceEx(char *found)
{
    if (!found)
        return PLEXO_E_POINTER;
    PlexoResult result = PLEXO_S_OK;
    auto camera = plexo::findCaptureDevice(kestrix::platform::bus(), &result);
    if (result != PLEXO_S_OK) {
        logAt(logcat::Discovery, LogLevel::Error, "DetectCaptureDevice fail !!");
        *found = 0;
        return result;
    }
    if (!camera) {
        logAt(logcat::Discovery, LogLevel::Error, "DetectCaptureDevice ,pSrcFilter == NULL !!");
        *found = 0;
        return PLEXO_E_FAIL;
    }
    *found = 1;
    return PLEXO_S_OK;
}

PLEXO_API PlexoResult DetectCaptureDeviceEx_USB(char *found)
{
    if (!found)
        return PLEXO_E_POINTER;
    std::vector<kestrix::platform::SourceInfo> sources;
    auto *bus = kestrix::platform::bus();
    // Without a bus the status is -ENODEV, which resultFromErrno turns into the returned result.
    const int status = bus ? bus->listSources(kestrix::platform::SourceCategory::Video, &sources)
                           : -ENODEV;
    // Any video source counts here; unlike DetectCaptureDeviceEx, no particular camera is looked
    // for.
    if (status < 0 || sources.empty()) {
        logAt(logcat::Discovery, LogLevel::Error, "DetectCaptureDevice fail !!");
        *found = 0;
        return status < 0 ? plexo::resultFromErrno(status) : PLEXO_E_FAIL;
    }
    *found = 1;
    return PLEXO_S_OK;
}

PLEXO_API int EnumOstrelDeviceType(char *type)
{
    if (!type)
        return 1;
    int value = 0;
    const int status =
        plexo::scanHardwareIds(kestrix::platform::bus(), plexo::IdScan::DeviceType, &value);
    // Status 1, the same value as the null-pointer return, leaves *type untouched; every other
    // status writes the scanned value, truncated to char.
    if (status != 1)
        *type = static_cast<char>(value);
    return status;
}

PLEXO_API int EnumOstrelDeviceModel(char *model)
{
    if (!model)
        return 1;
    int value = 0;
    const int status =
        plexo::scanHardwareIds(kestrix::platform::bus(), plexo::IdScan::Model, &value);
    if (status != 1)
        *model = static_cast<char>(value);
    return status;
}

PLEXO_API int Query_DeviceModel(int *model)
{
    if (!model)
        return 0;
    // The status is ignored: when the scan fails, type stays 0 and the model comes from the
    // selected path and name.
    char type = 0;
    EnumOstrelDeviceType(&type);
    // The hardware-id table decides only when no device path has been selected and a nonzero
    // device type was found.
    if (plexo::dev_target_path[0] == '\0' && type != 0) {
        char fromIds = 0;
        EnumOstrelDeviceModel(&fromIds);
        *model = fromIds;
        return 1;
    }
    *model = plexo::modelFromTarget(plexo::dev_target_path, plexo::dev_target_name);
    return 1;
}

PLEXO_API int IsVistaOS(void)
{
    return 0;
}

PLEXO_API int IsAdministrator(void)
{
    // The effective user id is checked, so a set-uid root program also counts as administrator.
    return geteuid() == 0 ? 1 : 0;
}

} // extern "C"
