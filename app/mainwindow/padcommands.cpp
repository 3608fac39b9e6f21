// SPDX-License-Identifier: GPL-2.0-or-later
// The pad's camera commands, each sent the way the camera model takes it.
#include "mainwindow/padcommands.h"

#include "mainwindow/padcamera.h"
#include "mainwindow/padstates.h"
#include "mainwindow/powerfrequency.h"
#include "core/log.h"
#include "core/settingsstore.h"

namespace {

void logOldModelFailure(const char *command, int result)
{
    const QString why = result == 1
        ? QStringLiteral("the old model's device name file is missing or not trusted")
        : QStringLiteral("the old model's device is missing or refused the request");
    logLine(logcat::MainWindow, LogLevel::Warning, QLatin1String(command) + QStringLiteral(" -> ") + why);
}

// Updates the in-memory record field first, then persists the same value as a decimal string under
// the key, so the record and the store agree.
void storeSetting(int &field, const char *key, int value)
{
    field = value;
    SettingsStore::writeKey(QString::fromLatin1(key), QString::number(value));
}

} // namespace

void PadCommands::autoTune()
{
    // The old model and the keypad log their failures, the register writes of the other models
    // drop their results, and unlisted models do nothing.
    switch (m_model) {
    case PLEXO_MODEL_OLD:
        if (const int result = m_camera.oldModelAutoTune(); result != 0)
            logOldModelFailure("AutoTune", result);
        break;
    case PLEXO_MODEL_PRESENTER: m_camera.presenterTrigger(49); break;
    case PLEXO_MODEL_REGISTER: m_camera.writeRegister(RegisterDialect::Generic, 0x900, 2); break;
    // A docked Wren sends the Heron's address and value through the Plover dialect, while a wired
    // one uses model 3's generic register.
    case PLEXO_MODEL_WREN:
        if (m_plover)
            m_camera.writeRegister(RegisterDialect::Plover, 12, 1);
        else
            m_camera.writeRegister(RegisterDialect::Generic, 0x900, 2);
        break;
    case PLEXO_MODEL_KEYPAD:
        if (!m_camera.sensorWrite(11, 1))
            logLine(QStringLiteral("AutoTune -> ALC_WriteSensorRegister Error!!!"));
        break;
    case PLEXO_MODEL_HERON: m_camera.writeRegister(RegisterDialect::Heron, 12, 1); break;
    case PLEXO_MODEL_EGRET: m_camera.writeRegister(RegisterDialect::Egret, 16, 1); break;
    default: break;
    }
}

void PadCommands::toggleLamp()
{
    int value = 0;
    switch (m_model) {
    case PLEXO_MODEL_OLD:
        if (const int result = m_camera.oldModelToggleLamp(); result != 0)
            logOldModelFailure("Lamp", result);
        break;
    case PLEXO_MODEL_PRESENTER: m_camera.presenterTrigger(48); break;
    case PLEXO_MODEL_REGISTER:
    case PLEXO_MODEL_WREN:
        if (m_model == PLEXO_MODEL_WREN && m_plover) {
            // Toggles by reading back: any nonzero value is turned to 0, and zero is turned to 2.
            m_camera.readRegister(RegisterDialect::Plover, 9, &value);
            m_camera.writeRegister(RegisterDialect::Plover, 9, value != 0 ? 0 : 2);
        } else {
            // The generic dialect reads one register and writes another: bit 0x04 of 0x902 set
            // writes 1 to 0x901, clear writes 3; e.g. a read of 0x06 writes 1.
            m_camera.readRegister(RegisterDialect::Generic, 0x902, &value);
            m_camera.writeRegister(RegisterDialect::Generic, 0x901, (value & 0x04) ? 1 : 3);
        }
        break;
    case PLEXO_MODEL_KEYPAD:
        if (!m_camera.sensorWrite(13, 255))
            logLine(QStringLiteral("Lamp -> ALC_WriteSensorRegister Error!!!"));
        break;
    case PLEXO_MODEL_HERON:
        m_camera.readRegister(RegisterDialect::Heron, 9, &value);
        m_camera.writeRegister(RegisterDialect::Heron, 9, value != 0 ? 0 : 2);
        break;
    case PLEXO_MODEL_EGRET: m_camera.writeRegister(RegisterDialect::Egret, 10, 1); break;
    default: break;
    }
}

void PadCommands::setZoom(int value)
{
    // Only the streaming models persist the value; the presenter, keypad and Egret keep theirs in
    // the camera, and the old model gets no zoom.
    if (isStreamingModel(m_model)) {
        m_camera.digitalZoom(value);
        storeSetting(SettingsStore::record().Zoom, "Zoom", value);
    } else if (m_model == PLEXO_MODEL_PRESENTER) {
        m_camera.presenterSetZoom(value);
    } else if (m_model == PLEXO_MODEL_KEYPAD) {
        if (!m_camera.sensorWrite(35, value))
            logLine(QStringLiteral("Zoom -> ALC_WriteSensorRegister Error!!!"));
    } else if (m_model == PLEXO_MODEL_EGRET) {
        // Only the low byte is sent, so 300 becomes 44.
        m_camera.writeRegister(RegisterDialect::Egret, 19, value & 0xFF);
    }
}

