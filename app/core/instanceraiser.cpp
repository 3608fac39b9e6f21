// SPDX-License-Identifier: GPL-2.0-or-later
// A second start raises the running instance's windows, through a local socket named
// like the instance lock.
#include "core/instanceraiser.h"

#include "core/instanceguard.h"
#include "core/log.h"

#include <QLocalServer>
#include <QLocalSocket>

namespace {
constexpr char RaiseRequest[] = "raise\n";
constexpr int AskTimeoutMs = 1000;
} // namespace

InstanceRaiser::InstanceRaiser(QObject *parent)
    : QObject(parent)
{
}

QString InstanceRaiser::socketPath()
{
    return InstanceGuard::runtimeDirectory() + u'/'
        + QString::fromLatin1(InstanceGuard::InstanceEventName) + QStringLiteral(".sock");
}

bool InstanceRaiser::listen()
{
    // The lock is ours, so a socket file left there belongs to an ended instance.
    QLocalServer::removeServer(socketPath());
    m_server = new QLocalServer(this);
    m_server->setSocketOptions(QLocalServer::UserAccessOption);
    if (!m_server->listen(socketPath())) {
        logLine("InstanceRaiser::listen -> " + m_server->errorString());
        return false;
    }
    connect(m_server, &QLocalServer::newConnection, this, [this] {
        while (QLocalSocket *client = m_server->nextPendingConnection()) {
            connect(client, &QLocalSocket::readyRead, this, [this, client] {
                if (client->readAll().startsWith("raise"))
                    emit raiseRequested();
                client->disconnectFromServer();
            });
            connect(client, &QLocalSocket::disconnected, client, &QObject::deleteLater);
        }
    });
    return true;
}

bool InstanceRaiser::askRunningInstance()
{
    QLocalSocket socket;
    socket.connectToServer(socketPath());
    if (!socket.waitForConnected(AskTimeoutMs))
        return false;
    socket.write(RaiseRequest);
    return socket.waitForBytesWritten(AskTimeoutMs);
}
