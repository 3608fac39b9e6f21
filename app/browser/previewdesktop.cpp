// SPDX-License-Identifier: GPL-2.0-or-later
// What the picture window asks of the desktop: message boxes, file dialogs, the
// default player and the mail client.
#include "browser/previewdesktop.h"

#include "browser/mailcomposer.h"

#include <QDesktopServices>
#include <QFileDialog>
#include <QMessageBox>
#include <QUrl>

void PreviewDesktop::warning(QWidget *parent, const QString &title, const QString &text)
{
    QMessageBox::warning(parent, title, text, QMessageBox::Yes, QMessageBox::Yes);
}

void PreviewDesktop::notice(QWidget *parent, const QString &title, const QString &text)
{
    QMessageBox::information(parent, title, text, QMessageBox::Ok, QMessageBox::Ok);
}

bool PreviewDesktop::askYesNo(QWidget *parent, const QString &title, const QString &text)
{
    // No is the default: what the question guards (deleting) cannot be undone.
    return QMessageBox::warning(parent, title, text, QMessageBox::Yes | QMessageBox::No,
                                QMessageBox::No)
        == QMessageBox::Yes;
}

QString PreviewDesktop::saveFileName(QWidget *parent, const QString &title, const QString &folder,
                                     const QString &filter)
{
    return QFileDialog::getSaveFileName(parent, title, folder, filter);
}

QString PreviewDesktop::existingDirectory(QWidget *parent, const QString &title,
                                          const QString &folder)
{
    return QFileDialog::getExistingDirectory(parent, title, folder);
}

bool PreviewDesktop::openWithDefaultApplication(const QString &path)
{
    return QDesktopServices::openUrl(QUrl::fromLocalFile(path));
}

bool PreviewDesktop::composeMail(const QStringList &attachments)
{
    return MailComposer::compose(attachments);
}
