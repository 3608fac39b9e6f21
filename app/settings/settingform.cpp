// SPDX-License-Identifier: GPL-2.0-or-later
// "Camera Settings" for the register-driven video cameras: window, filling and showing.
#include "settings/settingform.h"

#include "core/brand.h"
#include "core/resources.h"
#include "core/settingsstore.h"
#include "settings/firmwaretext.h"
#include "plexo.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QSlider>

namespace {

// The Language setting value for which applyLanguageFont switches captions to right-aligned
// 12-point Arial.
constexpr int arabicLanguage = 15;

QLabel *caption(const QString &text, QWidget *parent)
{
    auto *label = new QLabel(text, parent);
    // captions() searches for this dynamic property, so every caption must be made here, including
    // those of the firmware and hands-free rows.
    label->setProperty("caption", true);
    return label;
}

QComboBox *comboBox(const char *objectName, const QStringList &items, QWidget *parent)
{
    auto *box = new QComboBox(parent);
    box->setObjectName(QLatin1String(objectName));
    box->addItems(items);
    return box;
}

} // namespace

// The window flags make the form a top-level window with a title and a close button even when it
// has a parent.
SettingForm::SettingForm(QWidget *parent)
    : QWidget(parent, Qt::Window | Qt::WindowTitleHint | Qt::WindowCloseButtonHint)
{
    setObjectName(QStringLiteral("SettingForm"));
    setWindowTitle(tr("Camera Settings"));
    setWindowIcon(QIcon(loadPixmap(currentBrand().icon)));
    buildControls();
}

void SettingForm::buildControls()
{
    auto *grid = new QGridLayout(this);
    grid->setHorizontalSpacing(16);
    int row = 0;
    // Captures row by reference, so each call fills the next grid row, with the caption in column
    // 0 and the control in column 1.
    auto addRow = [&](const QString &text, QWidget *control) {
        grid->addWidget(caption(text, this), row, 0);
        grid->addWidget(control, row, 1);
        ++row;
    };

    m_afButton = new QPushButton(tr("AF"), this);
    m_afButton->setObjectName(QStringLiteral("AF_Button"));
    addRow(tr("Auto Focus"), m_afButton);

    m_focusSlider = new QSlider(Qt::Horizontal, this);
    m_focusSlider->setObjectName(QStringLiteral("Focus_Slider"));
    m_focusSlider->setMinimumWidth(180);
    addRow(tr("Focus"), m_focusSlider);

    m_exposure = comboBox("Exposure_comboBox", {tr(" On"), tr(" Off")}, this);
    addRow(tr("Auto Exposure"), m_exposure);
    m_whiteBalance = comboBox("WhiteBalance_comboBox", {tr(" On"), tr(" Off")}, this);
    addRow(tr("Auto White Balance"), m_whiteBalance);
    m_photo = comboBox("Photo_comboBox", {tr(" Photo"), tr(" Text")}, this);
    addRow(tr("Photo / Text"), m_photo);
    m_rotate = comboBox("Rotate_comboBox",
                        {tr("   0    degree"), tr(" 180  degree"), tr(" Flip"), tr(" Mirror")}, this);
    m_rotate->setMaxVisibleItems(4);
    addRow(tr("Rotate"), m_rotate);
    m_resolution = comboBox("Resolution_comboBox", {}, this);
    m_resolution->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    addRow(tr("Select Output Size"), m_resolution);
    m_powerFrequency = comboBox("PowerFrequency_comboBox", {tr(" 50Hz"), tr(" 60Hz")}, this);
    addRow(tr("Power Frequency"), m_powerFrequency);

    m_fwCaption = caption(tr("FW Version :"), this);
    m_fwCaption->setObjectName(QStringLiteral("FW_label"));
    m_fwText = new QLabel(this);
    m_fwText->setObjectName(QStringLiteral("FWVersion_label"));
    m_fwText->setTextInteractionFlags(Qt::TextSelectableByMouse);
    // The firmware and hands-free rows are placed by hand because InitializeForm shows or hides
    // their caption and control by model.
    grid->addWidget(m_fwCaption, row, 0);
    grid->addWidget(m_fwText, row, 1);
    ++row;

    m_afCheckLabel = caption(tr("Hands free AF"), this);
    m_afCheckLabel->setObjectName(QStringLiteral("AF_Label"));
    m_afCheck = new QCheckBox(this);
    m_afCheck->setObjectName(QStringLiteral("AF_CheckBox"));
    grid->addWidget(m_afCheckLabel, row, 0);
    grid->addWidget(m_afCheck, row, 1);

    connect(m_afButton, &QPushButton::clicked, this, &SettingForm::AFButtonClicked);
    connect(m_focusSlider, &QSlider::valueChanged, this, &SettingForm::FocusSliderOnChange);
    // Choosing the item already shown sends its command again: the camera's own keys
    // may have changed the state since.
    connect(m_exposure, &QComboBox::activated, this, &SettingForm::ExposureComboBoxOnChange);
    connect(m_whiteBalance, &QComboBox::activated, this, &SettingForm::WhiteBalanceComboBoxOnChange);
    connect(m_photo, &QComboBox::activated, this, &SettingForm::PhotoComboBoxOnChange);
    connect(m_rotate, &QComboBox::activated, this, &SettingForm::RotateComboBoxOnChange);
    connect(m_powerFrequency, &QComboBox::activated, this, &SettingForm::PowerFrequencyComboBoxOnChange);
    // A new output size rebuilds the preview: only a real change does.
    connect(m_resolution, &QComboBox::currentIndexChanged, this, &SettingForm::ResolutionComboBoxOnChange);
    // toggled carries a bool that the slot does not take; the slot reads the box itself.
    // InitializeForm's setChecked also fires it, and m_initialising makes the slot return.
    connect(m_afCheck, &QCheckBox::toggled, this, &SettingForm::AFCheckBoxOnChange);
}

