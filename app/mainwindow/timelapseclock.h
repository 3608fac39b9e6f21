// SPDX-License-Identifier: GPL-2.0-or-later
// The wall clock and the repeating timers of a time lapse, behind one object so tests
// can set the time and let it run without waiting.
#pragma once

#include <QDateTime>
#include <QObject>

class TimeLapseClock : public QObject
{
    Q_OBJECT

public:
    explicit TimeLapseClock(QObject *parent = nullptr);

    // The local date and time.
    virtual QDateTime now() const;

    // Starts a timer that fires every periodMs (at least 1) until stopped; returns its id,
    // never 0 or -1.
    virtual int startRepeating(int periodMs);
    // Ids not running are ignored.
    virtual void stopRepeating(int id);

signals:
    void timeout(int id);

protected:
    void timerEvent(QTimerEvent *event) override;
};
