// SPDX-License-Identifier: GPL-2.0-or-later
// A second start raises the running instance's windows, through a local socket named
// like the instance lock.
#pragma once

#include <QObject>

class QLocalServer;

class InstanceRaiser : public QObject
{
    Q_OBJECT

public:
    explicit InstanceRaiser(QObject *parent = nullptr);

    // The running instance listens; only the holder of the instance lock may call it.
    bool listen();

    // A refused second start asks the running instance to come forward.
    static bool askRunningInstance();

    static QString socketPath();

signals:
    void raiseRequested();

private:
    QLocalServer *m_server = nullptr;
};
