// SPDX-License-Identifier: GPL-2.0-or-later
// "Camera Settings" for the Egret: three automatic modes and six camera keys.
#include "settings/v4settingform.h"

#include "core/brand.h"
#include "core/resources.h"
#include "core/settingsstore.h"
#include "settings/exposuremode.h"
#include "settings/picturekey.h"
#include "plexo.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QVBoxLayout>

namespace {

// Register 18 is read with ReadFromASIC_Egret for the capability bits. The language value is
// compared with the stored Language setting, and a mode query's flags equal to automaticFlags
// count as automatic.
constexpr int capabilityRegister = 18;
constexpr int arabicLanguage = 15;
constexpr int automaticFlags = 1;

// Indexed by V4SettingForm::Key in keyUp, so the order of keyRows must match that enum.
struct KeyRow {
    const char *objectName;
    const char *stem;
    const char *caption;
    int reg; // written with 1 on release
    void (V4SettingForm::*down)();
    void (V4SettingForm::*up)();
};

// In the order of V4SettingForm::Key; capability bit n enables key n.
const KeyRow keyRows[] = {
    {"AF_Button", "AF", QT_TRANSLATE_NOOP("V4SettingForm", "Auto Focus"), 17,
     &V4SettingForm::AFButtonMouseDown, &V4SettingForm::AFButtonMouseUp},
    {"Rotate_Button", "Rotate", QT_TRANSLATE_NOOP("V4SettingForm", "Rotate"), 12,
     &V4SettingForm::RotateButtonMouseDown, &V4SettingForm::RotateButtonMouseUp},
    {"Freeze_Button", "Freeze", QT_TRANSLATE_NOOP("V4SettingForm", "Freeze"), 11,
     &V4SettingForm::FreezeButtonMouseDown, &V4SettingForm::FreezeButtonMouseUp},
    {"PhotoText_Button", "PhotoText", QT_TRANSLATE_NOOP("V4SettingForm", "Photo/Text"), 13,
     &V4SettingForm::PhotoTextButtonMouseDown, &V4SettingForm::PhotoTextButtonMouseUp},
    {"Mode_Button", "Mode", QT_TRANSLATE_NOOP("V4SettingForm", "Mode"), 15,
     &V4SettingForm::ModeButtonMouseDown, &V4SettingForm::ModeButtonMouseUp},
    {"Source_Button", "Source", QT_TRANSLATE_NOOP("V4SettingForm", "Source"), 14,
     &V4SettingForm::SourceButtonMouseDown, &V4SettingForm::SourceButtonMouseUp},
};

// Capability bits 6 to 8 enable the three choices, and bits 0 to 5 enable the keys. For example,
// capabilities 0x0C3 enable AF and Rotate (bits 0 and 1) and the hands-free and white balance
// choices (0x040 and 0x080), but not exposure.
constexpr unsigned handsFreeBit = 0x040;
constexpr unsigned whiteBalanceBit = 0x080;
constexpr unsigned exposureBit = 0x100;

// "On" for automatic, "Off" otherwise; a failed query leaves the list as it is.
void showMode(QComboBox *box, PlexoResult result, int flags)
{
    // A result of 0 counts as success. For example, flags 1 selects index 0 ("On") and flags 2
    // selects index 1 ("Off").
    if (result == 0)
        box->setCurrentIndex(flags == automaticFlags ? 0 : 1);
}

} // namespace

// A top-level window with a title and a close button. Its controls are built once, and their state
// is filled in at each showing.
V4SettingForm::V4SettingForm(QWidget *parent)
    : QWidget(parent, Qt::Window | Qt::WindowTitleHint | Qt::WindowCloseButtonHint)
{
    setObjectName(QStringLiteral("V4SettingForm"));
    setWindowTitle(tr("Camera Settings"));
    setWindowIcon(QIcon(loadPixmap(currentBrand().icon)));
    buildControls();
}

