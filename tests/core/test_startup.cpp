// SPDX-License-Identifier: GPL-2.0-or-later
// Start-up as a process: single instance, settings, translation and font; the warning box.
#include "core/brand.h"
#include "core/startup.h"

#include <QAbstractButton>
#include <QPushButton>
#include <QMessageBox>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>
#include <unistd.h>

namespace {
constexpr int ProcessGuardMs = 60000; // only against a hang; sanitizer builds start slowly

// A started probe and everything it printed so far.
struct Probe {
    // Held through unique_ptr because QProcess is a QObject and cannot be copied or moved; this
    // lets start() return a Probe by value while the running process keeps its address.
    std::unique_ptr<QProcess> process = std::make_unique<QProcess>();
    // Every trimmed line read so far, including lines that waitFor read past, so later filters see
    // the whole output in order.
    QStringList lines;

    // Reads until a line starts with prefix or the process ends; the line or empty.
    QString waitFor(const QString &prefix)
    {
        // Lines already in the buffer are drained before any wait, so a line that arrived with an
        // earlier chunk is found at once.
        while (true) {
            while (process->canReadLine()) {
                lines << QString::fromUtf8(process->readLine()).trimmed();
                // Only the newest line is tested; lines that do not match stay in lines for later
                // filters and later waitFor calls.
                if (lines.last().startsWith(prefix))
                    return lines.last();
            }
            // Ends when the process has exited and no whole line is buffered, or when no data
            // comes within the guard; any partial last line is left for finish to read.
            if (process->state() == QProcess::NotRunning || !process->waitForReadyRead(ProcessGuardMs))
                break;
        }
        // An empty result means the prefix never appeared, and callers test for that with isEmpty.
        return {};
    }

    // Waits for the end and collects the rest of the output.
    bool finish()
    {
        // An already exited process skips the wait, because QProcess::waitForFinished returns
        // false when the process is no longer running.
        const bool finished = process->state() == QProcess::NotRunning || process->waitForFinished(ProcessGuardMs);
        // readAll takes whatever waitFor left in the buffer; split drops blank lines but, unlike
        // waitFor, does not trim them.
        lines << QString::fromUtf8(process->readAll()).split('\n', Qt::SkipEmptyParts);
        return finished;
    }
};
} // namespace

// Each test starts STARTUP_PROBE as a child process inside a fresh temporary tree, so settings,
// runtime lock and home are kept apart for each test function.
class StartupTest : public QObject {
    Q_OBJECT

    std::unique_ptr<QTemporaryDir> m_dir;

    // This is where the probe's settings are expected under the XDG_CONFIG_HOME that start() sets;
    // writeSettings and the checks both use it.
    QString settingsFile() const
    {
        return m_dir->path() + "/config/" + currentBrand().settingsFolder + "/PLEXO.ini";
    }

    // An empty runtimeDir uses the prepared run folder, the marker "<unset>" removes
    // XDG_RUNTIME_DIR altogether, and any other value is passed through as given.
    Probe start(const QStringList &arguments, const QString &runtimeDir = {})
    {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        // HOME and XDG_CONFIG_HOME point into the temporary tree, so the probe reads and writes
        // only this test's settings and never the user's own.
        env.insert("HOME", m_dir->path() + "/home");
        env.insert("XDG_CONFIG_HOME", m_dir->path() + "/config");
        env.insert("XDG_RUNTIME_DIR", runtimeDir.isEmpty() ? m_dir->path() + "/run" : runtimeDir);
        if (runtimeDir == "<unset>") {
            // The guard falls back to a private folder in the temporary directory.
            env.remove("XDG_RUNTIME_DIR");
            // The tmp folder is not created here; the test that uses "<unset>" makes it before
            // starting.
            env.insert("TMPDIR", m_dir->path() + "/tmp");
        }
        // offscreen lets the probe create its widgets without any display.
        env.insert("QT_QPA_PLATFORM", "offscreen");
        // Removed so a value set in the developer's shell cannot reach the probe.
        env.remove("KESTRIX_DEBUG");
        Probe probe;
        probe.process->setProcessEnvironment(env);
        // Only standard error is forwarded to the test's own output; standard output stays
        // readable through the Probe.
        probe.process->setProcessChannelMode(QProcess::ForwardedErrorChannel);
        // start does not wait for the launch; the first waitFor or finish does all the waiting.
        probe.process->start(STARTUP_PROBE, arguments);
        return probe;
    }

    // QVERIFY inside this helper returns only from the helper; a failure is recorded, but the
    // calling test goes on.
    void writeSettings(const QByteArray &text)
    {
        QVERIFY(QDir().mkpath(QFileInfo(settingsFile()).path()));
        QFile file(settingsFile());
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(text);
    }

