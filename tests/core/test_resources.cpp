// SPDX-License-Identifier: GPL-2.0-or-later
// Data files are found in the data directory whatever the working directory and
// however the name is spelled; a missing image is named once.
#include "core/log.h"
#include "core/resources.h"

#include <QTemporaryDir>
#include <QtTest>

class ResourcesTest : public QObject {
    Q_OBJECT
private slots:
    // QtTest calls cleanup after every test function, so a sink or data directory set by one test
    // never reaches the next.
    void cleanup()
    {
        setLogSink({});
        setDataDirectory({});
    }

    void defaultIsBesideTheExecutable()
    {
        QTemporaryDir elsewhere;
        // With the working directory moved elsewhere, the expected path can only come from the
        // executable's folder.
        QVERIFY(QDir::setCurrent(elsewhere.path()));
        QCOMPARE(resourcePath("BMP/Logo.jpg"), QCoreApplication::applicationDirPath() + "/BMP/Logo.jpg");
    }

    void spellings_data()
    {
        QTest::addColumn<QString>("name");
        QTest::newRow("plain") << "BMP/MainWnd/Capture_up.bmp";
        QTest::newRow("dot slash") << "./BMP/MainWnd/Capture_up.bmp";
        // A leading "./" is dropped and backslashes become slashes, so all three rows map to the
        // same file.
        QTest::newRow("backslashes") << ".\\BMP\\MainWnd\\Capture_up.bmp";
    }
    void spellings()
    {
        QFETCH(QString, name);
        setDataDirectory("/opt/data");
        QCOMPARE(resourcePath(name), QString("/opt/data/BMP/MainWnd/Capture_up.bmp"));
    }

    void missingAndUnreadableImagesAreNamedOnce()
    {
        QTemporaryDir data;
        setDataDirectory(data.path());
        QVERIFY(QDir(data.path()).mkpath("BMP"));
        QImage good(4, 4, QImage::Format_RGB32);
        good.fill(Qt::red);
        QVERIFY(good.save(data.path() + "/BMP/good.bmp"));
        // A file with a .bmp name but text content: it exists yet cannot be decoded.
        QFile broken(data.path() + "/BMP/broken.bmp");
        QVERIFY(broken.open(QIODevice::WriteOnly));
        broken.write("not an image");
        broken.close();

        QStringList lines;
        setLogSink([&](const QString &line) { lines << line; });
        QCOMPARE(loadPixmap("BMP/good.bmp").size(), QSize(4, 4));
        // The absent image is loaded twice to check that it is named only once.
        QVERIFY(loadPixmap("BMP/absent.bmp").isNull());
        QVERIFY(loadPixmap("BMP/absent.bmp").isNull());
        // imagePath gives the full path of a missing file and adds no log line, as the two-line
        // comparison below shows.
        QCOMPARE(imagePath("BMP/absent.bmp"), data.path() + "/BMP/absent.bmp");
        QVERIFY(loadPixmap("BMP/broken.bmp").isNull());
        // Exactly two lines: one for the absent image despite two loads, one for the broken file,
        // and none for the good one.
        QCOMPARE(lines, (QStringList{"Missing image: " + data.path() + "/BMP/absent.bmp",
                                     "Unreadable image: " + data.path() + "/BMP/broken.bmp"}));
    }
};

QTEST_MAIN(ResourcesTest)
#include "test_resources.moc"
