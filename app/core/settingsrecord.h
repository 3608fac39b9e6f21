// SPDX-License-Identifier: GPL-2.0-or-later
// The process-wide record of every user setting, loaded once at start-up.
#pragma once

#include <QString>

// Field names are the keys of "PLEXO.ini". Windows read the record directly and, when
// the user changes a value, write the key through SettingsStore and update the field.
// Fields change on the GUI thread only; a worker thread takes the values it needs when
// its owner starts it.
struct SettingsRecord {
    int EnableVideoCodec = 0;
    QString VideoCodec;           // at most 63 UTF-8 bytes
    int EnableAudioRecorder = 0;
    QString AudioName;            // at most 63 UTF-8 bytes
    QString CapturePath;          // at most 511 UTF-8 bytes
    int SimpleMode = 0;
    int AutoExposure = 0;
    int AutoWhiteBalance = 0;
    int PhotoText = 0;
    int Rotate = 0;
    int PowerFrequency = 0;
    int Brightness = 0;
    int Zoom = 0;
    int Resolution = 0;
    QString Resolution2;          // at most 255 UTF-8 bytes
    int Count = 0;
    int Language = 0;
    int AnyTimeAF = 0;
    int DeviceModel = 0;
    int FrameRate = 0;
    int TimeLapseInterval = 0;
    int TimeLapseFrame = 0;
    int TimeLapseTime = 0;
    QString TimeLapseFileName;    // at most 63 UTF-8 bytes
};
