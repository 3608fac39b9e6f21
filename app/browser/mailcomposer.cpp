// SPDX-License-Identifier: GPL-2.0-or-later
// Opens a new mail in the desktop's mail client with files attached.
#include "browser/mailcomposer.h"

#include "core/log.h"

#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QDBusMetaType>
#include <QDBusUnixFileDescriptor>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QVariantMap>

#include <fcntl.h>
#include <unistd.h>

#include <vector>

namespace {

const char *PortalService = "org.freedesktop.portal.Desktop";

bool composeThroughPortal(const QStringList &attachments)
{
    QDBusConnection bus = QDBusConnection::sessionBus();
    // Without a session bus or a registered portal, the function returns false at once and compose
    // falls back to xdg-email, with no call left to time out.
    if (!bus.isConnected() || !bus.interface()
        || !bus.interface()->isServiceRegistered(QString::fromLatin1(PortalService)))
        return false;

    // The descriptor list must be registered before it can be marshalled inside the options map.
    qDBusRegisterMetaType<QList<QDBusUnixFileDescriptor>>();
    std::vector<int> fds;
    QList<QDBusUnixFileDescriptor> handles;
    for (const QString &path : attachments) {
        // O_CLOEXEC keeps the descriptor out of processes started later. A file that cannot be
        // opened is skipped, and the mail is still composed with the others.
        const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_CLOEXEC);
        if (fd < 0) {
            logLine(logcat::Browser, LogLevel::Warning, QStringLiteral("MailComposer -> cannot open attachment ") + path);
            continue;
        }
        fds.push_back(fd);
        handles << QDBusUnixFileDescriptor(fd); // keeps its own duplicate
    }
    QVariantMap options;
    if (!handles.isEmpty())
        options.insert(QStringLiteral("attachment_fds"), QVariant::fromValue(handles));

    QDBusMessage call = QDBusMessage::createMethodCall(
        QString::fromLatin1(PortalService), QStringLiteral("/org/freedesktop/portal/desktop"),
        QStringLiteral("org.freedesktop.portal.Email"), QStringLiteral("ComposeEmail"));
    // The empty string is the portal's parent-window argument; the options carry the attachments.
    call << QString() << options;
    // The call blocks the caller for at most five seconds.
    const QDBusMessage reply = bus.call(call, QDBus::Block, 5000);
    for (int fd : fds)
        ::close(fd);
    // An error reply, a timeout included, returns false so compose tries xdg-email.
    if (reply.type() == QDBusMessage::ErrorMessage) {
        logLine(logcat::Browser, LogLevel::Warning, QStringLiteral("MailComposer -> portal: ") + reply.errorMessage());
        return false;
    }
    return true;
}

} // namespace

QStringList MailComposer::xdgEmailArguments(const QStringList &attachments)
{
    QStringList arguments;
    for (const QString &path : attachments)
        arguments << QStringLiteral("--attach") << path;
    return arguments;
}

bool MailComposer::compose(const QStringList &attachments)
{
    if (composeThroughPortal(attachments))
        return true;
    const QString program = QStandardPaths::findExecutable(QStringLiteral("xdg-email"));
    if (program.isEmpty())
        return false;
    // True means only that xdg-email started, not that a mail window appeared.
    return QProcess::startDetached(program, xdgEmailArguments(attachments));
}
