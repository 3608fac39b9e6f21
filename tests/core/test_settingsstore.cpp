// SPDX-License-Identifier: GPL-2.0-or-later
// The settings file: first start, repairs at load, odd values, and writes that survive a kill.
#include "core/brand.h"
#include "core/log.h"
#include "core/settingsstore.h"

#include <QProcess>
#include <QFileInfo>
#include <sys/stat.h>
#include <unistd.h>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>
#include <sys/resource.h>

namespace {
// The keys a first start writes, in file order. AudioName is not among them, and
// writeKeyChangesOneKey reads it back empty.
const QStringList defaultsOrder{
    "EnableVideoCodec", "VideoCodec", "EnableAudioRecorder", "CapturePath", "SimpleMode",
    "AutoExposure", "AutoWhiteBalance", "PhotoText", "Rotate", "PowerFrequency", "Brightness",
    "Zoom", "Resolution", "Resolution2", "Count", "Language", "AnyTimeAF", "DeviceModel",
    "FrameRate", "TimeLapseInterval", "TimeLapseFrame", "TimeLapseTime", "TimeLapseFileName"};

// A record field as text, for the keys the table below looks at.
QString recordValue(const QString &key)
{
    // The record is fetched on each call, so the fields reflect the most recent initialise.
    const SettingsRecord &r = SettingsStore::record();
    const QMap<QString, QString> fields{
        {"EnableVideoCodec", QString::number(r.EnableVideoCodec)},
        {"VideoCodec", r.VideoCodec},
        {"AudioName", r.AudioName},
        {"CapturePath", r.CapturePath},
        {"PowerFrequency", QString::number(r.PowerFrequency)},
        {"Brightness", QString::number(r.Brightness)},
        {"Zoom", QString::number(r.Zoom)},
        {"Resolution", QString::number(r.Resolution)},
        {"Resolution2", r.Resolution2},
        {"Language", QString::number(r.Language)},
        {"FrameRate", QString::number(r.FrameRate)},
        {"TimeLapseFileName", r.TimeLapseFileName},
    };
    // A key outside the map gives "<not in test map>", so a row that names one fails its
    // comparison instead of matching an empty value.
    return fields.value(key, "<not in test map>");
}

QByteArray readAll(const QString &path)
{
    QFile file(path);
    // A missing or unopenable file reads as empty, which the killed first-start row compares
    // against.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Keys in the order the file lists them.
QStringList fileKeys(const QString &path)
{
    QStringList keys;
    for (const QByteArray &line : readAll(path).split('\n')) {
        // Lines without '=', such as the section header, or that begin with '=' are skipped.
        const qsizetype eq = line.indexOf('=');
        if (eq > 0)
            keys << QString::fromUtf8(line.left(eq));
    }
    return keys;
}

// The text after "key=" as it stands in the file: values are written as plain text.
QString fileValue(const QString &path, const QString &key)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    // Matching "key=" rather than just the key keeps a search for Resolution from stopping at
    // Resolution2; the first matching line wins.
    for (const QByteArray &line : file.readAll().split('\n'))
        if (line.startsWith(key.toUtf8() + '='))
            return QString::fromUtf8(line.mid(key.toUtf8().size() + 1));
    // A key missing from the file gives a null string, which the unusable-file test counts as
    // empty.
    return {};
}
} // namespace

class SettingsStoreTest : public QObject {
    Q_OBJECT

    std::unique_ptr<QTemporaryDir> m_dir;

    // Lies inside the fresh temporary folder that init makes for each test.
    QString home() const { return m_dir->path() + "/home"; }
    // The capture folder a first start picks: Documents under HOME, then the brand's capture
    // folder name.
    QString defaultCapture() const { return home() + "/Documents/" + currentBrand().captureFolder; }