    // A missing file reads as the text "<missing>", so contains checks fail and show that text
    // instead of comparing against empty data.
    static QByteArray readAll(const QString &path)
    {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
    }

private slots:
    // Runs before each test function and replaces the tree, which deletes the previous one, so a
    // lock or settings file from one test cannot reach the next.
    void init()
    {
        m_dir = std::make_unique<QTemporaryDir>();
        QVERIFY(m_dir->isValid());
        QVERIFY(QDir(m_dir->path()).mkdir("run"));
        // Owner-only access, which the XDG base directory rules require for XDG_RUNTIME_DIR.
        QVERIFY(QFile::setPermissions(m_dir->path() + "/run", QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
    }

    // language is the number written to Language=; the unknown values 19 and -1 expect no
    // translation and the 10-point font.
    void startsAndLoadsLanguage_data()
    {
        QTest::addColumn<int>("language");
        QTest::addColumn<QString>("translation"); // file loaded from lang/, empty: none
        QTest::addColumn<int>("pointSize");
        QTest::newRow("0 English") << 0 << "" << 10;
        QTest::newRow("19 unknown") << 19 << "" << 10;
        QTest::newRow("-1 unknown") << -1 << "" << 10;
        QTest::newRow("3 German") << 3 << "de.qm" << 10;
        QTest::newRow("15 Arabic") << 15 << "ar.qm" << 12;
        QTest::newRow("16 Japanese") << 16 << "ja.qm" << 10;
        QTest::newRow("17 Korean") << 17 << "ko.qm" << 12;
    }
    void startsAndLoadsLanguage()
    {
        QFETCH(int, language);
        QFETCH(QString, translation);
        QFETCH(int, pointSize);
        // The file holds only Language, so the FrameRate check below shows that the probe filled
        // in missing keys and wrote them back.
        writeSettings("[BASIC_INFO]\nLanguage=" + QByteArray::number(language) + "\n");

        // With --quit the probe is expected to end on its own, which finish then checks.
        Probe probe = start({"--quit"});
        // Read before finish, so the lines up to STARTED are already in probe.lines when finish
        // appends the rest.
        const QString started = probe.waitFor("STARTED");
        QVERIFY2(probe.finish(), "the probe did not leave its event loop");
        QCOMPARE(probe.process->exitStatus(), QProcess::NormalExit);
        QCOMPARE(probe.process->exitCode(), 0);
        // The whole line is compared, so font family, size and about title must all match; for
        // example, row 17 expects "STARTED font=Arial,12 about=" followed by the brand title.
        QCOMPARE(started, QString("STARTED font=Arial,%1 about=%2").arg(pointSize).arg(currentBrand().title));

        // filter matches substrings, so any path may come before the file name; at most one load
        // may be logged.
        const QStringList loaded = probe.lines.filter("LOG runApplication -> translation ");
        if (translation.isEmpty()) {
            QVERIFY2(loaded.isEmpty(), qPrintable(loaded.join('\n')));
        } else {
            QCOMPARE(loaded.size(), 1);
            QVERIFY2(loaded.first().endsWith("/lang/" + translation), qPrintable(loaded.first()));
        }
        // Settings were loaded and completed; the language stays as chosen.
        const QByteArray file = readAll(settingsFile());
        // Newlines on both sides keep a value of 1 from matching a stored Language=17.
        QVERIFY(file.contains("\nLanguage=" + QByteArray::number(language) + "\n"));
        QVERIFY(file.contains("\nFrameRate=20\n"));
    }

    // The first row uses the prepared run folder; "<unset>" tests the fallback under TMPDIR.
    void secondInstanceIsRefused_data()
    {
        QTest::addColumn<QString>("runtimeDir");
        QTest::newRow("XDG_RUNTIME_DIR") << QString();
        QTest::newRow("no XDG_RUNTIME_DIR") << "<unset>";
    }
    void secondInstanceIsRefused()
    {
        QFETCH(QString, runtimeDir);
        // Created in both rows, but only the "<unset>" row uses it as TMPDIR.
        QVERIFY(QDir(m_dir->path()).mkdir("tmp"));
        // Started without --quit, so it keeps running and holds the lock while the second probe
        // starts.
        Probe first = start({}, runtimeDir);
        QVERIFY(!first.waitFor("STARTED").isEmpty());
        // The expected lock folder is either the run folder or a folder under tmp whose name ends
        // with the real user id from getuid.
        const QString lockFolder = runtimeDir.isEmpty() ? m_dir->path() + "/run"
                                                        : m_dir->path() + "/tmp/kestrix-runtime-" + QString::number(getuid());
        // The lock file name is fixed; its existence shows that the first instance took the lock.
        QVERIFY(QFileInfo::exists(lockFolder + "/{CC2DE26B-CFDB-4d53-968F-19BFEA7667DE}.lock"));
        const QByteArray settingsBefore = readAll(settingsFile());
        // Both content and modification time are kept, so the checks below also catch the refused
        // instance rewriting identical settings.
        const QDateTime modifiedBefore = QFileInfo(settingsFile()).lastModified();

        Probe second = start({"--quit"}, runtimeDir);
        QVERIFY(second.finish());
        QCOMPARE(second.process->exitStatus(), QProcess::NormalExit);
        QCOMPARE(second.process->exitCode(), 0);
        // Exactly one warning line with this text is allowed, and exit code 0 shows that a refusal
        // counts as a normal end.
        QCOMPARE(second.lines.filter("WARNING "), QStringList{"WARNING Existing more than one application instance."});
        QVERIFY(second.lines.filter("STARTED").isEmpty());
        QCOMPARE(readAll(settingsFile()), settingsBefore);
        QCOMPARE(QFileInfo(settingsFile()).lastModified(), modifiedBefore);
        // The refused start brought the running instance's windows forward.
        QVERIFY(!first.waitFor("LOG raiseWindows").isEmpty());

        // kill, not terminate, so this test does not depend on a clean shutdown; finish then only
        // reaps the process.
        first.process->kill();
        QVERIFY(first.finish());
    }

    void killedInstanceDoesNotBlockNextStart()
    {
        Probe first = start({});
        QVERIFY(!first.waitFor("STARTED").isEmpty());
        first.process->kill(); // SIGKILL: no clean-up runs
        QVERIFY(first.finish());
        // CrashExit confirms that the process was killed and did not end normally before the next
        // start.
        QCOMPARE(first.process->exitStatus(), QProcess::CrashExit);

        Probe next = start({"--quit"});
        // STARTED appearing shows that the lock left by the killed process was not taken as a
        // running instance.
        QVERIFY(!next.waitFor("STARTED").isEmpty());
        QVERIFY(next.finish());
        QCOMPARE(next.process->exitCode(), 0);
    }

    void unusableRuntimeFolderAsksForRestart()
    {
        // A plain file given as XDG_RUNTIME_DIR, so no lock can be created inside it.
        const QString notAFolder = m_dir->path() + "/file";
        QFile file(notAFolder);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.close();

        Probe probe = start({"--quit"}, notAFolder);
        QVERIFY(probe.finish());
        QCOMPARE(probe.process->exitStatus(), QProcess::NormalExit);
        QCOMPARE(probe.process->exitCode(), 0);
        QCOMPARE(probe.lines.filter("WARNING "), QStringList{"WARNING [01] Please restart the computer"});
        // No settings file exists, so the probe stopped before it saved any settings.
        QVERIFY(!QFileInfo::exists(settingsFile()));
    }

    // Runs inside the test process itself and calls showWarningBox directly instead of going
    // through a probe.
    void warningBoxHasOneYesButton()
    {
        QString title, text;
        QList<QMessageBox::StandardButton> buttons;
        QMessageBox::StandardButton defaultButton = QMessageBox::NoButton;
        // showWarningBox blocks in the box's own event loop, so this timer, started before the
        // call, inspects and closes the box; the captured locals stay alive because the call
        // returns only after the box closes.
        QTimer poll;
        connect(&poll, &QTimer::timeout, this, [&] {
            auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
            // Ticks that come before the box appears do nothing.
            if (!box)
                return;
            // Stopped first, so a later tick cannot act on the box again while it closes.
            poll.stop();
            title = box->windowTitle();
            text = box->text();
            for (QAbstractButton *button : box->buttons())
                buttons << box->standardButton(button);
            defaultButton = box->standardButton(box->defaultButton());
            // A Yes button is clicked; without one, reject closes the box so the call returns and
            // the compares below report the mismatch.
            box->button(QMessageBox::Yes) ? box->button(QMessageBox::Yes)->click() : box->reject();
        });
        poll.start(10);
        showWarningBox("Existing more than one application instance.");
        QCOMPARE(title, QString("Warning"));
        QCOMPARE(text, QString("Existing more than one application instance."));
        // Exactly one button, Yes, which must also be the default.
        QCOMPARE(buttons, QList<QMessageBox::StandardButton>{QMessageBox::Yes});
        QCOMPARE(defaultButton, QMessageBox::Yes);
    }
};

QTEST_MAIN(StartupTest)
#include "test_startup.moc"
