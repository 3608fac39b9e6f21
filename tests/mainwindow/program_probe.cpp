// SPDX-License-Identifier: GPL-2.0-or-later
// The whole program on a simulated camera, driven by a script, reporting on stdout.
// "unplug": the camera goes away. "keys": the live view starts, the camera's capture
// and freeze keys are pressed, then the camera goes away. "record": the live view starts,
// a recording runs, then the camera goes away.
#include "core/applicationwindows.h"
#include "core/resources.h"
#include "core/startup.h"

#include "platform/sim.h"

#include <QApplication>
#include <QDir>
#include <QMessageBox>
#include <QTimer>

#include <cstdio>

namespace {

void print(const QString &line)
{
    std::printf("%s\n", line.toUtf8().constData());
    std::fflush(stdout);
}

void unplugLater(int ms)
{
    QTimer::singleShot(ms, qApp, [] {
        print(QStringLiteral("UNPLUG"));
        kestrix::platform::sim::simulator()->setPlugged("camera", false);
    });
}

// The picture window reports what it cannot do after the camera is gone; nobody is
// there to answer, so the probe answers for them.
void answerMessageBoxes()
{
    auto *poll = new QTimer(qApp);
    QObject::connect(poll, &QTimer::timeout, qApp, [] {
        if (auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget())) {
            print(QStringLiteral("MESSAGE %1").arg(box->text()));
            box->done(QMessageBox::Ok);
        }
    });
    poll->start(50);
}

void pressKeys(MainForm *pad)
{
    auto *sim = kestrix::platform::sim::simulator();
    sim->pressKey("camera", "capture");
    QTimer::singleShot(1500, qApp, [pad, sim] {
        print(QStringLiteral("FREEZE %1").arg(pad->buttonState(Freeze)));
        sim->pressKey("camera", "freeze");
        QTimer::singleShot(1500, qApp, [pad] {
            print(QStringLiteral("FREEZE %1").arg(pad->buttonState(Freeze)));
            unplugLater(0);
        });
    });
}

} // namespace

int main(int argc, char **argv)
{
    const QString script = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QString();
    setDataDirectory(QStringLiteral(KESTRIX_TEST_DATA_DIR));

    StartupHooks hooks;
    hooks.beforeEventLoop = [script](ApplicationWindows &windows) {
        MainForm *pad = windows.mainForm.get();
        pad->setWarning([](const QString &text, bool ok) {
            print(QStringLiteral("WARNING %1 [%2]").arg(text, ok ? "Ok" : "Yes"));
        });
        print(QStringLiteral("STARTED model=%1 state=%2").arg(pad->deviceModel()).arg(pad->deviceState()));
        if (script == QLatin1String("unplug")) {
            unplugLater(200);
            return;
        }
        RecordForm *record = windows.recordForm.get();
        const bool recording = script == QLatin1String("record");
        QObject::connect(windows.previewForm.get(), &PreviewForm::StartGrabFrameFromHeronX, qApp,
                         [pad, record, recording] {
                             if (!recording) {
                                 QTimer::singleShot(500, qApp, [pad] { pressKeys(pad); });
                                 return;
                             }
                             pad->RecordButtonPress();
                             record->RecordImagePress();
                             print(QStringLiteral("RECORDING %1").arg(pad->isRecording()));
                             unplugLater(14000);   // past the warm-up, while frames are written
                             answerMessageBoxes();
                         },
                         Qt::SingleShotConnection);
        pad->PreviewButtonPress();
    };
    return runApplication(argc, argv, hooks);
}
