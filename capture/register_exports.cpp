// SPDX-License-Identifier: GPL-2.0-or-later
// Register access exports: the four dialects, Plover focus mode and the sensor bridge.
#include "extension_unit_map.h"
#include "graph_camera.h"
#include "register_protocol.h"

#include "platform/log.h"
#include "plexo.h"

#include <cerrno>
#include <cstring>
#include <mutex>

using kestrix::platform::LogLevel;
using kestrix::platform::logAt;
namespace logcat = kestrix::platform::logcat;
using kestrix::platform::XuQuery;
using kestrix::platform::XuRequest;

namespace plexo {

namespace {

// Register calls come from the user interface and the key-pad poll at once; a
// read is two requests, so every conversation with the camera's registers
// takes this lock from its first request to its last.
std::mutex g_registerMutex;

constexpr PlexoResult kSetNotFound = PLEXO_E_NOT_FOUND;
constexpr PlexoResult kDeviceNotConnected = PLEXO_E_DEVICE_NOT_CONNECTED;

// Maps an extension-unit errno to a result: 0 is success, four errors get their own codes, and
// anything else, positive values included, is a general failure.
PlexoResult resultFromXu(int status)
{
    switch (status) {
    case 0: return PLEXO_S_OK;
    case -ENOENT: return kSetNotFound; // the camera has no unit with this property set
    case -ENODEV: return kDeviceNotConnected;
    case -EINVAL: return PLEXO_E_INVALIDARG;
    case -ENOMEM: return PLEXO_E_OUTOFMEMORY;
    default: return PLEXO_E_FAIL;
    }
}

// Turns each register-protocol request into one extension-unit control transfer. It holds a
// reference, so it must not outlive the CameraHandle it was built from; each export keeps it on
// the stack beside that handle.
class CameraChannel : public PropertyChannel
{
public:
    explicit CameraChannel(kestrix::platform::Camera &camera)
        : camera_(camera)
    {
    }

    int32_t transfer(const PropertyRequest &request, uint8_t *data, uint32_t size) override
    {
        ExtensionUnitAddress address;
        // A set and id with no known unit address is rejected before the camera is touched, with a
        // result code returned directly.
        if (!extensionUnitAddress(request.set, request.id, &address))
            return PLEXO_E_INVALIDARG;
        XuRequest xu;
        std::memcpy(xu.guid, address.unit.data(), sizeof xu.guid);
        xu.selector = address.selector;
        // Set requests write the buffer with SET_CUR; all others read into it with GET_CUR.
        xu.query = request.isSet() ? XuQuery::SetCur : XuQuery::GetCur;
        xu.data = data;
        xu.size = uint16_t(size);
        return resultFromXu(camera_.extensionUnit(xu));
    }

private:
    kestrix::platform::Camera &camera_;
};

PlexoResult writeExport(Dialect dialect, int address, int value, const char *failLine)
{
    // No camera is not an error for writes: 0 comes back and nothing is logged.
    CameraHandle camera = graphCamera();
    if (!camera)
        return 0;
    CameraChannel channel(*camera);
    // The lock is held across the whole writeRegister conversation, not just each transfer.
    std::lock_guard lock(g_registerMutex);
    const PlexoResult hr = writeRegister(channel, dialect, address, value);
    if (hr && failLine) {
        logAt(logcat::Registers, LogLevel::Error, "%s", failLine);
        // Only the Heron and Egret dialects also log the result code, as eight hex digits.
        if (dialect == Dialect::Heron || dialect == Dialect::Egret)
            logAt(logcat::Registers, LogLevel::Error, "hr= 0x%.8X", unsigned(hr));
    }
    return hr;
}

// *got tells whether *value holds an answer: without a camera the read
// reports success and leaves the caller's value alone.
PlexoResult readExport(Dialect dialect, int address, uint16_t *value, bool *got,
                       const char *failLine)
{
    *got = false;
    CameraHandle camera = graphCamera();
    if (!camera) {
        logAt(logcat::Registers, LogLevel::Error, "g_pSrcFilter == NULL");
        return 0;
    }
    CameraChannel channel(*camera);
    std::lock_guard lock(g_registerMutex);
    // The lock covers both requests of the read, so a concurrent register call cannot land between
    // them.
    const PlexoResult hr = readRegister(channel, dialect, address, value);
    if (hr && failLine)
        logAt(logcat::Registers, LogLevel::Error, "%s", failLine);
    *got = hr == 0;
    return hr;
}

} // namespace

} // namespace plexo