    // A complete file with no default value in it, the row's key replaced or left out.
    QList<QPair<QString, QString>> baseValues() const
    {
        // Every value differs from its default, so any key the store repairs or reparses shows up
        // as a change. Resolution2 is quoted here, unlike the unquoted default a first start
        // writes.
        return {{"EnableVideoCodec", "0"}, {"VideoCodec", "Cinepak"}, {"EnableAudioRecorder", "1"},
                {"AudioName", "USB Mic"}, {"CapturePath", home() + "/captures"}, {"SimpleMode", "1"},
                {"AutoExposure", "1"}, {"AutoWhiteBalance", "0"}, {"PhotoText", "1"}, {"Rotate", "2"},
                {"PowerFrequency", "0"}, {"Brightness", "7"}, {"Zoom", "4"}, {"Resolution", "3"},
                {"Resolution2", "\"YUY2,640x480\""}, {"Count", "1"}, {"Language", "3"}, {"AnyTimeAF", "1"},
                {"DeviceModel", "6"}, {"FrameRate", "15"}, {"TimeLapseInterval", "10"},
                {"TimeLapseFrame", "50"}, {"TimeLapseTime", "2"}, {"TimeLapseFileName", "Lesson"}};
    }

    void writeRawFile(const QByteArray &text)
    {
        // Creates the settings folder first, because the fresh config home has none.
        QVERIFY(QDir().mkpath(SettingsStore::folder()));
        QFile file(SettingsStore::filePath());
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(text);
    }

    // Runs the helper writer program under a file-size limit and reports whether it exited
    // normally or was killed.
    QProcess::ExitStatus runWriter(const QStringList &arguments, rlim_t fileSizeLimit)
    {
        QProcess writer;
        writer.setProgram(SETTINGS_WRITER);
        writer.setArguments(arguments);
        // The modifier runs in the child before the helper program starts, so the limits apply
        // only to the helper.
        writer.setChildProcessModifier([fileSizeLimit] {
            // Past this size a write() kills the process with SIGXFSZ mid-file.
            const rlimit size{fileSizeLimit, fileSizeLimit};
            const rlimit core{0, 0};
            setrlimit(RLIMIT_FSIZE, &size);
            // Turning core files off keeps the expected kill from leaving a dump behind.
            setrlimit(RLIMIT_CORE, &core);
        });
        writer.start();
        writer.waitForFinished(60000);
        return writer.exitStatus();
    }

private slots:
    void init()
    {
        // QtTest calls init before each test function, so each test gets its own empty folder;
        // replacing m_dir deletes the previous one.
        m_dir = std::make_unique<QTemporaryDir>();
        QVERIFY(m_dir->isValid());
        QVERIFY(QDir().mkpath(home() + "/captures"));
        // HOME and XDG_CONFIG_HOME point into that folder, so both the settings file and the
        // default capture folder land there, as the first-start test checks.
        qputenv("HOME", home().toUtf8());
        qputenv("XDG_CONFIG_HOME", (m_dir->path() + "/config").toUtf8());
    }

    void firstStartWritesDefaultsInOrder_data()
    {
        QTest::addColumn<QString>("homeName");
        QTest::newRow("plain home") << "home";
        // The capture folder is quoted and escaped in the file and must read back as it is.
        QTest::newRow("home with INI specials") << "h\xc3\xa9 \"q\", ;#=\\x@ \xf0\x9f\x93\xb7";
    }
    void firstStartWritesDefaultsInOrder()
    {
        QFETCH(QString, homeName);
        // This row's HOME replaces the one init set, so the default capture path carries the
        // special characters.
        const QString specialHome = m_dir->path() + '/' + homeName;
        qputenv("HOME", specialHome.toUtf8());
        QCOMPARE(SettingsStore::initialise(), 0);

        const QString path = SettingsStore::filePath();
        QCOMPARE(path, m_dir->path() + "/config/" + currentBrand().settingsFolder + "/PLEXO.ini");
        // The file lists exactly the keys of defaultsOrder, in that order, with nothing added.
        QCOMPARE(fileKeys(path), defaultsOrder);
        const QString capture = specialHome + "/Documents/" + currentBrand().captureFolder;
        QCOMPARE(fileValue(path, "CapturePath"), capture);
        // fileValue returns the raw text, so this default is written without the quotes that
        // baseValues uses.
        QCOMPARE(fileValue(path, "Resolution2"), QString("MJPG,1024x768"));
        QCOMPARE(fileValue(path, "VideoCodec"), QString("Microsoft Video 1"));

        // AudioName has no default and stays empty in the record.
        const SettingsRecord &r = SettingsStore::record();
        QCOMPARE(r.CapturePath, capture);
        QCOMPARE(r.AudioName, QString());
        QCOMPARE(r.EnableVideoCodec, 1);
        QCOMPARE(r.AutoWhiteBalance, 1);
        QCOMPARE(r.PowerFrequency, 1);
        QCOMPARE(r.Resolution2, QString("MJPG,1024x768"));
        QCOMPARE(r.FrameRate, 20);
        QCOMPARE(r.TimeLapseInterval, 5);
        QCOMPARE(r.TimeLapseFrame, 100);
        QCOMPARE(r.TimeLapseTime, 1);
        QCOMPARE(r.TimeLapseFileName, QString("Ostrel"));
    }

