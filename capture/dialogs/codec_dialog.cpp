// SPDX-License-Identifier: GPL-2.0-or-later
// The compressor configuration dialog: an editor per main setting of the encoder, OK and Cancel.
#include "dialogs_plugin.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QDialogButtonBox>
#include <QDoubleSpinBox>
#include <QFormLayout>
#include <QSpinBox>
#include <QWindow>

#include <functional>
#include <memory>
#include <vector>

namespace {

// The editor for one setting and how to read its value back.
QWidget *editorFor(const PlexoDialogSetting &setting, std::function<double()> *read)
{
    // An unknown kind falls through to null and leaves *read empty, so the caller shows no row and
    // writes no value back for that setting.
    switch (setting.kind) {
    case PLEXO_SETTING_SWITCH: {
        auto *box = new QCheckBox;
        box->setChecked(setting.value != 0);
        *read = [box] { return box->isChecked() ? 1.0 : 0.0; };
        return box;
    }
    case PLEXO_SETTING_INTEGER: {
        auto *box = new QSpinBox;
        // The bounds are truncated to int, and QSpinBox then clamps the value into them.
        box->setRange(int(setting.minimum), int(setting.maximum));
        box->setValue(int(setting.value));
        *read = [box] { return double(box->value()); };
        return box;
    }
    case PLEXO_SETTING_NUMBER: {
        auto *box = new QDoubleSpinBox;
        // Decimals are set before range and value because QDoubleSpinBox rounds both to its
        // current number of decimals, which would otherwise be two.
        box->setDecimals(3);
        box->setRange(setting.minimum, setting.maximum);
        box->setValue(setting.value);
        *read = [box] { return box->value(); };
        return box;
    }
    case PLEXO_SETTING_CHOICE: {
        auto *box = new QComboBox;
        for (int i = 0; i < setting.choiceCount; ++i)
            box->addItem(QString::fromUtf8(setting.choices[i]));
        // The stored value is taken as an index into choices, in the order they were added.
        box->setCurrentIndex(int(setting.value));
        *read = [box] { return double(box->currentIndex()); };
        return box;
    }
    }
    return nullptr;
}

} // namespace

extern "C" __attribute__((visibility("default"))) int
plexoCodecDialogRun(const char *title, PlexoDialogSetting *settings, int count, uintptr_t ownerWindow)
{
    // A QCoreApplication or QGuiApplication alone cannot host widgets, so only a real QApplication
    // lets the dialog open.
    if (!qobject_cast<QApplication *>(QCoreApplication::instance()))
        return PLEXO_DIALOG_NO_GUI;
    std::unique_ptr<QWindow> owner; // outlives the dialog it is the transient parent of
    QDialog dialog;
    dialog.setWindowTitle(QString::fromUtf8(title));
    auto *form = new QFormLayout(&dialog);
    // A negative count gives an empty table, and both loops then do nothing.
    std::vector<std::function<double()>> readers(size_t(count > 0 ? count : 0));
    for (int i = 0; i < count; ++i) {
        QWidget *editor = editorFor(settings[i], &readers[size_t(i)]);
        if (!editor)
            continue;
        editor->setObjectName(QString::fromUtf8(settings[i].name));
        editor->setToolTip(QString::fromUtf8(settings[i].toolTip));
        form->addRow(QString::fromUtf8(settings[i].label), editor);
    }
    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
    QObject::connect(buttons, &QDialogButtonBox::accepted, &dialog, &QDialog::accept);
    QObject::connect(buttons, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);
    form->addRow(buttons);
    if (ownerWindow) {
        // winId forces a native window, so that windowHandle below is not null.
        dialog.winId();
        // fromWinId may return null for an id it cannot wrap; the dialog then opens without a
        // transient parent.
        owner.reset(QWindow::fromWinId(WId(ownerWindow)));
        if (owner)
            dialog.windowHandle()->setTransientParent(owner.get());
    }
    // On Cancel, or when the window is closed, the settings stay exactly as they came in.
    if (dialog.exec() != QDialog::Accepted)
        return 0;
    // The readers dereference widgets owned by dialog, so they have to run here while dialog still
    // exists.
    for (int i = 0; i < count; ++i)
        if (readers[size_t(i)])
            settings[i].value = readers[size_t(i)]();
    return 1;
}
