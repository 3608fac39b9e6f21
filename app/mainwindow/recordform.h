// SPDX-License-Identifier: GPL-2.0-or-later
// The small recording control: a red button starts the recording, a stop button ends it.
#pragma once

#include <QWidget>

class QPushButton;
class WindowDragger;

class RecordForm : public QWidget
{
    Q_OBJECT

public:
    explicit RecordForm(QWidget *parent = nullptr);

    bool isRecording() const { return m_recording; }
    // The button getters hand out the form's own buttons, for connecting signals or for tests;
    // each pointer starts as null in the field initialisers below.
    QPushButton *recordButton() const { return m_record; }
    QPushButton *stopButton() const { return m_stop; }
    QPushButton *titleButton() const { return m_title; }

signals:
    void StartRecord();
    void StopRecord();
    void UpdateRecordStatus(bool shown);

public slots:
    void RecordFormVisible(bool bIsShow);
    void RecordImagePress();
    void StopImagePress();
    void TitleImagePress();
    void ShowRecordForm(bool show);
    void CloseRecordForm();
    void SwitchToStopStatus();

private:
    void showImages();

    QPushButton *m_title = nullptr;
    QPushButton *m_record = nullptr;
    QPushButton *m_stop = nullptr;
    // Moves the form by a handle widget: WindowDragger asks the window manager first and falls
    // back to following the mouse itself.
    WindowDragger *m_dragger = nullptr;
    // Read through isRecording; starts false.
    bool m_recording = false;
    bool m_placed = false;
};
