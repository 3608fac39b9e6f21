// SPDX-License-Identifier: GPL-2.0-or-later
// The program's log: which category and level reach stderr for a KESTRIX_DEBUG text.
#include "core/log.h"

#include <QTest>

class TestLog : public QObject
{
    Q_OBJECT

private slots:
    // The rows fix the level numbers. With browser at warning, 2 shows and 3 does not; with the
    // rest at error, 1 shows and 2 does not. So error is 1 and warning is 2. A level may also be
    // given as a number, as in settings:3.
    void levelsPerCategory_data()
    {
        QTest::addColumn<QByteArray>("setting");
        QTest::addColumn<QString>("category");
        QTest::addColumn<int>("level");
        QTest::addColumn<bool>("shown");
        // An empty setting shows nothing, not even level 1.
        QTest::newRow("unset: nothing") << QByteArray() << "core" << 1 << false;
        // A plain "1" turns on every category at every level, here level 4.
        QTest::newRow("older switch: everything") << QByteArray("1") << "browser" << 4 << true;
        QTest::newRow("named, within") << QByteArray("browser:warning,*:error") << "browser" << 2 << true;
        QTest::newRow("named, above") << QByteArray("browser:warning,*:error") << "browser" << 3 << false;
        QTest::newRow("rest by star") << QByteArray("browser:warning,*:error") << "core" << 1 << true;
        QTest::newRow("rest above star") << QByteArray("browser:warning,*:error") << "core" << 2 << false;
        QTest::newRow("numbers") << QByteArray("settings:3") << "settings" << 3 << true;
        // A list without * leaves the categories it does not name silent.
        QTest::newRow("no star: others silent") << QByteArray("settings:debug") << "app" << 1 << false;
        QTest::newRow("none") << QByteArray("*:none") << "core" << 1 << false;
    }

    void levelsPerCategory()
    {
        QFETCH(QByteArray, setting);
        QFETCH(QString, category);
        QFETCH(int, level);
        QFETCH(bool, shown);
        // Each row sets the levels anew, so no row depends on the one before it.
        setLogLevels(setting);
        // name stays alive while logEnabled reads the pointer that constData returns.
        const QByteArray name = category.toUtf8();
        QCOMPARE(logEnabled(LogCategory{name.constData()}, LogLevel(level)), shown);
    }

    // Tests and tools read the text as it was written, without category or level.
    void sinkGetsThePlainText()
    {
        QStringList lines;
        setLogSink([&lines](const QString &line) { lines << line; });
        // The category and level given here do not appear in the text the sink receives.
        logLine(logcat::Browser, LogLevel::Debug, "PreviewForm::Freeze -> x");
        logLine("plain");
        // Removing the sink before lines goes out of scope keeps later log calls from writing
        // through a dangling reference.
        setLogSink({});
        QCOMPARE(lines, QStringList({"PreviewForm::Freeze -> x", "plain"}));
    }
};

QTEST_MAIN(TestLog)
#include "test_program_log.moc"