using namespace plexo;

extern "C" {

PLEXO_API PlexoResult WriteToASIC(int address, int value)
{
    return writeExport(Dialect::Generic, address, value, nullptr);
}

PLEXO_API PlexoResult WriteToASIC_Heron(int address, int value)
{
    return writeExport(Dialect::Heron, address, value, "pKsControl->KsProperty fail !!!");
}

PLEXO_API PlexoResult WriteToASIC_Egret(int address, int value)
{
    return writeExport(Dialect::Egret, address, value, "pKsControl->KsProperty fail !!!");
}

PLEXO_API PlexoResult WriteToASIC_Plover_Heron(int address, int value)
{
    return writeExport(Dialect::Plover, address, value, "g_pKsControl1->ksProperty fail !!!");
}

PLEXO_API PlexoResult ReadFromASIC(int address, unsigned char *value)
{
    if (!value)
        return PLEXO_E_POINTER;
    uint16_t v = 0;
    bool got = false;
    // Only the low byte is kept: an answer of 0x1234 stores 0x34.
    const PlexoResult hr = readExport(Dialect::Generic, address, &v, &got, nullptr);
    if (got)
        *value = uint8_t(v);
    return hr;
}

PLEXO_API PlexoResult ReadFromASIC_Heron(int address, char *value)
{
    if (!value)
        return PLEXO_E_POINTER;
    uint16_t v = 0;
    bool got = false;
    const PlexoResult hr = readExport(Dialect::Heron, address, &v, &got, nullptr);
    if (got)
        *value = char(v);
    return hr;
}

PLEXO_API PlexoResult ReadFromASIC_Egret(int address, short *value)
{
    if (!value)
        return PLEXO_E_POINTER;
    uint16_t v = 0;
    bool got = false;
    // The 16-bit answer is kept whole and reinterpreted as signed.
    const PlexoResult hr = readExport(Dialect::Egret, address, &v, &got, nullptr);
    if (got)
        *value = short(v);
    return hr;
}

PLEXO_API PlexoResult ReadFromASIC_Plover_Heron(int address, char *value)
{
    if (!value)
        return PLEXO_E_POINTER;
    uint16_t v = 0;
    bool got = false;
    const PlexoResult hr =
        readExport(Dialect::Plover, address, &v, &got, "g_pksContrl->ksproperty fail !!!!");
    if (got)
        *value = char(v);
    return hr;
}

PLEXO_API PlexoResult SetPloverFocusMode(int mode)
{
    CameraHandle camera = graphCamera();
    if (!camera)
        return 0;
    CameraChannel channel(*camera);
    // The same lock as the register exports, so the focus-mode requests never interleave with a
    // read or write.
    std::lock_guard lock(g_registerMutex);
    const PlexoResult hr = setPloverFocusMode(channel, mode);
    if (hr)
        logAt(logcat::Registers, LogLevel::Error, "g_pKsControl1->ksProperty fail !!!");
    return hr;
}

PLEXO_API int WriteToSensor(int device, int reg, int value, char byteCount)
{
    CameraHandle camera = graphCamera();
    if (!camera)
        return 0;
    CameraChannel channel(*camera);
    std::lock_guard lock(g_registerMutex);
    // Returns writeSensor's own answer; without a camera the result is 0 and nothing is written.
    return writeSensor(channel, device, reg, value, byteCount);
}

PLEXO_API int ReadFromSensor(int device, int reg, short *value, char byteCount)
{
    // 0 covers every failure here: a null value, a byte count of zero or less, no camera, or a
    // failed read; *value is written only on success, which returns 1.
    if (!value || byteCount <= 0)
        return 0;
    CameraHandle camera = graphCamera();
    if (!camera)
        return 0;
    CameraChannel channel(*camera);
    std::lock_guard lock(g_registerMutex);
    int16_t v = 0;
    if (!readSensor(channel, device, reg, &v, byteCount))
        return 0;
    *value = v;
    return 1;
}

} // extern "C"