    void loadRepairsAndParses_data()
    {
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("stored"); // raw INI text; null: the key is absent
        QTest::addColumn<QString>("inFile");
        QTest::addColumn<QString>("inRecord");
        // 62 letters, then a two-byte é, then "xyz". The record keeps only the 62 letters, so the
        // cut falls before the é rather than through it. The file keeps the whole value.
        const QString longCodec = QString(62, 'A') + QString::fromUtf8("\xc3\xa9xyz");
        // 150 is reset to 0 in both file and record, while 100 is kept.
        QTest::newRow("Resolution 150 reset") << "Resolution" << "150" << "0" << "0";
        QTest::newRow("Resolution 100 kept") << "Resolution" << "100" << "100" << "100";
        QTest::newRow("Zoom absent") << "Zoom" << QString() << "0" << "0";
        QTest::newRow("Brightness empty") << "Brightness" << "" << "0" << "0";
        // The file keeps the text as written, while the record takes only its leading number.
        QTest::newRow("Brightness -3abc") << "Brightness" << "-3abc" << "-3abc" << "-3";
        // These numbers are read as hexadecimal: "a" gives 10 and "10" gives 16, while the file
        // keeps the text unchanged.
        QTest::newRow("PowerFrequency a is hex") << "PowerFrequency" << "a" << "a" << "10";
        QTest::newRow("EnableVideoCodec 10 is hex") << "EnableVideoCodec" << "10" << "10" << "16";
        // A capture path that does not exist is replaced by the default in both file and record.
        QTest::newRow("CapturePath deleted") << "CapturePath" << "<home>/gone" << "<default>" << "<default>";
        QTest::newRow("VideoCodec cut before a split character") << "VideoCodec" << longCodec << longCodec << QString(62, 'A');
        QTest::newRow("Resolution2 unquoted comma") << "Resolution2" << "MJPG,640x480" << "MJPG,640x480" << "MJPG,640x480";
    }
    void loadRepairsAndParses()
    {
        QFETCH(QString, key);
        QFETCH(QString, stored);
        QFETCH(QString, inFile);
        QFETCH(QString, inRecord);
        // The data rows are made before the row's home exists.
        stored.replace("<home>", home());
        inFile.replace("<default>", defaultCapture());
        inRecord.replace("<default>", defaultCapture());

        // The file is built from baseValues, with the row's key given the stored text, or left out
        // when stored is null.
        QByteArray text = "[BASIC_INFO]\n";
        for (const auto &[name, value] : baseValues()) {
            if (name != key)
                text += (name + '=' + value + '\n').toUtf8();
            else if (!stored.isNull())
                text += (name + '=' + stored + '\n').toUtf8();
        }
        writeRawFile(text);

        // Repairs do not turn into a failure: initialise still returns 0.
        QCOMPARE(SettingsStore::initialise(), 0);
        const QString path = SettingsStore::filePath();
        QCOMPARE(fileValue(path, key), inFile);
        QCOMPARE(recordValue(key), inRecord);
        // Every other key must keep its text exactly, so a repair touches only its own line.
        for (const auto &[name, value] : baseValues()) {
            if (name != key)
                QCOMPARE(fileValue(path, name), QString(value)); // other lines stay as written
        }
    }

