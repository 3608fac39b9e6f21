// SPDX-License-Identifier: GPL-2.0-or-later
// The key-pad camera's keys: images, capability bits and the sensor registers they write.
#pragma once

#include <QList>

enum class KeypadKey {
    AutoFocus, Rotate, PhotoText, Mode, Source, PictureInPicture, Pan, SlideShow,
    Playback, Capture, Record, Delete,            // function keys
    Menu, Up, Down, Left, Right, Enter,           // the menu pad
};

// Keys whose register is written through the firmware or menu command of their number.
constexpr int ViaFirmwareCommand = -1;
constexpr int ViaMenuCommand = -2;

struct KeypadKeyInfo {
    KeypadKey key;
    const char *objectName;   // "AF_Button"
    const char *stem;         // image stem in BMP/SettingWnd
    int capabilityRegister;   // 22 or 23; 0 for the menu pad (always usable)
    int capabilityBit;
    int sensorRegister;       // written on release, or ViaFirmwareCommand / ViaMenuCommand
    int value;                // its value, or the command's number
    const char *failureLine;  // logged when the write fails; null: nothing is logged
};

// The function keys in the order their capabilities are tested, then the menu pad.
const QList<KeypadKeyInfo> &keypadKeys();
const KeypadKeyInfo &keypadKeyInfo(KeypadKey key);

// Reads one capability bit of the camera; a failed read counts as unsupported.
bool keypadCapability(int reg, int bit);

// Writes the key's register (third argument of the sensor library always 1) and
// logs its failure line when the write fails. True when the camera took it.
bool sendKeypadKey(KeypadKey key);

// Firmware command n (0-7) writes register 20 with n + 1, any other n 0; menu
// command n (0-5) writes register 19 with 32, 1, 2, 4, 8, 16, any other n 0.
bool keypadFirmwareCommand(int n);
bool keypadMenuCommand(int n);
