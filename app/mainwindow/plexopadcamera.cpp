// SPDX-License-Identifier: GPL-2.0-or-later
// The control pad's camera seam bound to PlexoDLL, ACamDll and DaroziroV2_SDK.
#include "mainwindow/padcamera.h"

#include "mainwindow/picturecomposer.h"
#include "mainwindow/plexocapture.h"
#include "core/log.h"

#include <ACamDll.h>
#include <DaroziroV2_SDK.h>
#include <acam_search.h>
#include <platform/old_model_device.h>
#include <plexo.h>
#include <plexo_view.h>

#include <cstring>
#include <utility>
#include <vector>

namespace {

// Implements PadCamera by calling the capture, presenter and sensor libraries directly rather than
// through PlexoCapture. The one exception is stillFrame, which uses the shared PlexoCapture
// binding. Its only state is the static search index in sensorSelectKeypad.
class PlexoPadCamera final : public PadCamera
{
public:
    int deviceModel() override
    {
        // Preset to PLEXO_MODEL_NONE so a query that writes nothing reports no model.
        int model = PLEXO_MODEL_NONE;
        ::Query_DeviceModel(&model);
        return model;
    }
    int deviceType() override
    {
        // The library reports a char, widened to int here; it stays 0 if nothing is written.
        char type = 0;
        ::EnumOstrelDeviceType(&type);
        return type;
    }
    void selectCaptureDevice() override
    {
        // found is discarded; the call is made only for its effect of selecting the device.
        char found = 0;
        ::DetectCaptureDeviceEx_USB(&found);
    }
    int takeDeviceObject() override { return ::GetDirectXObject(0, 0); }
    void releaseDeviceObject() override { ::ReleaseDirectXObject(); }
    void uninitializePreview() override { ::UninitializePreviewVideo(); }
    QString resolutionText(int formatIndex) override
    {
        int count = 0;
        char text[64] = {};
        // A nonzero status gives an empty string. The buffer is zeroed so an unwritten one reads
        // as empty, and count is discarded.
        if (::GetResolutionInfo(&count, text, formatIndex) != 0)
            return {};
        return QString::fromLatin1(text);
    }
    QString currentResolutionText() override
    {
        int index = -1;
        // index starts at -1, so a failed call or a negative index both give an empty string.
        if (::GetCurrentResolutionInfo(&index) != 0 || index < 0)
            return {};
        return resolutionText(index);
    }
    double streamFrameRate() override
    {
        int numerator = 0, denominator = 1;
        // The denominator starts at 1 and must be positive, so a failed call never divides by
        // zero. For example, 30000/1001 gives about 29.97.
        if (::GetStreamFrameRate(&numerator, &denominator) != 0 || denominator <= 0)
            return 0;
        return double(numerator) / denominator;
    }
    int graphEvent() override { return ::OnHandleGraphEvent(); }
    void showPropertyDialog(std::uintptr_t owner) override { ::ShowCameraPropertyDialog(owner); }

    QImage stillFrame() override
    {
        // Returns only the upright camera frame; the annotation scene is not composed onto it
        // here.
        return grabCameraFrame(&plexoCapture());
    }

    int writeRegister(RegisterDialect dialect, int address, int value) override
    {
        switch (dialect) {
        case RegisterDialect::Generic: return ::WriteToASIC(address, value);
        case RegisterDialect::Heron: return ::WriteToASIC_Heron(address, value);
        case RegisterDialect::Egret: return ::WriteToASIC_Egret(address, value);
        case RegisterDialect::Plover: return ::WriteToASIC_Plover_Heron(address, value);
        }
        // Reached only when dialect holds a value outside the four enumerators.
        return -1;
    }
    int readRegister(RegisterDialect dialect, int address, int *value) override
    {
        // Stays -1 for an unknown dialect, and then value is left untouched.
        int result = -1;
        switch (dialect) {
        case RegisterDialect::Generic: {
            unsigned char byte = 0;
            result = ::ReadFromASIC(address, &byte);
            *value = byte;
            break;
        }
        case RegisterDialect::Heron:
        case RegisterDialect::Plover: {
            char byte = 0;
            // Heron and Plover share one path and differ only in which library read is called.
            result = dialect == RegisterDialect::Heron ? ::ReadFromASIC_Heron(address, &byte)
                                                       : ::ReadFromASIC_Plover_Heron(address, &byte);
            *value = static_cast<unsigned char>(byte);
            break;
        }
        case RegisterDialect::Egret: {
            short word = 0;
            result = ::ReadFromASIC_Egret(address, &word);
            *value = word;
            break;
        }
        }
        return result;
    }

