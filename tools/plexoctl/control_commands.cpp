// SPDX-License-Identifier: GPL-2.0-or-later
// plexoctl reg, prop, zoom, fw, msdc and wireless: the camera-control exports from the command line.
#include "commands.h"
#include "jpeg_writer.h"

#include "ACamDll.h"
#include "acam_search.h"
#include "plexo.h"

#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <thread>
#include <vector>

namespace {

// strtol with base 0 also reads a leading zero as octal. Null, empty, trailing characters,
// overflow (errno) and values outside the bounds all fail, and *value is then left untouched.
// "0x1F" gives 31; "12a" fails.
bool parseNumber(const char *text, long minimum, long maximum, long *value)
{
    if (!text || !*text)
        return false;
    char *end = nullptr;
    errno = 0;
    const long v = std::strtol(text, &end, 0); // decimal or 0x-hex
    if (errno || *end || v < minimum || v > maximum)
        return false;
    *value = v;
    return true;
}

// Masks to 32 bits so a negative code prints as eight hex digits, as -1 does as 0xFFFFFFFF. It
// always returns 1, so callers can return it directly.
int fail(const char *what, long code)
{
    std::fprintf(stderr, "plexoctl: %s (0x%08lX)\n", what, static_cast<unsigned long>(code) & 0xFFFFFFFFul);
    return 1;
}

// Runs body with the camera's graph object held; 1 without a camera.
template <typename Body>
int withCamera(Body body)
{
    // The object is released only when it was acquired, and body's status is passed through.
    const PlexoResult hr = GetDirectXObject(0, 0);
    if (hr != PLEXO_S_OK)
        return fail("no camera", hr);
    const int status = body();
    ReleaseDirectXObject();
    return status;
}

// "--snapshot FILE" after the command's own arguments, or null.
const char *snapshotOption(int argc, char **argv, int first, bool *bad)
{
    *bad = false;
    // Only nothing, or exactly "--snapshot FILE", may follow; anything else sets bad. For "write
    // heron 0x10 5 --snapshot x.jpg", argc is 6 and first is 4, so argv[5] is returned.
    if (argc == first)
        return nullptr;
    if (argc == first + 2 && !std::strcmp(argv[first], "--snapshot"))
        return argv[first + 1];
    *bad = true;
    return nullptr;
}

int regUsage()
{
    std::fprintf(stderr, "usage: plexoctl reg read <dialect> <address>\n"
                         "       plexoctl reg write <dialect> <address> <value> [--snapshot FILE]\n"
                         "dialects: generic heron egret plover sensor; numbers decimal or 0x-hex\n");
    return 2;
}

// Uses the ALC interface instead of the graph object, and uninitialises it on every path. The
// uninitialise comes before the result check, so a failed call is still released.
int sensorRegister(bool write, long address, long value)
{
    ALC_Initialize();
    int next = 0;
    if (!acamSelectKeypadCamera(&next)) {
        ALC_UnInitialize();
        std::fprintf(stderr, "plexoctl: no key-pad camera\n");
        return 1;
    }
    unsigned short v = 0;
    // The cast cannot truncate because regCommand limits value to 0..0xFFFF.
    const unsigned char ok = write ? ALC_WriteSensorRegister(int(address), (unsigned short)value, 1)
                                   : ALC_ReadSensorRegister(int(address), &v, 1);
    ALC_UnInitialize();
    if (!ok) {
        std::fprintf(stderr, "plexoctl: the sensor register call failed\n");
        return 1;
    }
    if (!write)
        std::printf("value=%u\n", v);
    return 0;
}

// "plover" falls to the last branch; "sensor" never reaches this function.
int graphRegister(const std::string &dialect, bool write, long address, long value)
{
    return withCamera([&]() -> int {
        PlexoResult hr = 0;
        long read = 0;
        if (dialect == "generic") {
            unsigned char v = 0;
            hr = write ? WriteToASIC(int(address), int(value)) : ReadFromASIC(int(address), &v);
            read = v;
        } else if (dialect == "heron") {
            char v = 0;
            hr = write ? WriteToASIC_Heron(int(address), int(value)) : ReadFromASIC_Heron(int(address), &v);
            // Casting through unsigned prints a raw byte 0xFF as 255 rather than -1; egret does
            // the same for 16 bits.
            read = (unsigned char)v;
        } else if (dialect == "egret") {
            short v = 0;
            hr = write ? WriteToASIC_Egret(int(address), int(value)) : ReadFromASIC_Egret(int(address), &v);
            read = (unsigned short)v;
        } else {
            char v = 0;
            hr = write ? WriteToASIC_Plover_Heron(int(address), int(value))
                       : ReadFromASIC_Plover_Heron(int(address), &v);
            read = (unsigned char)v;
        }
        if (hr != PLEXO_S_OK)
            return fail("the register request failed", hr);
        if (!write)
            std::printf("value=%ld\n", read);
        return 0;
    });
}

// query reports value, minimum, maximum and default. A null query marks a property that has an
// auto/manual flag and goes through queryWithFlags and setAutomatic.
struct PropertyEntry {
    const char *name;
    PlexoResult (*set)(int);
    PlexoResult (*query)(int *, int *, int *, int *);
};

// The mode argument is reversed for white balance: 1 is manual here while exposure and focus use
// 0, which matches the opposite values in setAutomatic.
PlexoResult setWhiteBalanceManual(int v) { return SetWhiteBalanceValue(v, 1); }
PlexoResult setExposureManual(int v) { return SetExposureValue(v, 0); }
PlexoResult setFocusManual(int v) { return SetFocusValue(v, 0); }

const PropertyEntry kProperties[] = {
    {"brightness", SetBrightnessValue, QueryBrightnessRange},
    {"contrast", SetContrastValue, QueryContrastRange},
    {"hue", SetHueValue, QueryHueRange},
    {"saturation", SetSaturationValue, QuerySaturationRange},
    {"sharpness", SetSharpnessValue, QuerySharpnessRange},
    {"gamma", SetGammaValue, QueryGammaRange},
    {"colorenable", SetColorEnableValue, QueryColorEnableRange},
    {"whitebalance", setWhiteBalanceManual, nullptr},
    {"backlight", SetBacklightValue, QueryBacklightRange},
    {"gain", SetGainValue, QueryGainRange},
    {"exposure", setExposureManual, nullptr},
    {"focus", setFocusManual, nullptr},
};

// Called only for entries whose query is null, so any name other than whitebalance or exposure
// means focus.
PlexoResult queryWithFlags(const std::string &name, int *v, int *lo, int *hi, int *def, int *flags)
{
    if (name == "whitebalance")
        return QueryWhiteBalanceRange(v, lo, hi, def, flags);
    if (name == "exposure")
        return QueryExposureRange(v, lo, hi, def, flags);
    return QueryFocusRange(v, lo, hi, def, flags);
}

PlexoResult setAutomatic(const std::string &name, int value)
{
    if (name == "whitebalance")
        return SetWhiteBalanceValue(value, 0); // 0 = automatic here
    if (name == "exposure")
        return SetExposureValue(value, 1);
    return SetFocusValue(value, 1);
}

int propUsage()
{
    std::fprintf(stderr, "usage: plexoctl prop get <name>\n"
                         "       plexoctl prop set <name> <value> [auto|manual]\n"
                         "names: brightness contrast hue saturation sharpness gamma colorenable\n"
                         "       whitebalance backlight gain exposure focus\n");
    return 2;
}

} // namespace

