// SPDX-License-Identifier: GPL-2.0-or-later
// The camera calls the control pad makes, through the capture library or the two
// closed camera libraries, behind one seam so the pad can be driven without a camera.
#pragma once

#include <QImage>
#include <QString>
#include <QStringList>

#include <cstdint>

// What the USB ids say is plugged in (EnumOstrelDeviceType).
enum DeviceType : int { NoCamera = 0, CameraInStorage = 1, CameraInVideo = 2 };

// The register dialects of the capture library; model 5 goes through the sensor library.
enum class RegisterDialect { Generic, Heron, Egret, Plover };

// Results follow the libraries they stand for: 0 success unless a method says otherwise.
class PadCamera
{
public:
    virtual ~PadCamera() = default;

    // Discovery and the graph.
    virtual int deviceModel() = 0;
    virtual int deviceType() = 0;          // a DeviceType
    virtual void selectCaptureDevice() = 0;
    virtual int takeDeviceObject() = 0;    // GetDirectXObject without windows
    virtual void releaseDeviceObject() = 0;
    virtual void uninitializePreview() = 0;
    virtual QString resolutionText(int formatIndex) = 0; // empty when unknown
    virtual QString currentResolutionText() = 0;         // the stream's; empty without one
    virtual double streamFrameRate() = 0;                // the running stream's; 0 when unknown
    virtual int graphEvent() = 0;          // OnHandleGraphEvent
    virtual void showPropertyDialog(std::uintptr_t owner) = 0;
    // The newest camera frame at the stream's native size; null before the first frame.
    virtual QImage stillFrame() = 0;

    // Vendor registers; also called from the key-pad thread.
    virtual int writeRegister(RegisterDialect dialect, int address, int value) = 0;
    virtual int readRegister(RegisterDialect dialect, int address, int *value) = 0;

    // Standard camera properties.
    virtual void digitalZoom(int level) = 0;
    virtual void setBrightness(int value) = 0;
    // value, minimum, maximum; false when the camera does not answer.
    virtual bool brightnessRange(int *value, int *minimum, int *maximum) = 0;
    virtual void setExposure(int value, int automatic) = 0;
    virtual void setWhiteBalance(int value, int manual) = 0;
    virtual void setFocus(int value, int automatic) = 0;
    virtual void setPloverFocusMode(int mode) = 0;

    // Power and mass storage.
    virtual int oldModelQueryPower(int *power) = 0;
    virtual int oldModelSetPower(int power) = 0;       // may take seconds
    // The old model's own commands: 0 sent, 1 no trusted name file, 2 no device or refused.
    virtual int oldModelAutoTune() = 0;
    virtual int oldModelToggleLamp() = 0;
    virtual int presenterQueryPower(int *power) = 0;   // within the configuration bracket
    virtual int presenterSetPower(int power) = 0;
    virtual int driveName(QString *name) = 0;          // 0 found
    virtual int drivePowerOn(const QString &drive) = 0;
    virtual int drivePowerOff(const QString &drive) = 0;
    virtual int driveQueryPower(const QString &drive, int *power) = 0;

    // The presenter library (model 2).
    virtual int presenterZoom(int *value) = 0;
    virtual void presenterSetZoom(int value) = 0;
    virtual int presenterBrightness(int *value) = 0;
    virtual void presenterSetBrightness(int value) = 0;
    virtual void presenterTrigger(int code) = 0;

    // The sensor library (model 5).
    virtual void sensorInitialize() = 0;
    virtual void sensorUninitialize() = 0;
    virtual bool sensorSelectKeypad() = 0;             // the bounded device search
    virtual bool sensorRead(int reg, int *value) = 0;
    virtual bool sensorWrite(int reg, int value) = 0;

    // The options dialog: category lists (the video compressors or the sound sources;
    // a negative result when they cannot be listed), a compressor's settings dialog,
    // and the factory reset of the picture controls, which answers the brightness
    // default (-1 when the camera gives none).
    virtual int listCategory(bool audioSources, QStringList *names) = 0;
    virtual void showCodecDialog(std::uintptr_t owner, const QString &name) = 0;
    virtual int resetPictureControls() = 0;
    virtual void presenterFactoryReset() = 0;

    // The wireless receiver's list; blocks over a second, so never on the GUI thread.
    virtual int wirelessDevices(int *present, int *product6003) = 0;
};

// The process-wide binding to the libraries.
PadCamera &plexoPadCamera();
