// SPDX-License-Identifier: GPL-2.0-or-later
// The message boxes the program has open, read and closed by tests.
#pragma once

#include <QApplication>
#include <QMessageBox>
#include <QStringList>

// "title: text [button]" of every open message box; the boxes are closed.
inline QStringList takeMessageBoxes()
{
    QStringList seen;
    for (QWidget *widget : QApplication::topLevelWidgets()) {
        auto *box = qobject_cast<QMessageBox *>(widget);
        if (!box || !box->isVisible())
            continue;
        const QMessageBox::StandardButtons buttons = box->standardButtons();
        const QString button = buttons == QMessageBox::Yes ? QStringLiteral("Yes")
            : buttons == QMessageBox::Ok                   ? QStringLiteral("Ok")
                                                           : QStringLiteral("other buttons");
        seen << QStringLiteral("%1: %2 [%3]").arg(box->windowTitle(), box->text(), button);
        box->close();
    }
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    return seen;
}