// Expects read|write, a dialect, an address and, for write, a value, with an optional snapshot.
// Address and value are limited to 0..0xFFFF, and read takes exactly three arguments.
int regCommand(int argc, char **argv)
{
    if (argc < 3)
        return regUsage();
    const bool write = !std::strcmp(argv[0], "write");
    if (!write && std::strcmp(argv[0], "read"))
        return regUsage();
    const std::string dialect = argv[1];
    if (dialect != "generic" && dialect != "heron" && dialect != "egret" && dialect != "plover"
        && dialect != "sensor")
        return regUsage();
    long address = 0, value = 0;
    if (!parseNumber(argv[2], 0, 0xFFFF, &address))
        return regUsage();
    if (write && (argc < 4 || !parseNumber(argv[3], 0, 0xFFFF, &value)))
        return regUsage();
    if (!write && argc != 3)
        return regUsage();
    bool bad = false;
    // Only a write can take a snapshot; its option starts at index 4, after the value.
    const char *snapshot = write ? snapshotOption(argc, argv, 4, &bad) : nullptr;
    if (bad)
        return regUsage();
    const int status = dialect == "sensor" ? sensorRegister(write, address, value)
                                           : graphRegister(dialect, write, address, value);
    // The snapshot runs only after a successful write, and its exit code becomes the command's.
    if (status != 0 || !snapshot)
        return status;
    // A null-terminated argv with argc 1, holding just the file.
    char *snapshotArgs[] = {const_cast<char *>(snapshot), nullptr};
    return snapshotCommand(1, snapshotArgs);
}

