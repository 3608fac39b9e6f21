// SPDX-License-Identifier: GPL-2.0-or-later
// ACamDll: the key-pad camera's sensor registers through its vendor extension unit.
#include "ACamDll.h"
#include "common/usb_ids.h"

#include "platform/platform.h"

#include <cerrno>
#include <cstring>
#include <memory>
#include <mutex>
#include <vector>

using namespace kestrix::platform;

namespace {

// {A7C3E5D1-4B2F-4E8A-9C61-3D5F0B7E2A94}, selector 1: set {op, 0, reg lo, reg hi,
// value lo, value hi, 0, 0} with op 1 = write, 2 = select for reading; a get
// answers {2, 0, reg lo, reg hi, value lo, value hi, 0, 0}.
const uint8_t kSensorRegisterSet[16] = {0xD1, 0xE5, 0xC3, 0xA7, 0x2F, 0x4B, 0x8A, 0x4E,
                                        0x9C, 0x61, 0x3D, 0x5F, 0x0B, 0x7E, 0x2A, 0x94};
constexpr uint8_t kSelector = 1;
constexpr uint8_t kOpWrite = 1;
constexpr uint8_t kOpSelect = 2;

struct Candidate {
    SourceInfo source;
    uint16_t vid = 0;
    uint16_t pid = 0;
};

// All state is guarded by one lock: the key-pad poll and the user interface
// may call at once, and a read's select/get pair must stay together.
std::mutex g_mutex;
std::vector<Candidate> g_candidates;
int g_index = 0;
std::unique_ptr<Camera> g_camera;

Camera *selectedCamera()
{
    if (g_camera)
        return g_camera.get();
    if (g_index < 0 || g_index >= int(g_candidates.size()))
        return nullptr;
    DeviceBus *bus = kestrix::platform::bus();
    if (!bus)
        return nullptr;
    int error = 0;
    g_camera = bus->openCamera(g_candidates[size_t(g_index)].source, &error);
    return g_camera.get();
}

int request(Camera &camera, XuQuery query, uint8_t *data)
{
    XuRequest r;
    std::memcpy(r.guid, kSensorRegisterSet, sizeof r.guid);
    r.selector = kSelector;
    r.query = query;
    r.data = data;
    r.size = 8;
    const int result = camera.extensionUnit(r);
    if (result == -ENODEV)
        g_camera.reset(); // gone: open it afresh next time
    return result;
}

} // namespace

extern "C" {

void ALC_Initialize(void)
{
    std::lock_guard lock(g_mutex);
    g_camera.reset();
    g_candidates.clear();
    g_index = 0;
    DeviceBus *bus = kestrix::platform::bus();
    std::vector<SourceInfo> sources;
    if (!bus || bus->listSources(SourceCategory::Video, &sources) < 0)
        return;
    for (const SourceInfo &source : sources) {
        Candidate c;
        c.source = source;
        if (camlibs::usbIdsOf(source, &c.vid, &c.pid))
            g_candidates.push_back(c);
    }
}

void ALC_UnInitialize(void)
{
    std::lock_guard lock(g_mutex);
    g_camera.reset();
    g_candidates.clear();
    g_index = 0;
}

unsigned char ALC_GetPIDVID(unsigned short *vid, unsigned short *pid)
{
    std::lock_guard lock(g_mutex);
    const bool valid = g_index >= 0 && g_index < int(g_candidates.size());
    if (vid)
        *vid = valid ? g_candidates[size_t(g_index)].vid : 0;
    if (pid)
        *pid = valid ? g_candidates[size_t(g_index)].pid : 0;
    return valid ? 1 : 0;
}

void ALC_SetDeviceIdx(int index)
{
    std::lock_guard lock(g_mutex);
    if (index != g_index)
        g_camera.reset();
    g_index = index;
}

unsigned char ALC_ReadSensorRegister(int reg, unsigned short *value, int count)
{
    if (!value || count != 1 || reg < 0 || reg > 0xFFFF)
        return 0;
    std::lock_guard lock(g_mutex);
    Camera *camera = selectedCamera();
    if (!camera)
        return 0;
    uint8_t data[8] = {kOpSelect, 0, uint8_t(reg), uint8_t(reg >> 8), 0, 0, 0, 0};
    if (request(*camera, XuQuery::SetCur, data) != 0)
        return 0;
    std::memset(data, 0, sizeof data);
    if (request(*camera, XuQuery::GetCur, data) != 0)
        return 0;
    if (data[0] != kOpSelect || (data[2] | (data[3] << 8)) != reg)
        return 0; // an answer for another register
    *value = uint16_t(data[4] | (data[5] << 8));
    return 1;
}

unsigned char ALC_WriteSensorRegister(int reg, unsigned short value, int count)
{
    if (count != 1 || reg < 0 || reg > 0xFFFF)
        return 0;
    std::lock_guard lock(g_mutex);
    Camera *camera = selectedCamera();
    if (!camera)
        return 0;
    uint8_t data[8] = {kOpWrite, 0, uint8_t(reg), uint8_t(reg >> 8), uint8_t(value),
                       uint8_t(value >> 8), 0, 0};
    return request(*camera, XuQuery::SetCur, data) == 0 ? 1 : 0;
}

} // extern "C"
