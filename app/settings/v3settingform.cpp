// SPDX-License-Identifier: GPL-2.0-or-later
// "Camera Settings" for the key-pad camera: its function keys and menu pad on screen.
#include "settings/v3settingform.h"

#include "core/brand.h"
#include "core/resources.h"
#include "settings/picturekey.h"

#include <QCloseEvent>
#include <QGridLayout>
#include <QLabel>
#include <QScrollArea>
#include <QVBoxLayout>

namespace {

// One row per on-screen key: the key, the slots its button's pressed and released signals call,
// the object name of its caption label, and its tool tip text.
struct KeySlots {
    KeypadKey key;
    void (V3SettingForm::*down)();
    void (V3SettingForm::*up)();
    const char *label; // the label under a function key
    const char *name;  // the key's tool tip
};

// key() looks keys up by enum value in m_keys, which is filled in this table's order, so the n-th
// entry must be the key whose KeypadKey value is n. Function keys also take their grid places in
// this order. A null label gives the key no caption, and the name is marked for translation in the
// "V3SettingForm" context so that tr(entry.name) finds it later.
const KeySlots keySlots[] = {
    {KeypadKey::AutoFocus, &V3SettingForm::AFButtonMouseDown, &V3SettingForm::AFButtonMouseUp, "AF_label",
     QT_TRANSLATE_NOOP("V3SettingForm", "Auto Focus")},
    {KeypadKey::Rotate, &V3SettingForm::RotateButtonMouseDown, &V3SettingForm::RotateButtonMouseUp,
     "Rotate_label", QT_TRANSLATE_NOOP("V3SettingForm", "Rotate")},
    {KeypadKey::PhotoText, &V3SettingForm::PhotoTextButtonMouseDown, &V3SettingForm::PhotoTextButtonMouseUp,
     "PhotoText_label", QT_TRANSLATE_NOOP("V3SettingForm", "Photo / Text")},
    {KeypadKey::Mode, &V3SettingForm::ModeButtonMouseDown, &V3SettingForm::ModeButtonMouseUp, "Mode_label",
     QT_TRANSLATE_NOOP("V3SettingForm", "Mode")},
    {KeypadKey::Source, &V3SettingForm::SourceButtonMouseDown, &V3SettingForm::SourceButtonMouseUp,
     "Source_label", QT_TRANSLATE_NOOP("V3SettingForm", "Source")},
    {KeypadKey::PictureInPicture, &V3SettingForm::PIPButtonMouseDown, &V3SettingForm::PIPButtonMouseUp,
     "PIP_label", QT_TRANSLATE_NOOP("V3SettingForm", "Picture in picture")},
    {KeypadKey::Pan, &V3SettingForm::PanButtonMouseDown, &V3SettingForm::PanButtonMouseUp, "Pan_label",
     QT_TRANSLATE_NOOP("V3SettingForm", "Pan")},
    {KeypadKey::SlideShow, &V3SettingForm::SlideShowButtonMouseDown, &V3SettingForm::SlideShowButtonMouseUp,
     "SlideShow_label", QT_TRANSLATE_NOOP("V3SettingForm", "Slide show")},
    {KeypadKey::Playback, &V3SettingForm::PlayBackButtonMouseDown, &V3SettingForm::PlayBackButtonMouseUp,
     "PlayBack_label", QT_TRANSLATE_NOOP("V3SettingForm", "Playback")},
    {KeypadKey::Capture, &V3SettingForm::CaptureButtonMouseDown, &V3SettingForm::CaptureButtonMouseUp,
     "Capture_label", QT_TRANSLATE_NOOP("V3SettingForm", "Capture")},
    {KeypadKey::Record, &V3SettingForm::RecordButtonMouseDown, &V3SettingForm::RecordButtonMouseUp,
     "Record_label", QT_TRANSLATE_NOOP("V3SettingForm", "Record")},
    {KeypadKey::Delete, &V3SettingForm::DeleteButtonMouseDown, &V3SettingForm::DeleteButtonMouseUp,
     "Delete_label", QT_TRANSLATE_NOOP("V3SettingForm", "Delete")},
    {KeypadKey::Menu, &V3SettingForm::MenuButtonMouseDown, &V3SettingForm::MenuButtonMouseUp, "Menu_label",
     QT_TRANSLATE_NOOP("V3SettingForm", "Menu")},
    {KeypadKey::Up, &V3SettingForm::UpButtonMouseDown, &V3SettingForm::UpButtonMouseUp, nullptr,
     QT_TRANSLATE_NOOP("V3SettingForm", "Up")},
    {KeypadKey::Down, &V3SettingForm::DownButtonMouseDown, &V3SettingForm::DownButtonMouseUp, nullptr,
     QT_TRANSLATE_NOOP("V3SettingForm", "Down")},
    {KeypadKey::Left, &V3SettingForm::LeftButtonMouseDown, &V3SettingForm::LeftButtonMouseUp, nullptr,
     QT_TRANSLATE_NOOP("V3SettingForm", "Left")},
    {KeypadKey::Right, &V3SettingForm::RightButtonMouseDown, &V3SettingForm::RightButtonMouseUp, nullptr,
     QT_TRANSLATE_NOOP("V3SettingForm", "Right")},
    {KeypadKey::Enter, &V3SettingForm::EnterButtonMouseDown, &V3SettingForm::EnterButtonMouseUp, nullptr,
     QT_TRANSLATE_NOOP("V3SettingForm", "Enter")},
};

// Each row of function keys takes two grid rows, the key and then its label. For example, the
// sixth function key (functionIndex 5) goes to row 5 / 4 * 2 = 2, column 1, with its label in row
// 3.
constexpr int functionKeyColumns = 4;

// A key with no capability register (0) counts as a menu pad key. It is placed in the pad, and
// V3SettingFormShow never changes its state from the camera's capabilities.
bool isMenuPadKey(KeypadKey key)
{
    return keypadKeyInfo(key).capabilityRegister == 0;
}

} // namespace

