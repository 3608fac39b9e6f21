// SPDX-License-Identifier: GPL-2.0-or-later
// The old model's auto tune and lamp from the pad's buttons, through the library
// binding and the platform, to the simulated camera the name file names.
#include "mainwindow/mainform.h"
#include "mainwindow/padcamera.h"
#include "core/log.h"
#include "core/resources.h"
#include "core/settingsstore.h"
#include "platform/platform.h"
#include "sim/firmware/firmware.h"
#include "sim/sim_bus.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QPushButton>
#include <QRegularExpression>
#include <QTest>

namespace sim = kestrix::platform::sim;

class TestOldModel : public QObject
{
    Q_OBJECT

    QTemporaryDir m_root;

    // Lies under the same temporary root whose config folder initTestCase makes the config home,
    // so each test writes the name file where the pad looks for it.
    QString nameFile() const { return m_root.filePath(QStringLiteral("config/plexo/OSTRELPORTNAME.dat")); }

    // Creates the folders, then limits the folder and the file to owner access. Any earlier extra
    // permission is reset on each call, so a test that wants the file writable by others must add
    // that bit afterwards.
    void writeNameFile(const QByteArray &text)
    {
        QDir().mkpath(QFileInfo(nameFile()).path());
        QFile::setPermissions(QFileInfo(nameFile()).path(),
                              QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        QFile file(nameFile());
        QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(text);
        file.close();
        file.setPermissions(QFile::ReadOwner | QFile::WriteOwner);
    }

    static sim::CameraFunctions camera()
    {
        // Yields an all-default CameraFunctions when the platform bus is not the simulated one or
        // has no "camera" firmware, so a missing simulator shows up as failed comparisons rather
        // than a crash.
        auto *bus = dynamic_cast<sim::SimBus *>(kestrix::platform::bus());
        auto firmware = bus ? bus->firmware("camera") : nullptr;
        return firmware ? firmware->functions() : sim::CameraFunctions{};
    }

    // The pad on the library binding, powered and ready after its first poll.
    static std::unique_ptr<MainForm> readyPad(QStringList *warnings)
    {
        // Warnings go into the caller's list, so a test can check that none were raised. Process
        // end is a no-op, so nothing can close the test process.
        auto pad = std::make_unique<MainForm>(plexoPadCamera());
        pad->setWarning([warnings](const QString &text, bool) { *warnings << text; });
        pad->setProcessEnd([](int) {});
        // Runs the first poll by hand, so the button states are already settled when the pad is
        // returned.
        pad->QueryTimer();
        return pad;
    }

private slots:
    void initTestCase()
    {
        QVERIFY(m_root.isValid());
        // Points the config home at the temporary root's config folder before the settings store
        // and the platform are set up.
        qputenv("XDG_CONFIG_HOME", m_root.filePath(QStringLiteral("config")).toLocal8Bit());
        setDataDirectory(QStringLiteral(KESTRIX_TEST_DATA_DIR));
        SettingsStore::initialise();
        QVERIFY(dynamic_cast<sim::SimBus *>(kestrix::platform::bus()));
    }

    void buttonsReachTheNamedCamera()
    {
        // The name file is written before the pad is built, so the first poll already finds the
        // simulated camera.
        writeNameFile("/dev/sim/usb/camera\n");
        QStringList warnings;
        auto pad = readyPad(&warnings);
        QCOMPARE(plexoPadCamera().deviceModel(), PLEXO_MODEL_OLD);
        QCOMPARE(pad->buttonState(AutoTune), 1);
        QCOMPARE(pad->buttonState(Lamp), 1);
        // Compares against a snapshot rather than fixed values, because the simulated camera keeps
        // its counters across tests in this process.
        const sim::CameraFunctions before = camera();

        QTest::mouseClick(pad->button(AutoTune), Qt::LeftButton);
        QCOMPARE(camera().autoTunes, before.autoTunes + 1);
        QTest::mouseClick(pad->button(Lamp), Qt::LeftButton);
        QCOMPARE(camera().lamp, !before.lamp);
        QTest::mouseClick(pad->button(Lamp), Qt::LeftButton);
        // A second press restores the starting lamp state, so each press toggles it once.
        QCOMPARE(camera().lamp, before.lamp);
        QVERIFY(warnings.isEmpty());
    }

    // Without a usable name or device the buttons send nothing and nothing breaks.
    void unnamedOrMissingCameraIsLeftAlone_data()
    {
        QTest::addColumn<QByteArray>("nameFile");
        QTest::addColumn<bool>("trusted");
        QTest::newRow("no name file") << QByteArray() << true;
        QTest::newRow("writable by others") << QByteArray("/dev/sim/usb/camera\n") << false;
        QTest::newRow("no such device") << QByteArray("/dev/sim/usb/missing\n") << true;
    }

    void unnamedOrMissingCameraIsLeftAlone()
    {
        QFETCH(QByteArray, nameFile);
        QFETCH(bool, trusted);
        // The pad is first made ready with a good name file, so both buttons are enabled before
        // the file is spoiled.
        writeNameFile("/dev/sim/usb/camera\n");
        QStringList warnings;
        auto pad = readyPad(&warnings);
        QCOMPARE(pad->buttonState(AutoTune), 1);

        QFile::remove(this->nameFile());
        if (!nameFile.isEmpty())
            writeNameFile(nameFile);
        // writeNameFile left the file owner-only, so the others-write bit is added here.
        if (!trusted)
            QFile::setPermissions(this->nameFile(), QFile::ReadOwner | QFile::WriteOwner | QFile::WriteOther);
        const sim::CameraFunctions before = camera();
        QStringList lines;
        // Captures log lines so the test can show that both presses were handled even though the
        // camera is left alone.
        setLogSink([&lines](const QString &line) { lines << line; });
        QTest::mouseClick(pad->button(AutoTune), Qt::LeftButton);
        QTest::mouseClick(pad->button(Lamp), Qt::LeftButton);
        // Unhooks the sink before the checks, so later log output never writes into the local list
        // after it is gone.
        setLogSink({});
        // Exactly one line per press, two in all, must report that it was meant for the old
        // model's device.
        QCOMPARE(lines.filter(QRegularExpression("^(AutoTune|Lamp) -> the old model's device")).size(), 2);
        QCOMPARE(camera().autoTunes, before.autoTunes);
        QCOMPARE(camera().lamp, before.lamp);
        // The press sends nothing, yet the button stays enabled, with no warning shown.
        QCOMPARE(pad->buttonState(AutoTune), 1);
        QVERIFY(warnings.isEmpty());
    }
};

QTEST_MAIN(TestOldModel)
#include "test_oldmodel.moc"
