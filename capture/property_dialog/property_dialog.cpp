// SPDX-License-Identifier: GPL-2.0-or-later
// The camera's own property dialog: a slider per control, an automatic switch where it has one.
#include "property_dialog_plugin.h"

#include "platform/camera.h"

#include <QApplication>
#include <QCheckBox>
#include <QDialog>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QLabel>
#include <QSlider>
#include <QSpinBox>
#include <QVBoxLayout>

using kestrix::platform::Camera;
using kestrix::platform::ControlId;
using kestrix::platform::ControlRange;
using kestrix::platform::ControlValue;

namespace {

// Pairs a camera control with its shown label and with the base for the object names of its
// widgets.
struct ControlName {
    ControlId id;
    const char *label;
    const char *objectName;
};

// Table order is row order; a control the camera does not answer for is skipped without leaving a
// gap.
const ControlName kControls[] = {
    {ControlId::Brightness, "Brightness", "Brightness"},
    {ControlId::Contrast, "Contrast", "Contrast"},
    {ControlId::Hue, "Hue", "Hue"},
    {ControlId::Saturation, "Saturation", "Saturation"},
    {ControlId::Sharpness, "Sharpness", "Sharpness"},
    {ControlId::Gamma, "Gamma", "Gamma"},
    {ControlId::ColorEnable, "Color Enable", "ColorEnable"},
    {ControlId::WhiteBalance, "White Balance", "WhiteBalance"},
    {ControlId::Backlight, "Backlight Comp", "Backlight"},
    {ControlId::Gain, "Gain", "Gain"},
    {ControlId::Exposure, "Exposure", "Exposure"},
    {ControlId::Focus, "Focus", "Focus"},
    {ControlId::PowerLineFrequency, "PowerLine Frequency", "PowerLineFrequency"},
};

// One row: label, slider and number kept together, and the automatic switch
// that hands the value to the camera.
void addRow(QGridLayout *grid, int row, Camera *camera, const ControlName &control,
            const ControlRange &range, const ControlValue &current)
{
    // The widgets get no parent here; adding them to the grid, which sits in the dialog's layout,
    // hands them to the dialog.
    auto *label = new QLabel(QObject::tr(control.label));
    auto *slider = new QSlider(Qt::Horizontal);
    slider->setObjectName(QString(control.objectName) + "_Slider");
    slider->setMinimumWidth(220);
    slider->setRange(range.minimum, range.maximum);
    // A reported step below 1 is raised to 1.
    slider->setSingleStep(qMax(1, range.step));
    // Values are set before any connection is made, so building the row sends nothing to the
    // camera.
    slider->setValue(current.value);
    auto *number = new QSpinBox;
    number->setRange(range.minimum, range.maximum);
    number->setValue(current.value);
    // Slider and number mirror each other; setValue with an unchanged value emits nothing, so the
    // pair does not loop.
    QObject::connect(slider, &QSlider::valueChanged, number, &QSpinBox::setValue);
    QObject::connect(number, qOverload<int>(&QSpinBox::valueChanged), slider, &QSlider::setValue);
    const ControlId id = control.id;
    // Only the slider writes to the camera, so an edit in the number reaches it through the
    // slider, always as manual; with the slider as context, the connection ends when the slider is
    // destroyed.
    QObject::connect(slider, &QSlider::valueChanged, slider,
                     [camera, id](int value) { camera->setControl(id, ControlValue{value, false}); });
    grid->addWidget(label, row, 0);
    grid->addWidget(slider, row, 1);
    grid->addWidget(number, row, 2);
    if (!range.hasAuto)
        return;
    auto *automatic = new QCheckBox(QObject::tr("Auto"));
    automatic->setObjectName(QString(control.objectName) + "_Auto");
    // The manual widgets start disabled when the camera is already in automatic mode.
    automatic->setChecked(current.automatic);
    slider->setEnabled(!current.automatic);
    number->setEnabled(!current.automatic);
    // Toggling sends the slider's current value with the new mode, so leaving automatic applies
    // the last shown value.
    QObject::connect(automatic, &QCheckBox::toggled, slider, [=](bool on) {
        camera->setControl(id, ControlValue{slider->value(), on});
        slider->setEnabled(!on);
        number->setEnabled(!on);
    });
    grid->addWidget(automatic, row, 3);
}

} // namespace

extern "C" __attribute__((visibility("default"))) int
plexoPropertyDialogRun(Camera *camera, const char *cameraName, uintptr_t ownerWindow)
{
    // A QCoreApplication alone cannot show widgets, and qobject_cast yields null for it.
    if (!camera || !qobject_cast<QApplication *>(QCoreApplication::instance()))
        return -1;
    // An owner of 0, or an id that no widget of this process has, leaves the dialog without a
    // parent.
    QDialog dialog(ownerWindow ? QWidget::find(WId(ownerWindow)) : nullptr);
    dialog.setObjectName("CameraPropertyDialog");
    dialog.setWindowTitle(QObject::tr("%1 Properties").arg(QString::fromUtf8(cameraName)));
    auto *layout = new QVBoxLayout(&dialog);
    auto *grid = new QGridLayout;
    layout->addLayout(grid);
    int row = 0;
    for (const ControlName &control : kControls) {
        ControlRange range;
        ControlValue current;
        if (camera->queryControl(control.id, &range) == 0 && camera->getControl(control.id, &current) == 0)
            addRow(grid, row++, camera, control, range, current);
    }
    // row counts only the rows actually added.
    if (row == 0)
        layout->addWidget(new QLabel(QObject::tr("This camera offers no adjustable properties.")));
    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Close);
    QObject::connect(buttons, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);
    layout->addWidget(buttons);
    dialog.move(0, 0);
    // Blocks until Close or the window's own close rejects the dialog; the dialog and its widgets
    // go when the function returns, and the result is 0 whatever was changed.
    dialog.exec();
    return 0;
}