// The window flags make the form a top-level window with only a title and a close button, even
// when it has a parent. The keys are built once here, and their enabled state is set at each
// showing.
V3SettingForm::V3SettingForm(QWidget *parent)
    : QWidget(parent, Qt::Window | Qt::WindowTitleHint | Qt::WindowCloseButtonHint)
{
    setObjectName(QStringLiteral("V3SettingForm"));
    setWindowTitle(tr("Camera Settings"));
    setWindowIcon(QIcon(loadPixmap(currentBrand().icon)));
    buildKeys();
}

// The function keys sit in a grid above a frameless scroll area that holds the menu pad. Every key
// and label is first created on the form, and pad keys are then moved onto the pad widget.
void V3SettingForm::buildKeys()
{
    auto *layout = new QVBoxLayout(this);
    auto *functionGrid = new QGridLayout;
    functionGrid->setSpacing(6);
    layout->addLayout(functionGrid);

    auto *padArea = new QScrollArea(this);
    padArea->setObjectName(QStringLiteral("MenuPad_scrollArea"));
    padArea->setWidgetResizable(true);
    padArea->setFrameShape(QFrame::NoFrame);
    auto *pad = new QWidget(padArea);
    auto *padGrid = new QGridLayout(pad);
    padGrid->setSpacing(4);
    padArea->setWidget(pad);
    layout->addWidget(padArea);

    // Menu at the top left, the arrows around Enter.
    const QMap<KeypadKey, QPoint> padCells = {
        {KeypadKey::Menu, {0, 0}}, {KeypadKey::Up, {1, 0}},   {KeypadKey::Left, {0, 1}},
        {KeypadKey::Enter, {1, 1}}, {KeypadKey::Right, {2, 1}}, {KeypadKey::Down, {1, 2}},
    };

    // Only function keys advance this count, so pad keys placed between them in the table leave no
    // gaps in the function grid.
    int functionIndex = 0;
    for (const KeySlots &entry : keySlots) {
        const KeypadKeyInfo &info = keypadKeyInfo(entry.key);
        // The object name and the image stem both come from the key's shared KeypadKeyInfo, not
        // from this table.
        auto *key = new PictureKey(QLatin1String(info.objectName), QLatin1String(info.stem), this);
        key->setToolTip(tr(entry.name));
        // Pressing a key only changes how it looks. Its command goes out on release, through the
        // table's member function pointers.
        connect(key, &QPushButton::pressed, this, entry.down);
        connect(key, &QPushButton::released, this, entry.up);
        m_keys.append(key);

        // Labels start with no text; the object name given from the table is their only identity
        // here.
        QLabel *label = nullptr;
        if (entry.label) {
            label = new QLabel(QString(), this);
            label->setObjectName(QLatin1String(entry.label));
            label->setAlignment(Qt::AlignCenter);
        }
        if (isMenuPadKey(entry.key)) {
            key->setParent(pad);
            const QPoint cell = padCells.value(entry.key);
            // In padCells, x is the column and y the row, and the row is doubled to leave a row
            // for a label. For example, Enter at {1, 1} lands in grid row 2, column 1. A key
            // missing from padCells gets QMap's default QPoint(0, 0), which is Menu's cell.
            padGrid->addWidget(key, cell.y() * 2, cell.x(), Qt::AlignCenter);
            if (label) {
                label->setParent(pad);
                padGrid->addWidget(label, cell.y() * 2 + 1, cell.x(), Qt::AlignCenter);
            }
            continue;
        }
        // Row and column come from the count of function keys placed so far; the label goes in the
        // row under its key.
        const int row = functionIndex / functionKeyColumns * 2;
        const int column = functionIndex % functionKeyColumns;
        functionGrid->addWidget(key, row, column, Qt::AlignCenter);
        functionGrid->addWidget(label, row + 1, column, Qt::AlignCenter);
        ++functionIndex;
    }
    // The whole pad shows; the scroll bars are for windows made smaller than it.
    padGrid->setAlignment(Qt::AlignCenter);
    // This must follow the loop, because the pad's size hint only covers the keys added so far.
    padArea->setMinimumSize(pad->sizeHint());
}

