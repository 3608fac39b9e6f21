// SPDX-License-Identifier: GPL-2.0-or-later
// The key-pad camera's keys: images, capability bits and the sensor registers they write.
#include "settings/keypadkeys.h"

#include "ACamDll.h"
#include "core/log.h"

namespace {

// Register numbers written by keypadFirmwareCommand and keypadMenuCommand; keys marked
// ViaFirmwareCommand or ViaMenuCommand reach one of these instead of a register of their own.
constexpr int firmwareCommandRegister = 20;
constexpr int menuCommandRegister = 19;

// Rows are in KeypadKey order, because keypadKeyInfo indexes this list by the enum value; a new
// key needs its row at the same position as its enumerator.
const QList<KeypadKeyInfo> table = {
    {KeypadKey::AutoFocus, "AF_Button", "AF", 22, 0, 10, 1, "AF -> ALC_WriteSensorRegister Error!!!"},
    {KeypadKey::Rotate, "Rotate_Button", "Rotate", 22, 1, 18, 255, nullptr},
    {KeypadKey::PhotoText, "PhotoText_Button", "PhotoText", 22, 2, 16, 255,
     "Photo -> ALC_WriteSensorRegister Error!!!"},
    {KeypadKey::Mode, "Mode_Button", "Mode", 22, 3, 21, 255, "Mode -> ALC_WriteSensorRegister Error!!!"},
    {KeypadKey::Source, "Source_Button", "Source", 22, 4, ViaFirmwareCommand, 1, nullptr},
    {KeypadKey::PictureInPicture, "PIP_Button", "PIP", 22, 5, ViaFirmwareCommand, 2, nullptr},
    {KeypadKey::Pan, "Pan_Button", "PAN", 22, 6, ViaFirmwareCommand, 0, nullptr},
    {KeypadKey::SlideShow, "SlideShow_Button", "SlideShow", 22, 7, ViaFirmwareCommand, 3, nullptr},
    {KeypadKey::Playback, "PlayBack_Button", "Playback", 23, 0, ViaFirmwareCommand, 6, nullptr},
    {KeypadKey::Capture, "Capture_Button", "Capture", 23, 1, ViaFirmwareCommand, 4, nullptr},
    {KeypadKey::Record, "Record_Button", "Record", 23, 2, ViaFirmwareCommand, 5, nullptr},
    {KeypadKey::Delete, "Delete_Button", "Delete", 23, 3, ViaFirmwareCommand, 7, nullptr},
    {KeypadKey::Menu, "Menu_Button", "MENU", 0, 0, ViaMenuCommand, 0, nullptr},
    {KeypadKey::Up, "Up_Button", "UP", 0, 0, ViaMenuCommand, 1, nullptr},
    {KeypadKey::Down, "Down_Button", "DOWN", 0, 0, ViaMenuCommand, 2, nullptr},
    {KeypadKey::Left, "Left_Button", "LEFT", 0, 0, ViaMenuCommand, 3, nullptr},
    {KeypadKey::Right, "Right_Button", "RIGHT", 0, 0, ViaMenuCommand, 4, nullptr},
    {KeypadKey::Enter, "Enter_Button", "Enter", 0, 0, ViaMenuCommand, 5, nullptr},
};

bool writeRegister(int reg, int value, const char *failureLine)
{
    // The sensor library reports success with a nonzero result, and the value is narrowed to 16
    // bits before it is written.
    const bool done = ALC_WriteSensorRegister(reg, static_cast<unsigned short>(value), 1) != 0;
    if (!done && failureLine)
        logLine(QString::fromLatin1(failureLine));
    return done;
}

} // namespace

const QList<KeypadKeyInfo> &keypadKeys()
{
    return table;
}

const KeypadKeyInfo &keypadKeyInfo(KeypadKey key)
{
    return table.at(static_cast<int>(key));
}

bool keypadCapability(int reg, int bit)
{
    unsigned short value = 0;
    if (ALC_ReadSensorRegister(reg, &value, 1) == 0)
        return false;
    // Only the low byte counts: for a read of 0x0128 and bit 3, 0x28 & 0x08 is nonzero, so the key
    // is usable.
    return (value & 0xFF) & (1u << bit);
}

bool keypadFirmwareCommand(int n)
{
    // Example: Playback's number 6 writes 7, and a number outside 0-7 writes 0.
    return writeRegister(firmwareCommandRegister, n >= 0 && n <= 7 ? n + 1 : 0,
                         "FW_Command -> ALC_WriteSensorRegister Error!!!");
}

bool keypadMenuCommand(int n)
{
    // Indexed by the command number: Menu (0) writes 32 and Enter (5) writes 16.
    static const int values[] = {32, 1, 2, 4, 8, 16};
    return writeRegister(menuCommandRegister, n >= 0 && n <= 5 ? values[n] : 0,
                         "Menu_Command -> ALC_WriteSensorRegister Error!!!");
}

bool sendKeypadKey(KeypadKey key)
{
    const KeypadKeyInfo &info = keypadKeyInfo(key);
    // Command keys log the command's own failure line, not their row's, which is null for all of
    // them.
    if (info.sensorRegister == ViaFirmwareCommand)
        return keypadFirmwareCommand(info.value);
    if (info.sensorRegister == ViaMenuCommand)
        return keypadMenuCommand(info.value);
    // Direct keys write their row's value: AutoFocus writes 1 to register 10 and logs its line on
    // failure, while Rotate writes 255 to register 18 and logs nothing.
    return writeRegister(info.sensorRegister, info.value, info.failureLine);
}
