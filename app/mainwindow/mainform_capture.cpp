// SPDX-License-Identifier: GPL-2.0-or-later
// The control pad's still capture and record button.
#include "mainwindow/mainform.h"

#include "mainwindow/padcamera.h"
#include "mainwindow/picturecomposer.h"
#include "core/log.h"

#include <QDateTime>
#include <QDir>

namespace {
constexpr qint64 CaptureSpaceMiB = 2;
constexpr qint64 RecordSpaceMiB = 500;
} // namespace

bool MainForm::enoughFreeSpace(qint64 mebibytes) const
{
    return freeMebibytes(m_storagePath.isEmpty() ? QDir::homePath() : m_storagePath) >= mebibytes;
}

void MainForm::warn(const QString &text)
{
    m_warning(text, false);
}

void MainForm::CaptureButtonPress()
{
    if (m_states[Capture] == 1)
        setState(Capture, 2);
}

void MainForm::CaptureButtonRelease()
{
    if (m_states[Capture] == 0)
        return;
    if (!enoughFreeSpace(CaptureSpaceMiB)) {
        warn(tr("There is not enough free disk space to save the file."));
        setState(Capture, 1);
        return;
    }
    emit ClearSelection();
    emit EnableThumbThread(false);
    setState(Capture, 2);
    m_states[Capture] = 0;     // busy: presses are ignored until the file is written

    const QString stem = QDateTime::currentDateTime().toString(QStringLiteral("MM-dd-yyyy-hh-mm-ss"));
    QImage scene;
    emit GetSceneContent(scene);

    QImage frame;
    if (m_states[Freeze] == 2) {
        // The picture window answers on this thread before the emit returns.
        emit QueryFreezeImage();
        frame = m_freezeImage;
    } else {
        frame = m_camera.stillFrame();
    }
    const QSize size = !frame.isNull() ? frame.size() : (!scene.isNull() ? scene.size() : QSize(640, 480));
    QImage picture;
    if (frame.format() == QImage::Format_RGB32 && !frame.isDetached()) {
        picture = composePicture(frame, scene, size);
    } else if (frame.format() == QImage::Format_RGB32) {
        // The frame is ours alone: the annotations are painted straight onto it, which
        // gives the same pixels as the frame drawn behind them, without another copy.
        picture = std::move(frame);
        drawSceneOver(picture, scene);
    } else {
        picture = composePicture(frame, scene, size);
    }
    const QString path = savePictureJpeg(picture, m_storagePath, stem);
    if (path.isEmpty())
        warn(tr("Image save failed !!!"));
    else
        logLine(QStringLiteral("CaptureButtonRelease -> ") + path);
    setState(Capture, 1);
    emit EnableThumbThread(true);
}

void MainForm::RecordButtonPress()
{
    if (m_states[Record] == 0 || m_recording)
        return;
    if (m_states[Record] == 1) {
        if (!enoughFreeSpace(RecordSpaceMiB)) {
            warn(tr("There is not enough free disk space to save the file."));
            return;
        }
        setState(Record, 2);
        for (PadButton button : {Capture, Freeze, TimeLapse})
            setState(button, 0);
        emit SetRecordFormVisible(true);
        return;
    }
    setState(Record, 1);
    for (PadButton button : {Capture, Freeze, TimeLapse})
        setState(button, 1);
    emit SetRecordFormVisible(false);
}
