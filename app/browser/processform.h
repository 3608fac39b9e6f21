// SPDX-License-Identifier: GPL-2.0-or-later
// The small progress window of a time lapse: pictures taken of the total, and a stop button.
#pragma once

#include <QWidget>

class QLabel;
class QPushButton;

class ProcessForm : public QWidget
{
    Q_OBJECT

public:
    explicit ProcessForm(QWidget *parent = nullptr);

    QString statusText() const;

signals:
    void SignalForStopTimeLapse();
    void UpdateTimeLapseStatus(bool active);
    void StartTimeLapse();
    void StopTimeLapse();

public slots:
    void ProcessFormShow();
    void CloseProcessForm();
    void TitleImagePress();
    void StopImagePress();
    void UpdateStatus(int current, int total);

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    QPushButton *m_titleImage;
    QPushButton *m_stopImage;
    QLabel *m_statusLabel;
    bool m_closing = false;
};
