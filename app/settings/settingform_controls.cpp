// SPDX-License-Identifier: GPL-2.0-or-later
// "Camera Settings" for the register-driven video cameras: what each control does.
#include "settings/settingform.h"

#include "core/settingsstore.h"
#include "settings/exposuremode.h"
#include "settings/uvccommands.h"
#include "plexo.h"

#include <QCheckBox>
#include <QComboBox>
#include <QSignalBlocker>
#include <QSlider>

namespace {

// Settings hold the list index; the file is written only when it changes.
void storeChoice(int &field, const char *key, int index)
{
    // A repeated choice, which the activated connections deliver, leaves the record and the file
    // untouched; the camera command has already been sent by then.
    if (field == index)
        return;
    field = index;
    SettingsStore::writeKey(QLatin1String(key), QString::number(index));
}

} // namespace

void SettingForm::AFButtonClicked()
{
    if (m_initialising)
        return;
    // The dialect is worked out at each command from the model and the Plover flag, so
    // UpdateDeviceInformation takes effect without reopening the form.
    sendUvcCommand(UvcCommand::AutoFocus, uvcDialect(m_model, m_plover));
}

void SettingForm::FocusSliderOnChange(int nValue)
{
    if (m_initialising)
        return;
    // Kept so that AFCheckBoxOnChange can send the focus position again for model 6.
    m_focus = nValue;
    SetFocusValue(nValue, 0);
}

void SettingForm::ExposureComboBoxOnChange(int index)
{
    if (m_initialising || index < 0)
        return;
    // Item 0 is " On", so index 0 asks for automatic exposure.
    setAutomaticExposure(index == 0);
    storeChoice(SettingsStore::record().AutoExposure, "AutoExposure", index);
}

void SettingForm::WhiteBalanceComboBoxOnChange(int index)
{
    if (m_initialising || index < 0)
        return;
    // " On" (index 0) passes 0 as the second argument and " Off" passes 1; the first argument is
    // the same either way.
    SetWhiteBalanceValue(6500, index == 0 ? 0 : 1);
    storeChoice(SettingsStore::record().AutoWhiteBalance, "AutoWhiteBalance", index);
}

void SettingForm::PhotoComboBoxOnChange(int index)
{
    if (m_initialising || index < 0)
        return;
    sendUvcCommand(index == 0 ? UvcCommand::Photo : UvcCommand::Text, uvcDialect(m_model, m_plover));
    storeChoice(SettingsStore::record().PhotoText, "PhotoText", index);
}

void SettingForm::RotateComboBoxOnChange(int index)
{
    if (m_initialising || index < 0 || index > 3)
        return;
    sendUvcCommand(rotationCommand(index), uvcDialect(m_model, m_plover));
    storeChoice(SettingsStore::record().Rotate, "Rotate", index);
}

void SettingForm::PowerFrequencyComboBoxOnChange(int index)
{
    if (m_initialising || index < 0)
        return;
    sendUvcCommand(index == 0 ? UvcCommand::Hz50 : UvcCommand::Hz60, uvcDialect(m_model, m_plover));
    storeChoice(SettingsStore::record().PowerFrequency, "PowerFrequency", index);
}

void SettingForm::ResolutionComboBoxOnChange(int index)
{
    if (m_initialising || m_recording)
        return;
    if (m_outputSizes.isEmpty()) // asked by another window before the panel was opened
        InitializeForm();
    // Checked after the refill, since a direct call may name an index that the list did not have
    // before.
    if (index < 0 || index >= m_outputSizes.size())
        return;
    if (m_resolution->currentIndex() != index) {
        // Signals are blocked so that selecting the index here does not re-enter this slot through
        // currentIndexChanged.
        const QSignalBlocker quiet(m_resolution);
        m_resolution->setCurrentIndex(index);
    }
    const OutputSizeItem &item = m_outputSizes.at(index);
    emit StopGrabBeforeSwitchResolution();

    SettingsRecord &settings = SettingsStore::record();
    int capability = item.capabilityIndex;
    if (m_model == PLEXO_MODEL_HERON) {
        settings.FrameRate = item.fps;
        SettingsStore::writeKey(QStringLiteral("FrameRate"), QString::number(item.fps));
    } else {
        // Other models look the capability up by text, which gives the first format with that
        // text; for model 3, whose list keeps repeats, that can differ from the item's own index.
        capability = m_formats.indexOf(item.text);
    }
    settings.Resolution = capability;
    SettingsStore::writeKey(QStringLiteral("Resolution"), QString::number(capability));
    m_resolutionText = item.text;
    // The text is kept whole in m_resolutionText but stored through cutToUtf8Bytes with a limit of
    // 255.
    settings.Resolution2 = SettingsStore::cutToUtf8Bytes(item.text, 255);
    SettingsStore::writeKey(QStringLiteral("Resolution2"), settings.Resolution2);

    emit SwitchResolutionTrigger(capability);
    // Closing emits SettingFormClose after the switch request.
    close();
}

void SettingForm::AFCheckBoxOnChange()
{
    if (m_initialising)
        return;
    // Re-reading the range refreshes m_focus and re-enables the slider, so unchecking leaves the
    // slider usable when the read succeeds.
    readFocusRange();
    const bool handsFree = m_afCheck->isChecked();
    SettingsRecord &settings = SettingsStore::record();
    settings.AnyTimeAF = handsFree ? 1 : 0;
    SettingsStore::writeKey(QStringLiteral("AnyTimeAF"), QString::number(settings.AnyTimeAF));
    if (handsFree)
        m_focusSlider->setEnabled(false);
    // Models other than 4 and 6 store the choice but send nothing to the camera.
    if (m_model == PLEXO_MODEL_WREN)
        SetPloverFocusMode(handsFree ? 1 : 0);
    else if (m_model == PLEXO_MODEL_HERON)
        SetFocusValue(m_focus, handsFree ? 1 : 0);
}
