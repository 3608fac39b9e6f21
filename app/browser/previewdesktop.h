// SPDX-License-Identifier: GPL-2.0-or-later
// What the picture window asks of the desktop: message boxes, file dialogs, the
// default player and the mail client. Tests put their own answers in its place.
#pragma once

#include <QString>
#include <QStringList>

class QWidget;

class PreviewDesktop
{
public:
    virtual ~PreviewDesktop() = default;

    // One-button boxes: "Warning" boxes carry Yes, "Notice" boxes Ok, as their callers say.
    virtual void warning(QWidget *parent, const QString &title, const QString &text);
    virtual void notice(QWidget *parent, const QString &title, const QString &text);
    // A warning with Yes and No (No the default); true for Yes.
    virtual bool askYesNo(QWidget *parent, const QString &title, const QString &text);

    // Empty when cancelled.
    virtual QString saveFileName(QWidget *parent, const QString &title, const QString &folder,
                                 const QString &filter);
    virtual QString existingDirectory(QWidget *parent, const QString &title,
                                      const QString &folder);

    // Opens a file with the desktop's default application.
    virtual bool openWithDefaultApplication(const QString &path);
    // A new mail in the desktop's mail client with the files attached; false when
    // no mail client could be reached.
    virtual bool composeMail(const QStringList &attachments);
};
