// SPDX-License-Identifier: GPL-2.0-or-later
// The time-lapse settings dialog: accepting the settings.
#include "browser/timelapseform.h"

#include "core/settingsstore.h"
#include "mainwindow/timelapseclock.h"

#include <QDateEdit>
#include <QLineEdit>
#include <QRadioButton>
#include <QTimeEdit>

namespace {
constexpr int PrefixBytes = 63;

// The year, month and day digits read as one number, so for four-digit years a later day always
// gives a larger number. The past-start check relies on this order.
int dateNumber(const QDate &date)
{
    return date.toString(QStringLiteral("yyyyMMdd")).toInt();
}

// 24-hour time as a number: 9:05:07 gives 90507. Times of the same day therefore compare as
// numbers.
int timeNumber(const QTime &time)
{
    return time.toString(QStringLiteral("HHmmss")).toInt();
}
} // namespace

void TimeLapseForm::OkButtonPress()
{
    if (!fieldsComplete())
        return;

    // Values are taken as typed and sent as reals with any fraction kept. saveSettings stores them
    // truncated.
    const qreal interval = fieldValue(m_intervalEdit->text());
    const qreal hours = fieldValue(m_timeEditField->text());
    const qreal frames = fieldValue(m_frameEdit->text());
    // 1 stops after a duration in hours, 2 after a number of frames.
    const int stopType = m_frameRadio->isChecked() ? 2 : 1;
    // Sent before the start-time check, so a refused start has already delivered this information.
    emit TimeLapseInformation(stopType, interval, hours, frames);

    const int startDate = dateNumber(m_dateEdit->date());
    const int startTime = timeNumber(m_timeEdit->time());
    const QString prefix = SettingsStore::cutToUtf8Bytes(m_fileNameEdit->text(), PrefixBytes);

    if (m_nowRadio->isChecked()) {
        emit TimeLapseDirectory(m_directoryEdit->text());
        // Start type 1 means now. The date and time sent are still the disabled editors' values.
        emit EnableTimeLapse(1, prefix, startDate, startTime);
    } else {
        const QDateTime now = m_clock->now();
        const int today = dateNumber(now.date());
        // Compares the day first, then the time. A start equal to the current second passes.
        if (startDate < today || (startDate == today && startTime < timeNumber(now.time()))) {
            warn(tr("Please reelect the start time."));
            return;
        }
        emit TimeLapseDirectory(m_directoryEdit->text());
        emit EnableTimeLapse(2, prefix, startDate, startTime);
    }

    // Set before close so that closeEvent does not send TimeLapseFormClose.
    m_accepted = true;
    saveSettings(interval, hours, frames, prefix);
    close();
}

void TimeLapseForm::saveSettings(qreal interval, qreal hours, qreal frames, const QString &prefix)
{
    SettingsRecord &settings = SettingsStore::record();
    // int() truncates, so an interval typed as 2.5 is stored, and shown at the next opening, as 2.
    settings.TimeLapseInterval = int(interval);
    settings.TimeLapseTime = int(hours);
    settings.TimeLapseFrame = int(frames);
    settings.TimeLapseFileName = prefix;
    SettingsStore::writeKey(QStringLiteral("TimeLapseInterval"),
                            QString::number(settings.TimeLapseInterval));
    SettingsStore::writeKey(QStringLiteral("TimeLapseTime"), QString::number(settings.TimeLapseTime));
    SettingsStore::writeKey(QStringLiteral("TimeLapseFrame"),
                            QString::number(settings.TimeLapseFrame));
    SettingsStore::writeKey(QStringLiteral("TimeLapseFileName"), prefix);
}