// Indexes by the enum's integer value, which relies on m_keys following keySlots order. An
// out-of-range value makes at() assert in debug builds.
PictureKey *V3SettingForm::key(KeypadKey key) const
{
    return m_keys.at(static_cast<int>(key));
}

// Capabilities are read again at every showing, so the keys follow the camera that is connected
// now. Pad keys (register 0) are skipped and keep their current state.
void V3SettingForm::V3SettingFormShow()
{
    for (const KeypadKeyInfo &info : keypadKeys()) {
        if (info.capabilityRegister == 0)
            continue;
        const bool supported = keypadCapability(info.capabilityRegister, info.capabilityBit);
        key(info.key)->setState(supported ? PictureKey::Released : PictureKey::Disabled);
    }
    // Raising and activating brings an already open form in front of other windows as well as
    // showing a hidden one.
    show();
    raise();
    activateWindow();
}

void V3SettingForm::CloseV3SettingForm()
{
    close();
}

// The signal goes out on every close, whether from the window's close button or from
// CloseV3SettingForm.
void V3SettingForm::closeEvent(QCloseEvent *event)
{
    emit V3SettingFormClose();
    QWidget::closeEvent(event);
}

// Only the look changes on press; nothing is sent. A disabled key stays disabled.
void V3SettingForm::keyDown(KeypadKey which)
{
    PictureKey *k = key(which);
    if (k->state() != PictureKey::Disabled)
        k->setState(PictureKey::Pressed);
}

// A disabled key returns before anything is sent. Otherwise the key is sent through sendKeypadKey
// and then drawn released.
void V3SettingForm::keyUp(KeypadKey which)
{
    PictureKey *k = key(which);
    if (k->state() == PictureKey::Disabled)
        return;
    sendKeypadKey(which);
    k->setState(PictureKey::Released);
}

