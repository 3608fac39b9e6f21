// SPDX-License-Identifier: GPL-2.0-or-later
// The wall clock and the repeating timers of a time lapse.
#include "mainwindow/timelapseclock.h"

#include <QTimerEvent>

TimeLapseClock::TimeLapseClock(QObject *parent) : QObject(parent) {}

QDateTime TimeLapseClock::now() const
{
    return QDateTime::currentDateTime();
}

int TimeLapseClock::startRepeating(int periodMs)
{
    // Precise: a coarse timer may drift by 5 % of the period, a minute an hour.
    return startTimer(qMax(periodMs, 1), Qt::PreciseTimer);
}

void TimeLapseClock::stopRepeating(int id)
{
    if (id > 0)
        killTimer(id);
}

void TimeLapseClock::timerEvent(QTimerEvent *event)
{
    emit timeout(event->timerId());
}
