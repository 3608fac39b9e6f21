// SPDX-License-Identifier: GPL-2.0-or-later
// The shutter sound of the capture key, played through the desktop's audio.
#pragma once

#include <QObject>
#include <QString>
#include <QTimer>

typedef struct _GstElement GstElement;

class CaptureSound : public QObject
{
    Q_OBJECT

public:
    explicit CaptureSound(QObject *parent = nullptr);
    ~CaptureSound() override;

    // Starts the sound and returns at once; a press while it plays starts it anew.
    // Without an audio output nothing is heard and nothing is reported.
    void play();

    // How many times play() was asked for (tests count the presses heard).
    int playCount() const { return m_playCount; }

private:
    void watchBus();
    void release();

    QString m_file;
    GstElement *m_pipeline = nullptr;
    QTimer m_busTimer;
    int m_playCount = 0;
};