int propCommand(int argc, char **argv)
{
    if (argc < 2)
        return propUsage();
    const PropertyEntry *entry = nullptr;
    // There is no break, but the names are distinct, so at most one entry matches.
    for (const PropertyEntry &p : kProperties)
        if (!std::strcmp(argv[1], p.name))
            entry = &p;
    if (!entry)
        return propUsage();
    const std::string name = entry->name;
    const bool flagged = !entry->query;
    // A "get" with extra arguments falls through to the set check, which rejects it because
    // argv[0] is not "set".
    if (!std::strcmp(argv[0], "get") && argc == 2) {
        return withCamera([&]() -> int {
            int v = 0, lo = 0, hi = 0, def = 0, flags = 0;
            const PlexoResult hr = flagged ? queryWithFlags(name, &v, &lo, &hi, &def, &flags)
                                           : entry->query(&v, &lo, &hi, &def);
            if (hr != PLEXO_S_OK)
                return fail("the camera has no such property", hr);
            // flags stays 0 for properties without an automatic mode.
            std::printf("value=%d min=%d max=%d default=%d flags=%d\n", v, lo, hi, def, flags);
            return 0;
        });
    }
    long value = 0;
    // The accepted range is symmetric, so the lowest int is refused.
    if (std::strcmp(argv[0], "set") || argc < 3 || argc > 4
        || !parseNumber(argv[2], -2147483647L, 2147483647L, &value))
        return propUsage();
    // "manual" acts the same as leaving the fourth argument out.
    const bool automatic = argc == 4 && !std::strcmp(argv[3], "auto");
    if (argc == 4 && !automatic && std::strcmp(argv[3], "manual"))
        return propUsage();
    // Refused with exit 2 before the camera is touched.
    if (automatic && !flagged) {
        std::fprintf(stderr, "plexoctl: %s has no automatic mode\n", name.c_str());
        return 2;
    }
    return withCamera([&]() -> int {
        const PlexoResult hr = automatic ? setAutomatic(name, int(value)) : entry->set(int(value));
        return hr == PLEXO_S_OK ? 0 : fail("the camera refused the value", hr);
    });
}