void PadCommands::setBrightness(int value)
{
    if (isStreamingModel(m_model)) {
        m_camera.setBrightness(value);
        storeSetting(SettingsStore::record().Brightness, "Brightness", value);
    } else if (m_model == PLEXO_MODEL_PRESENTER) {
        m_camera.presenterSetBrightness(value);
    } else if (m_model == PLEXO_MODEL_KEYPAD) {
        if (!m_camera.sensorWrite(37, value))
            logLine(QStringLiteral("Brightness -> ALC_WriteSensorRegister Error!!!"));
    } else if (m_model == PLEXO_MODEL_EGRET) {
        m_camera.setBrightness(value);
    }
}

SliderSetup PadCommands::zoomSetup()
{
    SliderSetup setup;
    // Every model shares the 0 to 32 range with ticks every 3; only the value and whether it is
    // known differ.
    setup.maximum = 32;
    setup.tickInterval = 3;
    int value = 0;
    if (m_model == PLEXO_MODEL_PRESENTER) {
        setup.known = m_camera.presenterZoom(&value) == 0;
    } else if (isStreamingModel(m_model)) {
        value = SettingsStore::record().Zoom;
        setup.known = true;
    } else if (m_model == PLEXO_MODEL_KEYPAD) {
        setup.known = m_camera.sensorRead(35, &value);
    } else if (m_model == PLEXO_MODEL_EGRET) {
        setup.known = m_camera.readRegister(RegisterDialect::Egret, 19, &value) == 0;
    }
    setup.value = value;
    return setup;
}

SliderSetup PadCommands::brightnessSetup()
{
    SliderSetup setup;
    int value = 0;
    switch (m_model) {
    case PLEXO_MODEL_PRESENTER:
        setup.known = m_camera.presenterBrightness(&value) == 0;
        setup.value = value;
        break;
    case PLEXO_MODEL_REGISTER:
    case PLEXO_MODEL_WREN:
    case PLEXO_MODEL_HERON:
    case PLEXO_MODEL_EGRET:
        // Value and limits come from the camera together; on false, known stays false, so the
        // caller leaves the slider alone whatever the fields hold.
        setup.known = m_camera.brightnessRange(&setup.value, &setup.minimum, &setup.maximum);
        setup.tickInterval =
            (m_model == PLEXO_MODEL_HERON || (m_model == PLEXO_MODEL_WREN && m_plover)) ? 20 : 10;
        break;
    case PLEXO_MODEL_KEYPAD:
        setup.known = m_camera.sensorRead(37, &value);
        setup.value = value;
        setup.maximum = 255;
        setup.tickInterval = 20;
        break;
    default:
        break;
    }
    return setup;
}

void PadCommands::applyStoredSettings()
{
    if (!isStreamingModel(m_model))
        return;
    const SettingsRecord &settings = SettingsStore::record();
    const bool plover = m_model == PLEXO_MODEL_WREN && m_plover;
    // The three streaming models fall into two register layouts: generic for model 3 and the wired
    // Wren, and the Heron addresses for the Heron and the docked Wren, which differ only in
    // dialect.
    const bool generic = m_model == PLEXO_MODEL_REGISTER || (m_model == PLEXO_MODEL_WREN && !m_plover);
    const RegisterDialect heronLike = plover ? RegisterDialect::Plover : RegisterDialect::Heron;

    m_camera.digitalZoom(settings.Zoom);

    const bool text = settings.PhotoText != 0;
    if (generic)
        m_camera.writeRegister(RegisterDialect::Generic, 0x901, text ? 12 : 4);
    else
        m_camera.writeRegister(heronLike, 15, text ? 1 : 0);

    // Out-of-range rotations are skipped, so the tables are never indexed outside 0 to 3; e.g.
    // Rotate 2 writes 0x50 in the generic layout and 2 in the Heron one.
    if (settings.Rotate >= 0 && settings.Rotate <= 3) {
        static const int genericRotation[] = {0x10, 0x70, 0x50, 0x30};
        static const int heronRotation[] = {0, 3, 2, 1};
        if (generic)
            m_camera.writeRegister(RegisterDialect::Generic, 0x900, genericRotation[settings.Rotate]);
        else
            m_camera.writeRegister(heronLike, 8, heronRotation[settings.Rotate]);
    }

    // The camera's current state is read first, and a frequency is sent in only two cases: stored
    // 0 with the camera not at fifty sends false, and stored 1 with it at fifty sends true. Any
    // other stored value sends nothing.
    const bool fifty = cameraAtFiftyHertz(m_camera, m_model, m_plover);
    if (settings.PowerFrequency == 0 && !fifty)
        sendPowerFrequency(m_camera, m_model, m_plover, false);
    else if (settings.PowerFrequency == 1 && fifty)
        sendPowerFrequency(m_camera, m_model, m_plover, true);

    // The second argument is the inverse of the stored flag: AutoExposure 0 passes 1 and any other
    // value passes 0. White balance passes 0 for AutoWhiteBalance 0 and 1 otherwise, always with
    // 6500.
    m_camera.setExposure(0, settings.AutoExposure == 0 ? 1 : 0);
    m_camera.setWhiteBalance(6500, settings.AutoWhiteBalance == 0 ? 0 : 1);

    const int focusMode = settings.AnyTimeAF == 1 ? 1 : 0;
    // Focus goes only to the docked Wren and the Heron; model 3 and the wired Wren get no focus
    // command.
    if (plover)
        m_camera.setPloverFocusMode(focusMode);
    else if (m_model == PLEXO_MODEL_HERON)
        m_camera.setFocus(0, focusMode);
}