// Each slot pair forwards to keyDown or keyUp with its own key; keySlots wires them to the
// buttons.
void V3SettingForm::AFButtonMouseDown() { keyDown(KeypadKey::AutoFocus); }
void V3SettingForm::AFButtonMouseUp() { keyUp(KeypadKey::AutoFocus); }
void V3SettingForm::RotateButtonMouseDown() { keyDown(KeypadKey::Rotate); }
void V3SettingForm::RotateButtonMouseUp() { keyUp(KeypadKey::Rotate); }
void V3SettingForm::PIPButtonMouseDown() { keyDown(KeypadKey::PictureInPicture); }
void V3SettingForm::PIPButtonMouseUp() { keyUp(KeypadKey::PictureInPicture); }
void V3SettingForm::PanButtonMouseDown() { keyDown(KeypadKey::Pan); }
void V3SettingForm::PanButtonMouseUp() { keyUp(KeypadKey::Pan); }
void V3SettingForm::PhotoTextButtonMouseDown() { keyDown(KeypadKey::PhotoText); }
void V3SettingForm::PhotoTextButtonMouseUp() { keyUp(KeypadKey::PhotoText); }
void V3SettingForm::ModeButtonMouseDown() { keyDown(KeypadKey::Mode); }
void V3SettingForm::ModeButtonMouseUp() { keyUp(KeypadKey::Mode); }
void V3SettingForm::SourceButtonMouseDown() { keyDown(KeypadKey::Source); }
void V3SettingForm::SourceButtonMouseUp() { keyUp(KeypadKey::Source); }
void V3SettingForm::SlideShowButtonMouseDown() { keyDown(KeypadKey::SlideShow); }
void V3SettingForm::SlideShowButtonMouseUp() { keyUp(KeypadKey::SlideShow); }
void V3SettingForm::PlayBackButtonMouseDown() { keyDown(KeypadKey::Playback); }
void V3SettingForm::PlayBackButtonMouseUp() { keyUp(KeypadKey::Playback); }
void V3SettingForm::CaptureButtonMouseDown() { keyDown(KeypadKey::Capture); }
void V3SettingForm::CaptureButtonMouseUp() { keyUp(KeypadKey::Capture); }
void V3SettingForm::RecordButtonMouseDown() { keyDown(KeypadKey::Record); }
void V3SettingForm::RecordButtonMouseUp() { keyUp(KeypadKey::Record); }
void V3SettingForm::DeleteButtonMouseDown() { keyDown(KeypadKey::Delete); }
void V3SettingForm::DeleteButtonMouseUp() { keyUp(KeypadKey::Delete); }
void V3SettingForm::UpButtonMouseDown() { keyDown(KeypadKey::Up); }
void V3SettingForm::UpButtonMouseUp() { keyUp(KeypadKey::Up); }
void V3SettingForm::DownButtonMouseDown() { keyDown(KeypadKey::Down); }
void V3SettingForm::DownButtonMouseUp() { keyUp(KeypadKey::Down); }
void V3SettingForm::LeftButtonMouseDown() { keyDown(KeypadKey::Left); }
void V3SettingForm::LeftButtonMouseUp() { keyUp(KeypadKey::Left); }
void V3SettingForm::RightButtonMouseDown() { keyDown(KeypadKey::Right); }
void V3SettingForm::RightButtonMouseUp() { keyUp(KeypadKey::Right); }
void V3SettingForm::EnterButtonMouseDown() { keyDown(KeypadKey::Enter); }
void V3SettingForm::EnterButtonMouseUp() { keyUp(KeypadKey::Enter); }
void V3SettingForm::MenuButtonMouseDown() { keyDown(KeypadKey::Menu); }
void V3SettingForm::MenuButtonMouseUp() { keyUp(KeypadKey::Menu); }