int zoomCommand(int argc, char **argv)
{
    long level = 0;
    bool bad = false;
    const char *snapshot = argc >= 1 ? snapshotOption(argc, argv, 1, &bad) : nullptr;
    if (argc < 1 || bad || !parseNumber(argv[0], 0, 255, &level)) {
        std::fprintf(stderr, "usage: plexoctl zoom <level> [--snapshot FILE]\n");
        return 2;
    }
    PlexoResult hr = GetDirectXObject(0, 0);
    if (hr != PLEXO_S_OK)
        return fail("no camera", hr);
    // Each step runs only if the one before succeeded. The stop, uninitialise and release at the
    // end run after any failure past acquisition.
    hr = InitializePreviewVideo_SetStreamFormat_Simple(0, 100, 0, 0);
    if (hr == PLEXO_S_OK)
        hr = StartPreviewVideo();
    if (hr == PLEXO_S_OK)
        hr = DigitalZoom(int(level));
    int status = hr == PLEXO_S_OK ? 0 : fail("the zoom failed", hr);
    if (status == 0 && snapshot) {
        int width = 0, height = 0, code = 0;
        GetNativeVideoSize(&width, &height, &code);
        // Four bytes per pixel at the reported native size.
        std::vector<unsigned char> frame(size_t(width) * size_t(height) * 4);
        int got = 0;
        // Skip frames that left the zoom stage before the area changed.
        for (int tries = 0, seen = 0; tries < 500 && seen < 3; ++tries) {
            CaptureStillImageToFile2(frame.data(), &got);
            seen += got;
            if (seen < 3)
                std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        // got reflects only the last poll, so the picture is written only when the final poll
        // delivered a frame.
        status = got && writeBottomUpJpeg(snapshot, frame.data(), width, height) ? 0 : 1;
        if (status)
            std::fprintf(stderr, "plexoctl: no picture for %s\n", snapshot);
        else
            std::printf("%s %dx%d\n", snapshot, width, height);
    }
    StopPreviewVideo();
    UninitializePreviewVideo();
    ReleaseDirectXObject();
    return status;
}

// Acquires no camera and always exits 0, whatever GetFWVersion returns. The zeroed buffer keeps
// the text terminated if fewer bytes are written.
int fwCommand(int, char **)
{
    char text[36] = {};
    GetFWVersion(text);
    std::printf("fw=%s\n", text);
    return 0;
}

int msdcCommand(int argc, char **argv)
{
    // The index follows this order, which matches switch cases 0 to 4; any argc other than 1
    // leaves action at -1.
    const char *actions[] = {"inquiry", "camera", "power-on", "power-off", "query-power"};
    int action = -1;
    for (int i = 0; argc == 1 && i < 5; ++i)
        if (!std::strcmp(argv[0], actions[i]))
            action = i;
    if (action < 0) {
        std::fprintf(stderr, "usage: plexoctl msdc inquiry|camera|power-on|power-off|query-power\n");
        return 2;
    }
    // Every action needs the disk path, so it is looked up first.
    char path[PLEXO_DRIVE_PATH_SIZE] = {};
    if (MSDC_GetDriveName(path) != 0) {
        std::fprintf(stderr, "plexoctl: no camera disk\n");
        return 1;
    }
    int result = 0;
    switch (action) {
    case 0: {
        unsigned char data[36] = {};
        result = MSDC_GetInquireData(path, data);
        // The fields follow the standard SCSI INQUIRY layout: vendor at bytes 8–15, product at
        // 16–31, revision at 32–35.
        if (result == 0)
            std::printf("disk=%s vendor=%.8s product=%.16s revision=%.4s\n", path, data + 8,
                        data + 16, data + 32);
        break;
    }
    case 1: result = MSDC_SwitchToCamera(path); break;
    case 2: result = MSDC_PowerOn(path); break;
    case 3: result = MSDC_PowerOff(path); break;
    case 4: {
        int state = 0;
        result = MSDC_QueryPower(path, &state);
        if (result == 0)
            std::printf("power=%d\n", state);
        break;
    }
    }
    // Result 1 means the disk could not be opened; any other nonzero value means the command
    // failed. Both exit 1.
    if (result != 0)
        std::fprintf(stderr, "plexoctl: %s on %s: %s\n", argv[0], path,
                     result == 1 ? "the disk cannot be opened" : "the command failed");
    return result == 0 ? 0 : 1;
}

int wirelessCommand(int, char **)
{
    int present = 0, product6003 = 0;
    const PlexoResult hr = WirelessDeviceList(&present, &product6003);
    // Both counts are printed even when the call fails; failure shows only in the exit code.
    std::printf("present=%d product6003=%d\n", present, product6003);
    return hr == PLEXO_S_OK ? 0 : 1;
}
