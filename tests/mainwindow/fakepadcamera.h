// SPDX-License-Identifier: GPL-2.0-or-later
// A camera for the control pad's tests: a scripted device and a record of every command.
#pragma once

#include "mainwindow/padcamera.h"

#include <plexo.h>

#include <QMap>
#include <QMutex>
#include <QStringList>

// Command calls are appended to a mutex-guarded list under names of the library's calls; queries
// answer from the public fields, which tests set beforehand and which are not guarded.
class FakePadCamera : public PadCamera
{
public:
    int model = PLEXO_MODEL_REGISTER;
    int type = CameraInVideo;
    int power = 1;              // presenter and drive power
    int sensorPower = 1;        // register 9 of the key-pad camera
    QString resolution = QStringLiteral("MJPG,1024x768");
    QString drive = QStringLiteral("/dev/sdz");
    int driveResult = 0;
    QList<int> graphEvents;     // answered in turn, then 0
    QImage frame;
    int wirelessPresent = 0;
    int wireless6003 = 0;

    // Returns a copy taken under the lock, so a test can inspect it while another thread keeps
    // recording.
    QStringList calls() const { QMutexLocker lock(&m_mutex); return m_calls; }
    void clearCalls() { QMutexLocker lock(&m_mutex); m_calls.clear(); }
    // Registers read back what was written; the key-pad thread's keys latch here.
    void setRegister(RegisterDialect dialect, int address, int value)
    {
        QMutexLocker lock(&m_mutex);
        // Presetting a register records no call, so a test can set values without adding to
        // calls().
        m_registers[key(dialect, address)] = value;
    }

    int deviceModel() override { return model; }
    int deviceType() override { return type; }
    void selectCaptureDevice() override { record(QStringLiteral("DetectCaptureDeviceEx_USB")); }
    int takeDeviceObject() override { record(QStringLiteral("GetDirectXObject")); return 0; }
    void releaseDeviceObject() override { record(QStringLiteral("ReleaseDirectXObject")); }
    void uninitializePreview() override { record(QStringLiteral("UninitializePreviewVideo")); }
    QString resolutionText(int) override { return resolution; }
    QString streamFormat;       // the running stream's format; empty: none
    QString currentResolutionText() override { return streamFormat; }
    double streamRate = 30;     // frames per second of the running stream; 0: unknown
    double streamFrameRate() override { return streamRate; }
    // Each call consumes one scripted event from the front of the list.
    int graphEvent() override { return graphEvents.isEmpty() ? 0 : graphEvents.takeFirst(); }
    void showPropertyDialog(std::uintptr_t) override { record(QStringLiteral("ShowCameraPropertyDialog")); }
    // A fresh copy each time, as the library copies its frame store out.
    QImage stillFrame() override { return frame.copy(); }

    int writeRegister(RegisterDialect dialect, int address, int value) override
    {
        // A write of 5 to address 3 in the dialect with value 0 is recorded as "WriteToASIC(3,5)"
        // and then stored, so a later read returns 5.
        record(QStringLiteral("%1(%2,%3)").arg(name(dialect, true)).arg(address).arg(value));
        setRegister(dialect, address, value);
        return 0;
    }
    // Reads are not recorded; an address never written reads as 0, and the result code is always
    // 0.
    int readRegister(RegisterDialect dialect, int address, int *value) override
    {
        QMutexLocker lock(&m_mutex);
        *value = m_registers.value(key(dialect, address), 0);
        return 0;
    }

    void digitalZoom(int level) override { record(QStringLiteral("DigitalZoom(%1)").arg(level)); }
    void setBrightness(int value) override { record(QStringLiteral("SetBrightnessValue(%1)").arg(value)); }
    // Always reports 40 within 0 to 255 and success.
    bool brightnessRange(int *value, int *minimum, int *maximum) override
    {
        *value = 40; *minimum = 0; *maximum = 255;
        return true;
    }
    void setExposure(int value, int automatic) override
    {
        record(QStringLiteral("SetExposureValue(%1,%2)").arg(value).arg(automatic));
    }
    void setWhiteBalance(int value, int manual) override
    {
        record(QStringLiteral("SetWhiteBalanceValue(%1,%2)").arg(value).arg(manual));
    }
    void setFocus(int value, int automatic) override
    {
        record(QStringLiteral("SetFocusValue(%1,%2)").arg(value).arg(automatic));
    }
    void setPloverFocusMode(int mode) override { record(QStringLiteral("SetPloverFocusMode(%1)").arg(mode)); }

