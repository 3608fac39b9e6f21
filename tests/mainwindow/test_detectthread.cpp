// SPDX-License-Identifier: GPL-2.0-or-later
// The key-pad thread: each latched key press is reported once and acknowledged.
#include "fakepadcamera.h"

#include "mainwindow/detectthread.h"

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
        // Counted on this thread, as the pad receives them (a spy would count on the emitter's).
        QObject receiver;
        int freeze = 0;
        int capture = 0;
        connect(&thread, &DetectThread::FreezeKeyPadClick, &receiver, [&] { ++freeze; });
        connect(&thread, &DetectThread::CaptureKeyPadClick, &receiver, [&] { ++capture; });
        camera.setRegister(registers, 10, 1);
        camera.setRegister(registers, 11, 1);
        thread.start();
        QTRY_COMPARE(capture, 1);
        QCOMPARE(freeze, 1);
        // Acknowledged: the next rounds see nothing until the next press.
        QCOMPARE(camera.calls().size(), 2);
        camera.setRegister(registers, 11, 1);
        QTRY_COMPARE(capture, 2);
        QCOMPARE(freeze, 1);
        const QString write = registers == RegisterDialect::Heron ? "WriteToASIC_Heron" : "WriteToASIC_Plover_Heron";
        QCOMPARE(camera.calls(), (QStringList{write + "(10,0)", write + "(11,0)", write + "(11,0)"}));
    }
};

QTEST_GUILESS_MAIN(TestDetectThread)
#include "test_detectthread.moc"
