// SPDX-License-Identifier: GPL-2.0-or-later
// One-button message boxes that do not stop the caller: timers and field checks go on
// while the box waits for the user, and no event loop is nested inside them.
#pragma once

#include <QMessageBox>
#include <QString>

class QWidget;

// Shows an application-modal box that deletes itself when closed; returns it at once.
QMessageBox *openMessageBox(QMessageBox::Icon icon, const QString &title, const QString &text,
                            QMessageBox::StandardButton button, QWidget *parent = nullptr);