    // Power queries are not recorded; the old model, presenter and drive queries all answer the
    // shared power field and return 0.
    int oldModelQueryPower(int *value) override { *value = power; return 0; }
    int oldModelSetPower(int value) override { record(QStringLiteral("OldModel_SetPower(%1)").arg(value)); return 0; }
    int oldModelAutoTune() override { record(QStringLiteral("OldModel_AutoTune")); return 0; }
    int oldModelToggleLamp() override { record(QStringLiteral("OldModel_ToggleLamp")); return 0; }
    int presenterQueryPower(int *value) override { *value = power; return 0; }
    int presenterSetPower(int value) override { record(QStringLiteral("CAM_SetPower(%1)").arg(value)); return 0; }
    int driveName(QString *name) override
    {
        record(QStringLiteral("MSDC_GetDriveName"));
        // A nonzero driveResult leaves name untouched and is returned as the result code.
        if (driveResult == 0)
            *name = drive;
        return driveResult;
    }
    int drivePowerOn(const QString &d) override { record("MSDC_PowerOn(" + d + ")"); return 0; }
    int drivePowerOff(const QString &d) override { record("MSDC_PowerOff(" + d + ")"); return 0; }
    int driveQueryPower(const QString &, int *value) override { *value = power; return 0; }

    // Presenter zoom and brightness queries answer the fixed values 7 and 30.
    int presenterZoom(int *value) override { *value = 7; return 0; }
    void presenterSetZoom(int value) override { record(QStringLiteral("PresenterV2_SDK_SetZoom(%1)").arg(value)); }
    int presenterBrightness(int *value) override { *value = 30; return 0; }
    void presenterSetBrightness(int value) override
    {
        record(QStringLiteral("PresenterV2_SDK_SetBrightness(%1)").arg(value));
    }
    void presenterTrigger(int code) override { record(QStringLiteral("PresenterV2_OneTrigger(%1)").arg(code)); }

    void sensorInitialize() override { record(QStringLiteral("ALC_Initialize")); }
    void sensorUninitialize() override { record(QStringLiteral("ALC_UnInitialize")); }
    bool sensorSelectKeypad() override { return true; }
    bool sensorRead(int reg, int *value) override
    {
        *value = reg == 9 ? sensorPower : 0;
        return true;
    }
    bool sensorWrite(int reg, int value) override
    {
        record(QStringLiteral("ALC_WriteSensorRegister(%1,%2)").arg(reg).arg(value));
        return true;
    }

    QStringList compressors{QStringLiteral("JPEG image encoder"), QStringLiteral("Motion JPEG")};
    QStringList audioSources{QStringLiteral("Heron Microphone")};
    int listResult = 0;
    // audio selects the list, and listResult is returned even after names are filled, so a failure
    // can be scripted while the lists are still set.
    int listCategory(bool audio, QStringList *names) override
    {
        *names = audio ? audioSources : compressors;
        return listResult;
    }
    void showCodecDialog(std::uintptr_t, const QString &codec) override
    {
        record("ShowCompressCodecConfiguration(" + codec + ")");
    }
    int resetPictureControls() override { record(QStringLiteral("ResetPictureControls")); return 50; }
    void presenterFactoryReset() override { record(QStringLiteral("PresenterV2_SDK_SetFactoryReset")); }

    int wirelessDevices(int *present, int *product6003) override
    {
        *present = wirelessPresent;
        *product6003 = wireless6003;
        return 0;
    }

private:
    // The index is int(dialect), so the enum's values must run from 0 to 3 in the order of these
    // tables, and both tables use the same order.
    static QString name(RegisterDialect dialect, bool write)
    {
        static const char *const writes[] = {"WriteToASIC", "WriteToASIC_Heron", "WriteToASIC_Egret",
                                             "WriteToASIC_Plover_Heron"};
        static const char *const reads[] = {"ReadFromASIC", "ReadFromASIC_Heron", "ReadFromASIC_Egret",
                                            "ReadFromASIC_Plover_Heron"};
        return QString::fromLatin1((write ? writes : reads)[int(dialect)]);
    }
    // The dialect goes in the high bits and the address in the low 16; for example, dialect 1 and
    // address 9 give 65545, so addresses must stay below 65536 to keep the dialects apart.
    static int key(RegisterDialect dialect, int address) { return int(dialect) << 16 | address; }
    void record(const QString &call)
    {
        QMutexLocker lock(&m_mutex);
        m_calls << call;
    }

    // mutable so the const calls() can lock it; it guards m_calls and m_registers only.
    mutable QMutex m_mutex;
    QStringList m_calls;
    QMap<int, int> m_registers;
};
