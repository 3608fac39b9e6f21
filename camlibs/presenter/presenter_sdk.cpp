// SPDX-License-Identifier: GPL-2.0-or-later
// DaroziroV2_SDK: the presenter camera's zoom, brightness and commands through its extension unit.
#include "DaroziroV2_SDK.h"
#include "common/usb_ids.h"

#include "platform/platform.h"

#include <cerrno>
#include <cstring>
#include <memory>
#include <mutex>

using namespace kestrix::platform;

namespace {

// {D4A0F3C2-7B15-4C9E-8E2A-51B6C0D9E7F3}. Selectors: 1 zoom, 2 brightness
// (4-byte little-endian value, get and set), 3 one-shot trigger (code in
// byte 0), 4 factory reset.
const uint8_t kPresenterSet[16] = {0xC2, 0xF3, 0xA0, 0xD4, 0x15, 0x7B, 0x9E, 0x4C,
                                   0x8E, 0x2A, 0x51, 0xB6, 0xC0, 0xD9, 0xE7, 0xF3};
enum : uint8_t { kZoom = 1, kBrightness = 2, kTrigger = 3, kFactoryReset = 4 };

std::mutex g_mutex;

bool isPresenter(const SourceInfo &source)
{
    uint16_t vid = 0, pid = 0;
    return camlibs::usbIdsOf(source, &vid, &pid) && vid == 0x04FC && (pid == 0x0156 || pid == 0x0260);
}

// Each call finds and opens the camera afresh: it may have been unplugged or
// switched to mass storage since the last one.
int transfer(uint8_t selector, XuQuery query, int32_t *value)
{
    std::lock_guard lock(g_mutex);
    DeviceBus *bus = kestrix::platform::bus();
    std::vector<SourceInfo> sources;
    if (!bus || bus->listSources(SourceCategory::Video, &sources) < 0)
        return -ENODEV;
    for (const SourceInfo &source : sources) {
        if (!isPresenter(source))
            continue;
        int error = 0;
        std::unique_ptr<Camera> camera = bus->openCamera(source, &error);
        if (!camera)
            return error ? error : -ENODEV;
        uint8_t data[4];
        std::memcpy(data, value, 4);
        XuRequest r;
        std::memcpy(r.guid, kPresenterSet, sizeof r.guid);
        r.selector = selector;
        r.query = query;
        r.data = data;
        r.size = sizeof data;
        const int result = camera->extensionUnit(r);
        if (result == 0 && query == XuQuery::GetCur)
            std::memcpy(value, data, 4);
        return result;
    }
    return -ENODEV;
}

int get(uint8_t selector, int *value)
{
    if (!value)
        return -EINVAL;
    int32_t v = 0;
    const int result = transfer(selector, XuQuery::GetCur, &v);
    if (result == 0)
        *value = v;
    return result;
}

int set(uint8_t selector, int32_t value)
{
    return transfer(selector, XuQuery::SetCur, &value);
}

} // namespace

extern "C" {

int PresenterV2_SDK_GetZoom(int *value)
{
    return get(kZoom, value);
}

int PresenterV2_SDK_SetZoom(int value)
{
    return set(kZoom, value);
}

int PresenterV2_SDK_GetBrightness(int *value)
{
    return get(kBrightness, value);
}

int PresenterV2_SDK_SetBrightness(int value)
{
    return set(kBrightness, value);
}

int PresenterV2_SDK_SetFactoryReset(void)
{
    return set(kFactoryReset, 1);
}

int PresenterV2_OneTrigger(int code)
{
    if (code < 0 || code > 255)
        return -EINVAL;
    return set(kTrigger, code);
}

} // extern "C"