void V4SettingForm::buildControls()
{
    auto *layout = new QVBoxLayout(this);
    auto *choices = new QGridLayout;
    choices->setHorizontalSpacing(16);
    layout->addLayout(choices);
    // Each call adds a caption and an On/Off box in a new row below the previous one and returns
    // the box.
    auto addChoice = [&](const char *objectName, const QString &caption) {
        auto *label = new QLabel(caption, this);
        auto *box = new QComboBox(this);
        box->setObjectName(QLatin1String(objectName));
        // The handlers rely on index 0 meaning automatic (On) and index 1 meaning manual (Off).
        box->addItems({tr("On"), tr("Off")});
        const int row = choices->rowCount();
        choices->addWidget(label, row, 0);
        choices->addWidget(box, row, 1);
        // Captions are kept so that V4SettingFormShow can realign them for right-to-left text.
        m_captions.append(label);
        return box;
    };
    m_exposure = addChoice("AE_comboBox", tr("Auto Exposure"));
    m_whiteBalance = addChoice("AWB_comboBox", tr("Auto White Balance"));
    m_handsFreeFocus = addChoice("HandsFreeAF_comboBox", tr("Hands Free AF"));
    // These connections are made after the items are added. Filling an empty box sets its index to
    // 0 and emits currentIndexChanged, which would otherwise reach the handlers during
    // construction.
    connect(m_exposure, &QComboBox::currentIndexChanged, this, &V4SettingForm::AEComboBoxOnChange);
    connect(m_whiteBalance, &QComboBox::currentIndexChanged, this, &V4SettingForm::AWBComboBoxOnChange);
    connect(m_handsFreeFocus, &QComboBox::currentIndexChanged, this,
            &V4SettingForm::HandsFreeAFComboBoxOnChange);

    auto *keys = new QGridLayout;
    keys->setSpacing(6);
    layout->addLayout(keys);
    // Three keys per row, each over its caption. For example, i = 4 (Mode) goes to row 2, column
    // 1, with its caption in row 3.
    for (int i = 0; i < KeyCount; ++i) {
        const KeyRow &row = keyRows[i];
        m_keys[i] = new PictureKey(QLatin1String(row.objectName), QLatin1String(row.stem), this);
        connect(m_keys[i], &QPushButton::pressed, this, row.down);
        connect(m_keys[i], &QPushButton::released, this, row.up);
        auto *caption = new QLabel(tr(row.caption), this);
        caption->setAlignment(Qt::AlignCenter);
        keys->addWidget(m_keys[i], (i / 3) * 2, i % 3, Qt::AlignCenter);
        keys->addWidget(caption, (i / 3) * 2 + 1, i % 3, Qt::AlignCenter);
    }
}

// Keys are reset to released first; InitializeForm then disables the ones the camera does not
// offer.
void V4SettingForm::V4SettingFormShow()
{
    const bool arabic = SettingsStore::record().Language == arabicLanguage;
    for (QLabel *label : m_captions)
        label->setAlignment(arabic ? Qt::AlignRight | Qt::AlignVCenter : Qt::AlignLeft | Qt::AlignVCenter);
    for (PictureKey *key : m_keys)
        key->setState(PictureKey::Released);
    InitializeForm();
    m_initialising = false;
    show();
    raise();
    activateWindow();
}

// While m_initialising is set, the setCurrentIndex calls made through showMode do not reach the
// camera through the change handlers.
void V4SettingForm::InitializeForm()
{
    m_initialising = true;
    // The same variables serve all three queries; only the result and the flags are used here.
    int value = 0, minimum = 0, maximum = 0, defaultValue = 0, flags = 0;
    PlexoResult result = QueryExposureRange(&value, &minimum, &maximum, &defaultValue, &flags);
    showMode(m_exposure, result, flags);
    result = QueryWhiteBalanceRange(&value, &minimum, &maximum, &defaultValue, &flags);
    showMode(m_whiteBalance, result, flags);
    result = QueryFocusRange(&value, &minimum, &maximum, &defaultValue, &flags);
    showMode(m_handsFreeFocus, result, flags);

    // A capability read that fails offers nothing: every key and choice disabled.
    short capabilities = 0;
    if (ReadFromASIC_Egret(capabilityRegister, &capabilities) != 0)
        capabilities = 0;
    // Going through unsigned short stops a negative short from sign-extending. For example, -1
    // becomes 0xFFFF rather than all bits set.
    const unsigned bits = static_cast<unsigned short>(capabilities);
    for (int i = 0; i < KeyCount; ++i)
        m_keys[i]->setState(bits & (1u << i) ? PictureKey::Released : PictureKey::Disabled);
    m_handsFreeFocus->setEnabled(bits & handsFreeBit);
    m_whiteBalance->setEnabled(bits & whiteBalanceBit);
    m_exposure->setEnabled(bits & exposureBit);
    m_initialising = false;
}

