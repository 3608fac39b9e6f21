// SPDX-License-Identifier: GPL-2.0-or-later
// CAM exports: the presenter driver's configuration object, held between Get and Release.
#include "platform/platform.h"
#include "plexo.h"

#include <cerrno>
#include <cstring>
#include <memory>
#include <mutex>
#include <strings.h>

using namespace kestrix::platform;

namespace {

// {612BC4B4-572C-4622-AFE2-A07D3FD6F986} as a property set of the camera:
// selector 1 switches to mass storage, selector 2 reads or sets the power state
// (4-byte little-endian values).
const uint8_t kConfigObjectSet[16] = {0xB4, 0xC4, 0x2B, 0x61, 0x2C, 0x57, 0x22, 0x46,
                                      0xAF, 0xE2, 0xA0, 0x7D, 0x3F, 0xD6, 0xF9, 0x86};
enum : uint8_t { kSwitchToStorage = 1, kPower = 2 };
constexpr char kCameraName[] = "Davuro Rudedered";

std::mutex g_mutex;
std::unique_ptr<Camera> g_config; // the one reference held process-wide

int configRequest(Camera &camera, uint8_t selector, XuQuery query, int32_t *value)
{
    uint8_t data[4];
    std::memcpy(data, value, 4);
    XuRequest r;
    std::memcpy(r.guid, kConfigObjectSet, sizeof r.guid);
    r.selector = selector;
    r.query = query;
    r.data = data;
    r.size = sizeof data;
    const int result = camera.extensionUnit(r);
    if (result == 0 && query == XuQuery::GetCur)
        std::memcpy(value, data, 4);
    return result;
}

} // namespace

extern "C" {

PLEXO_API int CAM_GetConfigObject(void)
{
    std::lock_guard lock(g_mutex);
    DeviceBus *bus = kestrix::platform::bus();
    if (!bus)
        return 1;
    std::vector<SourceInfo> sources;
    if (bus->listSources(SourceCategory::Video, &sources) < 0)
        return 2;
    if (sources.empty())
        return 3;
    for (const SourceInfo &source : sources) {
        if (strncasecmp(source.friendlyName.c_str(), kCameraName, sizeof kCameraName - 1) != 0)
            continue;
        int error = 0;
        auto camera = bus->openCamera(source, &error);
        if (!camera)
            return 4;
        int32_t power = 0;
        if (configRequest(*camera, kPower, XuQuery::GetCur, &power) == -ENOENT)
            return 5; // the driver offers no configuration object
        g_config = std::move(camera);
        return 0;
    }
    return 0; // no such camera: the object stays absent
}

PLEXO_API int CAM_ReleaseConfigObject(void)
{
    std::lock_guard lock(g_mutex);
    g_config.reset();
    return 0;
}

PLEXO_API int CAM_SwitchToMSDC(void)
{
    std::lock_guard lock(g_mutex);
    if (!g_config)
        return 1;
    int32_t on = 1;
    return configRequest(*g_config, kSwitchToStorage, XuQuery::SetCur, &on) == 0 ? 0 : 2;
}

PLEXO_API int CAM_SetPower(int power)
{
    std::lock_guard lock(g_mutex);
    if (!g_config)
        return 1;
    int32_t value = power;
    return configRequest(*g_config, kPower, XuQuery::SetCur, &value) == 0 ? 0 : 2;
}

PLEXO_API int CAM_QueryPower(int *power)
{
    std::lock_guard lock(g_mutex);
    if (!g_config || !power)
        return 1;
    int32_t value = 0;
    if (configRequest(*g_config, kPower, XuQuery::GetCur, &value) != 0)
        return 2;
    *power = value;
    return 0;
}

} // extern "C"