QList<QLabel *> SettingForm::captions() const
{
    QList<QLabel *> result;
    for (QLabel *label : findChildren<QLabel *>())
        if (label->property("caption").toBool())
            result.append(label);
    return result;
}

void SettingForm::applyLanguageFont()
{
    const bool arabic = SettingsStore::record().Language == arabicLanguage;
    for (QLabel *label : captions()) {
        if (arabic) {
            label->setFont(QFont(QStringLiteral("Arial"), 12, QFont::Normal));
            label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        } else {
            label->setFont(QFont());
            label->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
        }
    }
}

void SettingForm::SettingFormShow()
{
    // The form is refilled on each show, so changes made on the camera or elsewhere while it was
    // closed appear.
    InitializeForm();
    m_initialising = false;
    applyLanguageFont();
    show();
    raise();
    activateWindow();
}

void SettingForm::CloseSettingForm()
{
    close();
}

void SettingForm::closeEvent(QCloseEvent *event)
{
    // Emitted on every close: from the title-bar button, from CloseSettingForm and from
    // ResolutionComboBoxOnChange.
    emit SettingFormClose();
    QWidget::closeEvent(event);
}

void SettingForm::SetRecordFormStatus(bool recording)
{
    m_recording = recording;
    // ResolutionComboBoxOnChange also refuses while m_recording is set, which covers direct calls
    // from other windows.
    m_resolution->setEnabled(!recording);
}

void SettingForm::UpdateDeviceInformation(bool plover)
{
    // The flag is only stored here; the dialect follows it from the next command, and the
    // hands-free row from the next InitializeForm.
    m_plover = plover;
}

