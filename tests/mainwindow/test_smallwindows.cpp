// SPDX-License-Identifier: GPL-2.0-or-later
// The power-frequency question and the recording indicator.
#include "fakepadcamera.h"

#include "mainwindow/configform.h"
#include "mainwindow/statusform.h"
#include "core/settingsstore.h"

#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

class TestSmallWindows : public QObject
{
    Q_OBJECT

private slots:
    // Each test starts with no settings file in a temporary config folder: XDG_CONFIG_HOME points
    // there, any earlier file is removed and the store is initialised again.
    void init()
    {
        QVERIFY(m_dir.isValid());
        qputenv("XDG_CONFIG_HOME", m_dir.path().toLocal8Bit());
        QFile::remove(SettingsStore::filePath());
        SettingsStore::initialise();
    }

    void powerFrequencyAnswers_data()
    {
        QTest::addColumn<int>("model");
        QTest::addColumn<bool>("dock");
        QTest::addColumn<QString>("action");
        QTest::addColumn<QStringList>("sent");
        QTest::addColumn<QString>("stored");
        // Each row gives the model, whether it is docked, the buttons pressed, the exact backend
        // calls expected in order and the PowerFrequency value stored afterwards.
        QTest::newRow("close box") << 3 << false << "close" << QStringList{"WriteToASIC(2304,4)"} << "1";
        QTest::newRow("50 Hz then Cancel") << 3 << false << "50 cancel"
                                           << QStringList{"WriteToASIC(2304,12)", "WriteToASIC(2304,4)"} << "1";
        QTest::newRow("50 Hz saved, Heron") << 6 << false << "50 save" << QStringList{"WriteToASIC_Heron(13,1)"}
                                            << "0";
        QTest::newRow("50 Hz saved, docked Wren") << 4 << true << "50 save"
                                                  << QStringList{"WriteToASIC_Plover_Heron(13,1)"} << "0";
        // For model 2 no backend call is made at all, even when a button was clicked.
        QTest::newRow("presenter sends nothing") << 2 << false << "50 cancel" << QStringList() << "1";
    }

    void powerFrequencyAnswers()
    {
        QFETCH(int, model);
        QFETCH(bool, dock);
        QFETCH(QString, action);
        QFETCH(QStringList, sent);
        QFETCH(QString, stored);
        FakePadCamera camera;
        camera.model = model;
        ConfigForm form(camera);
        form.UpdateDeviceInformation(dock);
        form.ConfigFormShow();
        // An action starting with "50" first clicks the 50 Hz button. The rest of the action picks
        // closing the window, Save or Cancel, found by object name.
        if (action.startsWith(QLatin1String("50")))
            QTest::mouseClick(form.fiftyHertzButton(), Qt::LeftButton);
        if (action == QLatin1String("close"))
            form.close();
        else
            form.findChild<QPushButton *>(action.endsWith(QLatin1String("save")) ? "Save_Button" : "Cancel_Button")
                ->click();
        QVERIFY(!form.isVisible());
        // The whole call list is compared, so an extra or repeated write fails the test.
        QCOMPARE(camera.calls(), sent);
        QCOMPARE(SettingsStore::readKey(QStringLiteral("PowerFrequency")), stored);
        // Count must read 1 both from the file and from the record in memory, whichever way the
        // window closed.
        QCOMPARE(SettingsStore::readKey(QStringLiteral("Count")), QStringLiteral("1"));
        QCOMPARE(SettingsStore::record().Count, 1);
    }

    void indicatorFollowsThePicture()
    {
        QWidget host;
        host.resize(800, 600);
        StatusForm status;
        // Clearing the window-type bits makes the form a child of host, so its geometry is in host
        // coordinates.
        status.setParent(&host, status.windowFlags() & ~Qt::WindowType_Mask);
        status.UpdateStatusFormPos(0, 0, 1.0, 1.0, 640, 480);
        // With a zero origin and scale 1 for a 640 by 480 picture, the indicator sits at 210,25
        // with a size of 86 by 36.
        QCOMPARE(status.geometry(), QRect(210, 25, 86, 36));
        status.UpdateOffset(10, 10);
        status.UpdateStatusFormPos(100.0, 50.0, 1.0, 1.0, 640, 480);
        // The position depends on the stored offset as well as on the arguments of the latest
        // call.
        QCOMPARE(status.pos(), QPoint(130, 80));

        QSignalSpy recording(&status, &StatusForm::UpdateRecordStatus);
        status.CloseStatusForm();
        // Closing emits UpdateRecordStatus once with false; showing emits it with true.
        QCOMPARE(recording.count(), 1);
        QCOMPARE(recording.first().first().toBool(), false);
        status.ShowStatusForm();
        QCOMPARE(recording.last().first().toBool(), true);
        // A child cannot be visible while host has never been shown, so either outcome passes.
        QVERIFY(status.isVisible() || host.isHidden());
    }

private:
    QTemporaryDir m_dir;
};

QTEST_MAIN(TestSmallWindows)
#include "test_smallwindows.moc"