    void digitalZoom(int level) override { ::DigitalZoom(level); }
    void setBrightness(int value) override { ::SetBrightnessValue(value); }
    bool brightnessRange(int *value, int *minimum, int *maximum) override
    {
        int defaultValue = 0;
        // The library's default value is discarded; the result is true only when the status is 0.
        return ::QueryBrightnessRange(value, minimum, maximum, &defaultValue) == 0;
    }
    void setExposure(int value, int automatic) override { ::SetExposureValue(value, automatic); }
    void setWhiteBalance(int value, int manual) override { ::SetWhiteBalanceValue(value, manual); }
    void setFocus(int value, int automatic) override { ::SetFocusValue(value, automatic); }
    void setPloverFocusMode(int mode) override { ::SetPloverFocusMode(mode); }

    int oldModelQueryPower(int *power) override { return ::OldModel_QueryPower(power); }
    int oldModelSetPower(int power) override { return ::OldModel_SetPower(power); }
    int oldModelAutoTune() override
    {
        // Builds the request and sends it, returning the send's status.
        auto request = kestrix::platform::oldModelAutoTune();
        return kestrix::platform::sendOldModelRequest(request);
    }
    int oldModelToggleLamp() override
    {
        auto request = kestrix::platform::oldModelToggleLamp();
        return kestrix::platform::sendOldModelRequest(request);
    }
    int presenterQueryPower(int *power) override
    {
        ::CAM_GetConfigObject();
        // The config object is taken before the call and released after it whichever way the call
        // goes; result keeps the call's status.
        const int result = ::CAM_QueryPower(power);
        ::CAM_ReleaseConfigObject();
        return result;
    }
    int presenterSetPower(int power) override
    {
        ::CAM_GetConfigObject();
        const int result = ::CAM_SetPower(power);
        ::CAM_ReleaseConfigObject();
        return result;
    }
    int driveName(QString *name) override
    {
        // The buffer is zeroed, and name is written only when the call returns 0.
        char path[PLEXO_DRIVE_PATH_SIZE] = {};
        const int result = ::MSDC_GetDriveName(path);
        if (result == 0)
            *name = QString::fromLocal8Bit(path);
        return result;
    }
    // The QByteArray temporary lives until the end of the full expression, so the pointer stays
    // valid for the whole call.
    int drivePowerOn(const QString &drive) override { return ::MSDC_PowerOn(drive.toLocal8Bit().constData()); }
    int drivePowerOff(const QString &drive) override { return ::MSDC_PowerOff(drive.toLocal8Bit().constData()); }
    int driveQueryPower(const QString &drive, int *power) override
    {
        return ::MSDC_QueryPower(drive.toLocal8Bit().constData(), power);
    }

    int presenterZoom(int *value) override { return ::PresenterV2_SDK_GetZoom(value); }
    void presenterSetZoom(int value) override { ::PresenterV2_SDK_SetZoom(value); }
    int presenterBrightness(int *value) override { return ::PresenterV2_SDK_GetBrightness(value); }
    void presenterSetBrightness(int value) override { ::PresenterV2_SDK_SetBrightness(value); }
    void presenterTrigger(int code) override { ::PresenterV2_OneTrigger(code); }

