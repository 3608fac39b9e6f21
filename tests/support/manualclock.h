// SPDX-License-Identifier: GPL-2.0-or-later
// A time-lapse clock that tests set and move forward: timers fire as time passes over
// them, in order, without any real waiting.
#pragma once

#include "mainwindow/timelapseclock.h"

#include <map>

class ManualClock : public TimeLapseClock
{
public:
    explicit ManualClock(QDateTime start) : m_now(start) {}

    QDateTime now() const override { return m_now; }
    void setNow(const QDateTime &now) { m_now = now; }

    int startRepeating(int periodMs) override
    {
        const int id = m_nextId++;
        m_timers[id] = {qMax(periodMs, 1), m_now.addMSecs(qMax(periodMs, 1))};
        return id;
    }
    void stopRepeating(int id) override { m_timers.erase(id); }

    int runningTimers() const { return int(m_timers.size()); }
    int periodOf(int id) const { return m_timers.count(id) ? m_timers.at(id).period : 0; }

    // Moves the time forward by ms, firing every timer that falls due on the way.
    void advance(qint64 ms)
    {
        const QDateTime end = m_now.addMSecs(ms);
        for (;;) {
            auto next = m_timers.end();
            for (auto it = m_timers.begin(); it != m_timers.end(); ++it)
                if (it->second.due <= end && (next == m_timers.end() || it->second.due < next->second.due))
                    next = it;
            if (next == m_timers.end())
                break;
            const int id = next->first;
            m_now = next->second.due;
            next->second.due = m_now.addMSecs(next->second.period);
            emit timeout(id); // may stop or start timers
        }
        m_now = end;
    }

private:
    struct Timer {
        int period;
        QDateTime due;
    };
    QDateTime m_now;
    std::map<int, Timer> m_timers;
    int m_nextId = 1;
};
