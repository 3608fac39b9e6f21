// SPDX-License-Identifier: GPL-2.0-or-later
// One-button message boxes that do not stop the caller.
#include "core/messagebox.h"

QMessageBox *openMessageBox(QMessageBox::Icon icon, const QString &title, const QString &text,
                            QMessageBox::StandardButton button, QWidget *parent)
{
    auto *box = new QMessageBox(icon, title, text, button, parent);
    box->setDefaultButton(button);
    box->setAttribute(Qt::WA_DeleteOnClose);
    box->setWindowModality(Qt::ApplicationModal);
    // The program's pads and progress windows stay on top; a box under them is lost.
    box->setWindowFlag(Qt::WindowStaysOnTopHint);
    box->show();
    return box;
}
