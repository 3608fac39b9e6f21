// SPDX-License-Identifier: GPL-2.0-or-later
// The time-lapse settings dialog: start now or at a chosen moment, the interval, stop
// after a duration or a number of pictures, and the file-name prefix.
#pragma once

#include <QString>
#include <QWidget>

class QButtonGroup;
class QDateEdit;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QTimeEdit;
class TimeLapseClock;

class TimeLapseForm : public QWidget
{
    Q_OBJECT

public:
    // The clock is not owned; null is the wall clock.
    explicit TimeLapseForm(TimeLapseClock *clock = nullptr, QWidget *parent = nullptr);

signals:
    void TimeLapseFormClose();
    void TimeLapseInformation(int stopType, qreal interval, qreal hours, qreal frames);
    void EnableTimeLapse(int startType, QString prefix, int startDate, int startTime);
    // The folder the pictures go to, sent just before EnableTimeLapse.
    void TimeLapseDirectory(QString folder);

public slots:
    void TimeLapseFormShow();
    void CloseTimeLapseForm();
    void DirectoryButtonPress();
    void CancelButtonPress();
    void OkButtonPress();
    void IntervalEditOnChanged(QString text);
    void TimeEditOnChanged(QString text);
    void FrameEditOnChanged(QString text);
    void NowRadioButtonClicked();
    void OrderRadioButtonClicked();
    void TimeRadioButtonClicked();
    void FrameRadioButtonClicked();

protected:
    void closeEvent(QCloseEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    // Non-numbers count as 0, and so do "inf" and "nan".
    static double fieldValue(const QString &text);
    static bool inRange(const QString &text, int limit);
    void buildWindow();
    void retranslate();
    void checkField(QLineEdit *edit, const QString &text, int limit, const QString &message,
                    const QString &restore);
    bool fieldsComplete();
    void warn(const QString &text);
    void saveSettings(qreal interval, qreal hours, qreal frames, const QString &prefix);

    TimeLapseClock *m_clock;
    bool m_accepted = false;
    bool m_restoring = false;
    QString m_shownInterval;
    QString m_shownTime;
    QString m_shownFrame;

    QLineEdit *m_directoryEdit = nullptr;
    QPushButton *m_directoryButton = nullptr;
    QLabel *m_fileNameLabel = nullptr;
    QLineEdit *m_fileNameEdit = nullptr;
    QLabel *m_patternLabel = nullptr;
    QGroupBox *m_startGroup = nullptr;
    QRadioButton *m_nowRadio = nullptr;
    QRadioButton *m_orderRadio = nullptr;
    QDateEdit *m_dateEdit = nullptr;
    QTimeEdit *m_timeEdit = nullptr;
    QGroupBox *m_settingsGroup = nullptr;
    QLabel *m_intervalLabel = nullptr;
    QLineEdit *m_intervalEdit = nullptr;
    QLabel *m_secondsLabel = nullptr;
    QRadioButton *m_timeRadio = nullptr;
    QLineEdit *m_timeEditField = nullptr;
    QLabel *m_hoursLabel = nullptr;
    QRadioButton *m_frameRadio = nullptr;
    QLineEdit *m_frameEdit = nullptr;
    QLabel *m_framesLabel = nullptr;
    QPushButton *m_okButton = nullptr;
    QPushButton *m_cancelButton = nullptr;
};