void V4SettingForm::CloseV4SettingForm()
{
    close();
}

void V4SettingForm::closeEvent(QCloseEvent *event)
{
    emit V4SettingFormClose();
    QWidget::closeEvent(event);
}

// Skipped while the form fills itself in, and for index -1 (an empty box). Index 0 turns automatic
// exposure on and index 1 turns it off.
void V4SettingForm::AEComboBoxOnChange(int index)
{
    if (m_initialising || index < 0)
        return;
    setAutomaticExposure(index == 0);
}

// The query's result is not checked, so if it leaves value unchanged, manual mode is set with
// 6500.
void V4SettingForm::AWBComboBoxOnChange(int index)
{
    if (m_initialising || index < 0)
        return;
    if (index == 0) {
        SetWhiteBalanceValue(6500, 0);
        return;
    }
    // Manual keeps the temperature the camera settled on.
    int value = 6500, minimum = 0, maximum = 0, defaultValue = 0, flags = 0;
    QueryWhiteBalanceRange(&value, &minimum, &maximum, &defaultValue, &flags);
    SetWhiteBalanceValue(value, 1);
}

// Keeps the current focus value and only switches the mode: 1 for On (index 0) and 0 for Off. The
// query's result is not checked.
void V4SettingForm::HandsFreeAFComboBoxOnChange(int index)
{
    if (m_initialising || index < 0)
        return;
    int value = 0, minimum = 0, maximum = 0, defaultValue = 0, flags = 0;
    QueryFocusRange(&value, &minimum, &maximum, &defaultValue, &flags);
    SetFocusValue(value, index == 0 ? 1 : 0);
}

// Press changes only the look; a disabled key ignores it.
void V4SettingForm::keyDown(Key which)
{
    if (m_keys[which]->state() != PictureKey::Disabled)
        m_keys[which]->setState(PictureKey::Pressed);
}

// A disabled key sends nothing. Otherwise the key's register gets 1, and the key is drawn released
// whatever the write returns.
void V4SettingForm::keyUp(Key which)
{
    if (m_keys[which]->state() == PictureKey::Disabled)
        return;
    WriteToASIC_Egret(keyRows[which].reg, 1);
    m_keys[which]->setState(PictureKey::Released);
}

// Each slot pair forwards to keyDown or keyUp; buildControls connects them through keyRows.
void V4SettingForm::AFButtonMouseDown() { keyDown(AF); }
void V4SettingForm::AFButtonMouseUp() { keyUp(AF); }
void V4SettingForm::RotateButtonMouseDown() { keyDown(Rotate); }
void V4SettingForm::RotateButtonMouseUp() { keyUp(Rotate); }
void V4SettingForm::FreezeButtonMouseDown() { keyDown(Freeze); }
void V4SettingForm::FreezeButtonMouseUp() { keyUp(Freeze); }
void V4SettingForm::PhotoTextButtonMouseDown() { keyDown(PhotoText); }
void V4SettingForm::PhotoTextButtonMouseUp() { keyUp(PhotoText); }
void V4SettingForm::ModeButtonMouseDown() { keyDown(Mode); }
void V4SettingForm::ModeButtonMouseUp() { keyUp(Mode); }
void V4SettingForm::SourceButtonMouseDown() { keyDown(Source); }
void V4SettingForm::SourceButtonMouseUp() { keyUp(Source); }