    // Four kinds of file the store cannot use for settings: unreadable bytes, a folder, a FIFO,
    // and a link to a FIFO.
    void unusableFileNeverStopsStartUp_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::newRow("binary garbage") << "garbage";
        QTest::newRow("PLEXO.ini is a folder") << "folder";
        QTest::newRow("PLEXO.ini is a FIFO") << "fifo";
        QTest::newRow("PLEXO.ini links to a FIFO") << "link";
    }
    void unusableFileNeverStopsStartUp()
    {
        QFETCH(QString, kind);
        // Despite its name, fileIsFolder is true for every kind except garbage, that is, whenever
        // the path is not a regular file.
        const bool fileIsFolder = kind != "garbage";
        const QByteArray path = QFile::encodeName(SettingsStore::filePath());
        QVERIFY(QDir().mkpath(SettingsStore::folder()));
        QStringList lines;
        setLogSink([&lines](const QString &line) { lines << line; });
        if (kind == "folder") {
            QVERIFY(QDir().mkpath(SettingsStore::filePath()));
        } else if (kind == "fifo") {
            // Opening a FIFO for reading blocks until a writer opens it, so initialise returning
            // here shows the FIFO was not opened for reading.
            QCOMPARE(mkfifo(path.constData(), 0600), 0);
        } else if (kind == "link") {
            const QByteArray fifo = QFile::encodeName(m_dir->path() + "/fifo");
            QCOMPARE(mkfifo(fifo.constData(), 0600), 0);
            // The path itself is a symlink, yet the log must still say "is not a regular file", so
            // the kind of its target is what counts.
            QCOMPARE(symlink(fifo.constData(), path.constData()), 0);
        } else {
            // Bytes with no valid section or key line in them.
            writeRawFile(QByteArray("\x01\xff[[BASIC_INFO\n=\xfe\xfe\nZoom", 24));
        }

        // Whatever the file holds, start-up returns 0 and the record holds the defaults checked
        // below.
        QCOMPARE(SettingsStore::initialise(), 0);
        const SettingsRecord &r = SettingsStore::record();
        QCOMPARE(r.EnableVideoCodec, 1);
        QCOMPARE(r.VideoCodec, QString("Microsoft Video 1"));
        QCOMPARE(r.CapturePath, defaultCapture());
        QCOMPARE(r.FrameRate, 20);
        QCOMPARE(r.TimeLapseFileName, QString("Ostrel"));
        // Writing fails exactly when the path is not a regular file; over the garbage file it
        // succeeds.
        QCOMPARE(SettingsStore::writeKey("Zoom", "3"), !fileIsFolder);
        setLogSink({});
        if (kind == "fifo" || kind == "link") {
            // Said once, and the FIFO is still there: nothing was written over it.
            QCOMPARE(lines.filter("is not a regular file").size(), 1);
            QVERIFY(QFileInfo(SettingsStore::filePath()).exists());
            QVERIFY(!QFileInfo(SettingsStore::filePath()).isFile());
        }
        // Over garbage, the rewritten file ends up with every default key holding a value.
        if (!fileIsFolder) {
            for (const QString &key : defaultsOrder)
                QVERIFY2(!fileValue(SettingsStore::filePath(), key).isEmpty(), qPrintable(key));
        }
    }

    // A file as any plain INI writer writes it keeps every value through a rewrite.
    void handWrittenValuesSurviveARewrite()
    {
        // CRLF line ends, a comment, another section, and values with commas, quotes, a semicolon
        // and a lone quote, written the way a plain INI writer leaves them.
        writeRawFile("; written by hand\r\n[OTHER]\r\nKeep=1, 2\r\n[BASIC_INFO]\r\n"
                     "Resolution2=MJPG,1280x720\r\nVideoCodec=a \"quoted\" name; with semicolon\r\n"
                     "AudioName=Mic, USB #2\r\nTimeLapseFileName=\"\r\n");
        QCOMPARE(SettingsStore::initialise(), 0);
        const SettingsRecord &r = SettingsStore::record();
        QCOMPARE(r.Resolution2, QString("MJPG,1280x720"));
        QCOMPARE(r.VideoCodec, QString("a \"quoted\" name; with semicolon"));
        QCOMPARE(r.AudioName, QString("Mic, USB #2"));
        // A value that is a single quote character reads back as that character.
        QCOMPARE(r.TimeLapseFileName, QString("\""));
        // Another model stored, and a value that needs quoting to read back.
        QVERIFY(SettingsStore::writeKey("DeviceModel", "4"));
        // Leading and trailing spaces and quotes must survive the trip into the file and back.
        QVERIFY(SettingsStore::writeKey("CapturePath", " \"lead\" "));
        QVERIFY(SettingsStore::writeKey("Resolution", "3"));
        const QString path = SettingsStore::filePath();
        // Writing other keys leaves the hand-written lines as they were, unquoted.
        QCOMPARE(fileValue(path, "Resolution2"), QString("MJPG,1280x720"));
        QCOMPARE(fileValue(path, "AudioName"), QString("Mic, USB #2"));
        QCOMPARE(SettingsStore::readKey("Resolution2"), QString("MJPG,1280x720"));
        QCOMPARE(SettingsStore::readKey("VideoCodec"), QString("a \"quoted\" name; with semicolon"));
        QCOMPARE(SettingsStore::readKey("CapturePath"), QString(" \"lead\" "));
        QCOMPARE(SettingsStore::readKey("DeviceModel"), QString("4"));
        // A second initialise rereads the rewritten file and keeps the value.
        QCOMPARE(SettingsStore::initialise(), 0);
        QCOMPARE(SettingsStore::record().Resolution2, QString("MJPG,1280x720"));
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QByteArray text = file.readAll();
        // The comment and the other section stay in place at the top, with line ends turned into
        // plain LF.
        QVERIFY(text.startsWith("; written by hand\n[OTHER]\nKeep=1, 2\n[BASIC_INFO]\n"));
    }

    void writeKeyChangesOneKey()
    {
        QCOMPARE(SettingsStore::initialise(), 0);
        const QString path = SettingsStore::filePath();
        // A snapshot of every default key before the two writes.
        QMap<QString, QString> before;
        for (const QString &key : defaultsOrder)
            before[key] = fileValue(path, key);

        QVERIFY(SettingsStore::writeKey("Zoom", "5"));
        // init created this folder, so writeCapturePath accepts it.
        QVERIFY(SettingsStore::writeCapturePath(home() + "/captures"));
        QCOMPARE(SettingsStore::readKey("Zoom"), QString("5"));
        // AudioName was never written, so it reads back empty.
        QCOMPARE(SettingsStore::readKey("AudioName"), QString());
        before["Zoom"] = "5";
        before["CapturePath"] = home() + "/captures";
        // Only the two changed keys differ from the snapshot.
        for (const QString &key : defaultsOrder)
            QCOMPARE(fileValue(path, key), before[key]);
    }

    void killedWriteKeepsPreviousFile_data()
    {
        QTest::addColumn<bool>("firstStart");
        QTest::newRow("rewrite of an existing file") << false;
        QTest::newRow("first start") << true;
    }
    void killedWriteKeepsPreviousFile()
    {
        QFETCH(bool, firstStart);
        // The path is fixed by the HOME and config home that init set, before any helper runs.
        const QString path = SettingsStore::filePath();
        QByteArray before;
        // For a rewrite the file is made first; its size of more than 400 bytes puts the 300-byte
        // limit inside the rewrite.
        if (!firstStart) {
            QCOMPARE(SettingsStore::initialise(), 0);
            before = readAll(path);
            QVERIFY(before.size() > 400);
        }

        // Killed once 300 bytes of any one file are written: well inside the settings file.
        const QStringList arguments = firstStart ? QStringList{"init"} : QStringList{"write", "VideoCodec", QString(200, 'v')};
        // The helper must be killed, and the file afterwards must match the previous one byte for
        // byte, or still be absent on a first start.
        QCOMPARE(runWriter(arguments, 300), QProcess::CrashExit);
        QCOMPARE(readAll(path), before);

        // Nothing left behind blocks the next write.
        QCOMPARE(runWriter({"write", "Zoom", "9"}, RLIM_INFINITY), QProcess::NormalExit);
        QCOMPARE(fileValue(path, "Zoom"), QString("9"));
    }
};

QTEST_GUILESS_MAIN(SettingsStoreTest)
#include "test_settingsstore.moc"