    void sensorInitialize() override { ::ALC_Initialize(); }
    void sensorUninitialize() override { ::ALC_UnInitialize(); }
    bool sensorSelectKeypad() override
    {
        // The search index continues from where the previous search stopped.
        static int nextIndex = 0;
        // Nonzero means a keypad camera was selected. The static index is shared by every call on
        // this process's single instance.
        return acamSelectKeypadCamera(&nextIndex) != 0;
    }
    bool sensorRead(int reg, int *value) override
    {
        unsigned short word = 0;
        // Success here is a nonzero result, unlike the status-0 convention above; value is written
        // only on success.
        const bool ok = ::ALC_ReadSensorRegister(reg, &word, 1) != 0;
        if (ok)
            *value = word;
        return ok;
    }
    bool sensorWrite(int reg, int value) override
    {
        // The value is cut to 16 bits, so 0x12345 is sent as 0x2345.
        return ::ALC_WriteSensorRegister(reg, static_cast<unsigned short>(value), 1) != 0;
    }

    int listCategory(bool audioSources, QStringList *names) override
    {
        static const PlexoGuid audio = PLEXO_CATEGORY_AUDIO_CAPTURE_SOURCES;
        static const PlexoGuid video = PLEXO_CATEGORY_VIDEO_COMPRESSORS;
        const PlexoGuid &category = audioSources ? audio : video;
        // The buffer holds names back to back, each ending in NUL, with an empty name ending the
        // list. "A\0BC\0\0" yields A and BC. The loop also stops at the buffer's end. Names are
        // appended, never cleared, and a negative result leaves names untouched.
        std::vector<char> buffer(8192, 0);
        const int result = ::EnumCategoryFilters(&category, buffer.data(), int(buffer.size()));
        if (result < 0)
            return result;
        for (const char *name = buffer.data(); *name && name < buffer.data() + buffer.size();
             name += std::strlen(name) + 1)
            names->append(QString::fromUtf8(name));
        return result;
    }
    void showCodecDialog(std::uintptr_t owner, const QString &name) override
    {
        ::ShowCompressCodecConfiguration(owner, name.toUtf8().constData());
    }
    int resetPictureControls() override
    {
        using Query = PlexoResult (*)(int *, int *, int *, int *);
        using Set = PlexoResult (*)(int);
        // Six picture controls, each paired as a range query with its setter.
        const std::pair<Query, Set> controls[] = {
            {::QueryBacklightRange, ::SetBacklightValue}, {::QueryContrastRange, ::SetContrastValue},
            {::QueryGammaRange, ::SetGammaValue},         {::QueryHueRange, ::SetHueValue},
            {::QuerySaturationRange, ::SetSaturationValue}, {::QuerySharpnessRange, ::SetSharpnessValue},
        };
        int value = 0, minimum = 0, maximum = 0, brightness = -1;
        // The fourth out-parameter is the default, which brightness is set back to. The method
        // returns that default, or -1 when the query fails.
        if (::QueryBrightnessRange(&value, &minimum, &maximum, &brightness) == 0)
            ::SetBrightnessValue(brightness);
        else
            brightness = -1;
        for (const auto &[query, set] : controls) {
            int fallback = 0;
            // Each control is set to its reported default only when its query returns 0; failures
            // are skipped silently. value, minimum and maximum are scratch space shared by all
            // queries.
            if (query(&value, &minimum, &maximum, &fallback) == 0)
                set(fallback);
        }
        return brightness;
    }
    void presenterFactoryReset() override { ::PresenterV2_SDK_SetFactoryReset(); }

    int wirelessDevices(int *present, int *product6003) override
    {
        return ::WirelessDeviceList(present, product6003);
    }
};

} // namespace

PadCamera &plexoPadCamera()
{
    // One static instance, built on first use and shared by every caller.
    static PlexoPadCamera camera;
    return camera;
}
