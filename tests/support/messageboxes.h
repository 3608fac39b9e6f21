// SPDX-License-Identifier: GPL-2.0-or-later
// The message boxes the program has open, read and closed by tests.
#pragma once

#include <QApplication>
#include <QMessageBox>
#include <QStringList>

// "title: text" of every open message box; the boxes are closed.
inline QStringList takeMessageBoxes()
{
    QStringList seen;
    for (QWidget *widget : QApplication::topLevelWidgets()) {
        auto *box = qobject_cast<QMessageBox *>(widget);
        if (!box || !box->isVisible())
            continue;
        seen << box->windowTitle() + QStringLiteral(": ") + box->text();
        box->close();
    }
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    return seen;
}