void SettingForm::InitializeForm()
{
    // Set for the whole refill, so the slots fired by clearing, filling and selecting controls
    // send nothing to the camera and store nothing.
    m_initialising = true;
    m_formats.clear();
    Query_DeviceModel(&m_model);
    // Stays -1 if the query leaves it unchanged; then no item matches and the size box shows no
    // selection.
    int currentCapability = -1;
    GetCurrentResolutionInfo(&currentCapability);

    fillOutputSizes();
    const SettingsRecord &settings = SettingsStore::record();
    // For model 6, the stored frame rate picks among a size's rate items. An index of -1 clears
    // the selection.
    m_resolution->setCurrentIndex(
        currentOutputSizeItem(m_outputSizes, m_model, currentCapability, settings.FrameRate));
    m_resolution->setEnabled(!m_recording);

    readFocusRange();

    // Any nonzero stored value selects the second item (" Off", " Text", " 60Hz").
    m_exposure->setCurrentIndex(settings.AutoExposure ? 1 : 0);
    m_whiteBalance->setCurrentIndex(settings.AutoWhiteBalance ? 1 : 0);
    m_photo->setCurrentIndex(settings.PhotoText ? 1 : 0);
    // A stored rotation outside 0-3 falls back to 0 degrees.
    m_rotate->setCurrentIndex(settings.Rotate >= 0 && settings.Rotate <= 3 ? settings.Rotate : 0);
    m_powerFrequency->setCurrentIndex(settings.PowerFrequency ? 1 : 0);

    const bool hasFirmwareText = m_model == PLEXO_MODEL_REGISTER || m_model == PLEXO_MODEL_HERON;
    m_fwText->setText(firmwareText(m_model));
    m_fwCaption->setVisible(hasFirmwareText);
    m_fwText->setVisible(hasFirmwareText);

    // Hands-free focus is offered only on model 6 and on model 4 with a Plover dock; on other
    // models the box is also left unchecked.
    const bool handsFree = m_model == PLEXO_MODEL_HERON || (m_model == PLEXO_MODEL_WREN && m_plover);
    m_afCheck->setChecked(handsFree && settings.AnyTimeAF == 1);
    m_afCheck->setVisible(handsFree);
    m_afCheckLabel->setVisible(handsFree);
    // Must come after readFocusRange, which re-enables the slider whenever the range read
    // succeeds.
    if (m_afCheck->isChecked())
        m_focusSlider->setEnabled(false);
    m_initialising = false;
}

void SettingForm::fillOutputSizes()
{
    int count = 0;
    char text[64] = {};
    // The first call, at index 0, supplies the count; each index is then asked again into a
    // cleared buffer.
    GetResolutionInfo(&count, text, 0);
    for (int index = 0; index < count; ++index) {
        text[0] = '\0';
        GetResolutionInfo(&count, text, index);
        // Each text is capped at 32 characters. List position equals capability index, which
        // outputSizeItems and ResolutionComboBoxOnChange rely on.
        m_formats.append(QString::fromLatin1(text).left(32));
    }
    m_outputSizes = outputSizeItems(m_model, m_plover, m_formats);
    // clear and addItem change the current index and fire ResolutionComboBoxOnChange, which
    // m_initialising stops.
    m_resolution->clear();
    for (const OutputSizeItem &item : m_outputSizes)
        m_resolution->addItem(item.text);
}

void SettingForm::readFocusRange()
{
    int value = 0, minimum = 0, maximum = 0, defaultValue = 0, flags = 0;
    // A nonzero result is a failure: the slider is disabled, and the cached focus values keep
    // their previous contents.
    if (QueryFocusRange(&value, &minimum, &maximum, &defaultValue, &flags) != 0) {
        m_focusSlider->setEnabled(false);
        return;
    }
    m_focus = value;
    m_focusMinimum = minimum;
    m_focusMaximum = maximum;
    m_focusDefault = defaultValue;
    m_focusFlags = flags;
    // Saved and restored because InitializeForm calls this with the flag already set, while
    // AFCheckBoxOnChange calls it with the flag clear.
    const bool was = m_initialising;
    m_initialising = true; // placing the slider is not the user's choice
    // setRange can clamp the slider's value and setValue moves it; either one emits valueChanged,
    // which must not reach SetFocusValue.
    m_focusSlider->setRange(minimum, maximum);
    m_focusSlider->setValue(value);
    m_initialising = was;
    m_focusSlider->setEnabled(true);
}
