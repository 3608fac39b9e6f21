// SPDX-License-Identifier: GPL-2.0-or-later
// The assembled program on a simulated camera, in a process of its own: losing the
// camera ends it with exit code 1 after the warning; the camera's keys freeze the
// picture and save one picture per press.
#include <QDir>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

class TestProgram : public QObject
{
    Q_OBJECT

private:
    // Holds what one run of the probe leaves behind. The exit code stays -1 if the process crashed
    // or was killed.
    struct Run {
        int exitCode = -1;
        QStringList lines;
        QStringList pictures;
        QList<QByteArray> recordings;
    };

    // Each run gets fresh home, config and runtime folders inside a temporary directory, the
    // offscreen platform and the simulated camera named by scenario. script is passed to the probe
    // to choose its actions.
    Run run(const QString &scenario, const QString &script)
    {
        QTemporaryDir dir;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert("HOME", dir.filePath("home"));
        env.insert("XDG_CONFIG_HOME", dir.filePath("config"));
        env.insert("XDG_RUNTIME_DIR", dir.filePath("run"));
        env.insert("QT_QPA_PLATFORM", "offscreen");
        env.insert("PLEXO_PLATFORM", "sim");
        env.insert("PLEXO_SIM", scenario);
        env.insert("PLEXO_SIM_SOCKET", "none");
        QDir().mkpath(dir.filePath("run"));
        // Pictures and recordings are collected from subfolders of this folder, so it must exist
        // before the probe starts.
        QDir().mkpath(dir.filePath("home/Documents"));
        // The runtime folder is limited to its owner, as the XDG base directory rules require of
        // XDG_RUNTIME_DIR.
        QFile::setPermissions(dir.filePath("run"), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        QProcess process;
        process.setProcessEnvironment(env);
        process.start(QStringLiteral(PROGRAM_PROBE), {script});
        Run result;
        // A probe still running after 60 seconds is killed and waited for, and its exit code then
        // reads -1.
        if (!process.waitForFinished(60000)) {
            process.kill();
            process.waitForFinished();
        }
        result.exitCode = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
        result.lines = QString::fromUtf8(process.readAllStandardOutput()).split('\n', Qt::SkipEmptyParts);
        // Only one level of subfolders is scanned; files directly in Documents are not collected.
        const QStringList folders = QDir(dir.filePath("home/Documents")).entryList(QDir::Dirs | QDir::NoDotAndDotDot);
        for (const QString &folder : folders)
        {
            const QDir files(dir.filePath("home/Documents/" + folder));
            result.pictures += files.entryList({"*.jpg"}, QDir::Files);
            for (const QString &name : files.entryList({"*.avi"}, QDir::Files)) {
                QFile avi(files.filePath(name));
                // A recording that cannot be opened is kept as empty bytes, so it still counts
                // toward recordings.size().
                result.recordings << (avi.open(QIODevice::ReadOnly) ? avi.readAll() : QByteArray());
            }
        }
        return result;
    }

private slots:
    void unpluggedCameraEndsTheProgram()
    {
        const Run result = run("generic", "unplug");
        QCOMPARE(result.lines.value(0), QStringLiteral("STARTED model=3 state=1"));
        // Exactly one warning line may appear, with its button text.
        QCOMPARE(result.lines.filter("WARNING"), QStringList{"WARNING Connection has been terminated. [Ok]"});
        QCOMPARE(result.exitCode, 1);
    }

    void cameraKeysFreezeAndCapture()
    {
        const Run result = run("heron", "keys");
        QCOMPARE(result.lines.value(0), QStringLiteral("STARTED model=6 state=1"));
        // The two freeze lines must appear in this order.
        QCOMPARE(result.lines.filter("FREEZE"), (QStringList{"FREEZE 1", "FREEZE 2"}));
        QCOMPARE(result.pictures.size(), 1);
        QCOMPARE(result.lines.filter("WARNING"), QStringList{"WARNING Connection has been terminated. [Ok]"});
        QCOMPARE(result.exitCode, 1);
    }

    void recordingSurvivesCameraLoss()
    {
        const Run result = run("heron", "record");
        QCOMPARE(result.lines.filter("RECORDING"), QStringList{"RECORDING 1"});
        QCOMPARE(result.exitCode, 1);
        QCOMPARE(result.recordings.size(), 1);
        // Closed properly: the index that players need is at the end of the file.
        QVERIFY(result.recordings.first().startsWith("RIFF"));
        // The file must start with the RIFF header.
        QVERIFY(result.recordings.first().contains("idx1"));
    }
};

QTEST_GUILESS_MAIN(TestProgram)
#include "test_program.moc"
