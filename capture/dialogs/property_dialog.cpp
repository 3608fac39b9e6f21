// SPDX-License-Identifier: GPL-2.0-or-later
// The camera's own property dialog: a slider per control, an automatic switch where it has one.
#include "dialogs_plugin.h"

#include <QApplication>
#include <QCheckBox>
#include <QDialog>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QLabel>
#include <QSlider>
#include <QSpinBox>
#include <QVBoxLayout>

namespace {

// One row: label, slider and number kept together, and the automatic switch
// that hands the value to the camera.
void addRow(QGridLayout *grid, int row, const PlexoDialogControl &control,
            PlexoDialogSetControl setControl, void *context)
{
    auto *label = new QLabel(QObject::tr(control.label));
    auto *slider = new QSlider(Qt::Horizontal);
    slider->setObjectName(QString(control.objectName) + "_Slider");
    slider->setMinimumWidth(220);
    slider->setRange(control.minimum, control.maximum);
    // A step of zero or below becomes 1.
    slider->setSingleStep(qMax(1, control.step));
    // The value is set before the change handler is connected, so building the row sends nothing
    // to the camera.
    slider->setValue(control.value);
    auto *number = new QSpinBox;
    number->setRange(control.minimum, control.maximum);
    number->setValue(control.value);
    // These two connections keep slider and number in step; setValue emits only on a real change,
    // so the pair does not bounce back and forth endlessly.
    QObject::connect(slider, &QSlider::valueChanged, number, &QSpinBox::setValue);
    QObject::connect(number, qOverload<int>(&QSpinBox::valueChanged), slider, &QSlider::setValue);
    const int id = control.id;
    // Only the slider reports to the camera, always with automatic off, so edits in the number box
    // reach it through the slider; with the slider as context object, the handler is dropped along
    // with it.
    QObject::connect(slider, &QSlider::valueChanged, slider,
                     [=](int value) { setControl(context, id, value, 0); });
    grid->addWidget(label, row, 0);
    grid->addWidget(slider, row, 1);
    grid->addWidget(number, row, 2);
    if (!control.hasAuto)
        return;
    auto *automatic = new QCheckBox(QObject::tr("Auto"));
    automatic->setObjectName(QString(control.objectName) + "_Auto");
    automatic->setChecked(control.automatic);
    // While automatic mode is on, neither editor can be changed by hand.
    slider->setEnabled(!control.automatic);
    number->setEnabled(!control.automatic);
    QObject::connect(automatic, &QCheckBox::toggled, slider, [=](bool on) {
        // Switching the mode hands the camera the slider's current value together with the new
        // state.
        setControl(context, id, slider->value(), on);
        slider->setEnabled(!on);
        number->setEnabled(!on);
    });
    grid->addWidget(automatic, row, 3);
}

} // namespace

extern "C" __attribute__((visibility("default"))) int
plexoPropertyDialogRun(const char *cameraName, const PlexoDialogControl *controls, int count,
                       PlexoDialogSetControl setControl, void *context, uintptr_t ownerWindow)
{
    if (!qobject_cast<QApplication *>(QCoreApplication::instance()))
        return PLEXO_DIALOG_NO_GUI;
    // QWidget::find gives null for an id that is not a widget of this process, and the dialog then
    // has no parent.
    QDialog dialog(ownerWindow ? QWidget::find(WId(ownerWindow)) : nullptr);
    dialog.setObjectName("CameraPropertyDialog");
    dialog.setWindowTitle(QObject::tr("%1 Properties").arg(QString::fromUtf8(cameraName)));
    auto *layout = new QVBoxLayout(&dialog);
    auto *grid = new QGridLayout;
    layout->addLayout(grid);
    for (int row = 0; row < count; ++row)
        addRow(grid, row, controls[row], setControl, context);
    // With no controls the grid stays empty and a note is shown in its place.
    if (count <= 0)
        layout->addWidget(new QLabel(QObject::tr("This camera offers no adjustable properties.")));
    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Close);
    // Close carries the reject role, so pressing it ends exec through reject.
    QObject::connect(buttons, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);
    layout->addWidget(buttons);
    // An explicit move marks the dialog as placed, so it opens at the top-left corner instead of
    // being centred over its parent.
    dialog.move(0, 0);
    dialog.exec();
    // Every change was already handed to setControl while the dialog ran, so there is no result
    // beyond 0.
    return 0;
}
