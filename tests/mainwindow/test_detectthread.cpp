// SPDX-License-Identifier: GPL-2.0-or-later
// The key-pad thread: each latched key press is reported once and acknowledged.
#include "fakepadcamera.h"

#include "mainwindow/detectthread.h"

#include <QSignalSpy>
#include <QtTest>

class TestDetectThread : public QObject
{
    Q_OBJECT

private slots:
    void pressesReportedOnce_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<int>("dialect");
        QTest::newRow("Plover dock") << int(DetectThread::PloverDock) << int(RegisterDialect::Plover);
        QTest::newRow("Heron") << int(DetectThread::Heron) << int(RegisterDialect::Heron);
    }

    void pressesReportedOnce()
    {
        QFETCH(int, kind);
        QFETCH(int, dialect);
        const auto registers = RegisterDialect(dialect);
        FakePadCamera camera;
        DetectThread thread(camera, DetectThread::Kind(kind));
        QSignalSpy freeze(&thread, &DetectThread::FreezeKeyPadClick);
        QSignalSpy capture(&thread, &DetectThread::CaptureKeyPadClick);
        camera.setRegister(registers, 10, 1);
        camera.setRegister(registers, 11, 1);
        thread.start();
        QTRY_COMPARE(capture.count(), 1);
        QCOMPARE(freeze.count(), 1);
        // Acknowledged: the next rounds see nothing until the next press.
        QCOMPARE(camera.calls().size(), 2);
        camera.setRegister(registers, 11, 1);
        QTRY_COMPARE(capture.count(), 2);
        QCOMPARE(freeze.count(), 1);
        const QString write = registers == RegisterDialect::Heron ? "WriteToASIC_Heron" : "WriteToASIC_Plover_Heron";
        QCOMPARE(camera.calls(), (QStringList{write + "(10,0)", write + "(11,0)", write + "(11,0)"}));
    }
};

QTEST_GUILESS_MAIN(TestDetectThread)
#include "test_detectthread.moc"
