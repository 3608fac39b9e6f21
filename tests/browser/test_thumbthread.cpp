// SPDX-License-Identifier: GPL-2.0-or-later
// The thumbnail worker: icons, list order, rescans, pause, deletion, bad folders.
#include "browser/thumbthread.h"
#include "core/resources.h"
#include "core/settingsstore.h"
#include "testmedia.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImageWriter>
#include <QListWidget>
#include <QSignalSpy>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QTest>

#include <sys/stat.h>

#include <memory>

namespace {
// The two colours are plain and far apart, so a pixel check can tell whether the blank art or the
// badge ended up in an icon.
const QColor BlankColour(0, 200, 0);
const QColor BadgeColour(220, 0, 0);

// The maker is built from a 200x150 blank and a 40x40 badge in these colours instead of the
// program's artwork.
ThumbnailMaker testMaker()
{
    QImage blank(200, 150, QImage::Format_RGB32);
    blank.fill(BlankColour);
    QImage badge(40, 40, QImage::Format_ARGB32);
    badge.fill(BadgeColour);
    return ThumbnailMaker(blank, badge);
}

// Each channel may differ by up to 39, which absorbs JPEG and scaling shifts. (0,0,255) against
// (10,5,230) passes, while blue against BlankColour fails.
bool near(QColor a, QColor b)
{
    return qAbs(a.red() - b.red()) < 40 && qAbs(a.green() - b.green()) < 40
        && qAbs(a.blue() - b.blue()) < 40;
}

// One tooltip per row, in list order; the tooltips are compared with plain file names.
QStringList listNames(const QListWidget &list)
{
    QStringList names;
    for (int row = 0; row < list.count(); ++row)
        names << list.item(row)->toolTip();
    return names;
}

// Renders the item's icon at IconWidth in both directions; the pixmap may come back smaller than
// that, keeping its shape.
QImage iconImage(const QListWidgetItem *item)
{
    return item->icon().pixmap(ThumbnailMaker::IconWidth, ThumbnailMaker::IconWidth).toImage();
}
} // namespace

// init gives each test function a fresh list and its own folder, named after the function, so
// files from one test never show up in another's scan. cleanup destroys the worker before the list
// whose pointer it was given.
class TestThumbThread : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir m_root;
    QString m_folder;
    std::unique_ptr<QListWidget> m_list;
    std::unique_ptr<ThumbThread> m_worker;

    void startWorker(const QString &folder)
    {
        // The 50 ms interval lets several rescans happen within the QTRY timeouts.
        m_worker = std::make_unique<ThumbThread>(m_list.get(), folder, testMaker());
        m_worker->setScanInterval(50);
        m_worker->start();
    }

private slots:
    void init()
    {
        m_folder = m_root.path() + "/" + QTest::currentTestFunction();
        QDir().mkpath(m_folder);
        m_list = std::make_unique<QListWidget>();
    }

    void cleanup()
    {
        m_worker.reset();
        m_list.reset();
    }

    // The width is always 145. For 16:9, 4:3 and 5:4 pictures the height keeps the proportions:
    // 1920x1080 gives 145*1080/1920 = 81.6, so 82, and 2048x1536 gives 108.75, so 109. Other
    // shapes are stretched to 145x108.
    void pictureIconSize_data()
    {
        QTest::addColumn<QSize>("picture");
        QTest::addColumn<QSize>("icon");
        QTest::newRow("square stretched") << QSize(1000, 1000) << QSize(145, 108);
        QTest::newRow("1080p keeps proportions") << QSize(1920, 1080) << QSize(145, 82);
        QTest::newRow("4:3 camera size") << QSize(2048, 1536) << QSize(145, 109);
        QTest::newRow("5:4 camera size") << QSize(1280, 1024) << QSize(145, 116);
        QTest::newRow("odd size stretched") << QSize(300, 900) << QSize(145, 108);
    }

    void pictureIconSize()
    {
        QFETCH(QSize, picture);
        QFETCH(QSize, icon);
        const QString path = writeJpeg(m_folder, "p.jpg", picture, Qt::blue);
        const QImage made = testMaker().pictureIcon(path);
        QCOMPARE(made.size(), icon);
        // A blue centre shows the icon came from the picture and not from the blank.
        QVERIFY(near(made.pixelColor(made.rect().center()), Qt::blue));
    }

    // Each route a JPEG takes to its icon: the reduced decode in its variants, a
    // file cut in its picture data, and Qt's readers for what that decode refuses.
    void pictureIconOfEachEncoding_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::newRow("progressive") << "progressive";
        QTest::newRow("grey") << "grey";
        QTest::newRow("cut in its picture data") << "cut";
        QTest::newRow("PNG behind the name") << "png";
    }

    void pictureIconOfEachEncoding()
    {
        QFETCH(QString, kind);
        QImage picture(1280, 960, QImage::Format_RGB32);
        picture.fill(kind == "grey" ? QColor(Qt::gray) : QColor(Qt::blue));
        if (kind == "cut") {
            // Noise below the top quarter makes the cut land after the blue rows.
            for (int y = 240; y < picture.height(); ++y)
                for (int x = 0; x < picture.width(); ++x)
                    picture.setPixel(x, y, qRgb((x * 7 + y * 13) % 251, (x * y) % 253, y % 241));
        }
        const QString path = m_folder + "/p.jpg";
        // In the "png" row the data is PNG under a .jpg name.
        QImageWriter writer(path, kind == "png" ? "PNG" : "JPG");
        writer.setProgressiveScanWrite(kind == "progressive");
        QVERIFY(writer.write(kind == "grey" ? picture.convertToFormat(QImage::Format_Grayscale8)
                                            : picture));
        if (kind == "cut")
            QVERIFY(QFile::resize(path, QFileInfo(path).size() * 6 / 10));

        const QImage icon = testMaker().pictureIcon(path);
        // 1280x960 is 4:3, so the icon is 145x109, as in pictureIconSize. Pixel (72,10) lies in
        // the top rows that survive the cut, and it is compared with the picture's first pixel,
        // blue or grey.
        QCOMPARE(icon.size(), QSize(145, 109));
        QVERIFY(near(icon.pixelColor(72, 10), picture.pixelColor(0, 0)));
    }

    void forgedHugeHeaderGetsTheBlankIcon()
    {
        QFile file(writeJpeg(m_folder, "huge.jpg", {64, 48}, Qt::blue));
        QVERIFY(file.open(QIODevice::ReadWrite));
        QByteArray bytes = file.readAll();
        // By the JPEG layout, the height and width follow the marker, the length and the precision
        // bytes, hence the offset of 5.
        const qsizetype frame = bytes.indexOf("\xFF\xC0");
        QVERIFY(frame > 0);
        bytes.replace(frame + 5, 4, QByteArray("\xFF\xDC\xFF\xDC", 4)); // 65500 x 65500
        QVERIFY(file.seek(0) && file.write(bytes) == bytes.size());
        file.close();

        const QImage icon = testMaker().pictureIcon(file.fileName());
        // The forged size yields the 145x108 blank instead of a decode.
        QCOMPARE(icon.size(), QSize(145, 108));
        QVERIFY(near(icon.pixelColor(icon.rect().center()), BlankColour));
    }

    void videoIcon_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QColor>("centre");
        QTest::newRow("readable video") << "good" << QColor(Qt::blue);
        // Already as wide as the frame the icon is made from: nothing to scale.
        QTest::newRow("video at the icon's width") << "narrow" << QColor(Qt::blue);
        // This file starts with a RIFF and AVI header but holds only filler after its first 16
        // bytes.
        QTest::newRow("corrupt video") << "corrupt" << BlankColour;
        QTest::newRow("empty file") << "empty" << BlankColour;
    }

    void videoIcon()
    {
        QFETCH(QString, kind);
        QFETCH(QColor, centre);
        QString path;
        if (kind == "good")
            path = writeAvi(m_folder, "v.avi", Qt::blue);
        else if (kind == "narrow")
            path = writeAvi(m_folder, "v.avi", Qt::blue, 0, {160, 120});
        else if (kind == "corrupt")
            path = writeBytes(m_folder, "v.avi", QByteArray("RIFF\x10\0\0\0AVI LIST", 16)
                                                     + QByteArray(5000, '\x7f'));
        else
            path = writeBytes(m_folder, "v.avi", {});
        const QImage icon = testMaker().videoIcon(path);
        // The width is IconWidth whatever the source. Pixel (10,10) shows the frame or the blank,
        // away from the badge.
        QCOMPARE(icon.width(), ThumbnailMaker::IconWidth);
        QVERIFY(near(icon.pixelColor(10, 10), centre));
        // The badge sits in the bottom right corner.
        QVERIFY(near(icon.pixelColor(icon.width() - 5, icon.height() - 5), BadgeColour));
    }

    // Videos come before pictures, and within each group a larger age argument comes first:
    // old.jpg with 300, then LOUD.JPG with 100, then new.jpg with 10. The upper-case .JPG is
    // listed and notes.txt is not.
    void firstPassListsVideosThenPicturesOldestFirst()
    {
        writeJpeg(m_folder, "new.jpg", {640, 480}, Qt::white, 10);
        writeJpeg(m_folder, "old.jpg", {640, 480}, Qt::white, 300);
        writeJpeg(m_folder, "LOUD.JPG", {640, 480}, Qt::white, 100);
        writeAvi(m_folder, "clip b.avi", Qt::red, 20);
        writeAvi(m_folder, "clip a.avi", Qt::red, 400);
        writeBytes(m_folder, "notes.txt", "x");
        startWorker(m_folder);
        QTRY_COMPARE(m_list->count(), 5);
        QCOMPARE(listNames(*m_list),
                 QStringList({"clip a.avi", "clip b.avi", "old.jpg", "LOUD.JPG", "new.jpg"}));
        QCOMPARE(m_list->item(0)->text(), QString("clip a.avi"));
        // The item text is the file name, shown in an 8-point font.
        QCOMPARE(m_list->item(0)->font().pointSize(), 8);
    }

    void rescanAddsNewFilesOnce()
    {
        // The worker starts on an empty folder, so every file here is found by a rescan.
        startWorker(m_folder);
        for (const char *name : {"1.jpg", "2.jpg", "3.jpg"})
            writeJpeg(m_folder, name, {320, 240}, Qt::white);
        QTRY_COMPARE(m_list->count(), 3);
        writeAvi(m_folder, "4.avi", Qt::red);
        QTRY_COMPARE(m_list->count(), 4);
        // Several more scans: nothing is listed twice.
        QTest::qWait(300);
        QCOMPARE(m_list->count(), 4);
    }

    // 1200 ms spans many 50 ms scan intervals, yet nothing is listed while the worker is paused;
    // unpausing lists the file.
    void pauseHoldsTheScan()
    {
        startWorker(m_folder);
        QTest::qWait(100);
        m_worker->setPaused(true);
        writeJpeg(m_folder, "while-writing.jpg", {320, 240}, Qt::white);
        QTest::qWait(1200);
        QCOMPARE(m_list->count(), 0);
        m_worker->setPaused(false);
        QTRY_COMPARE(m_list->count(), 1);
    }

    // Removing a file that is not the selected one drops its row without HideThumbImage. Removing
    // the file named by ReceiveSelectedImageFileName, after IsThumbnail(true), emits the signal
    // once.
    void deletedFileLeavesTheList()
    {
        writeJpeg(m_folder, "kept.jpg", {320, 240}, Qt::white, 20);
        const QString shown = writeJpeg(m_folder, "shown.jpg", {320, 240}, Qt::white, 10);
        const QString other = writeJpeg(m_folder, "other.jpg", {320, 240}, Qt::white);
        startWorker(m_folder);
        QTRY_COMPARE(m_list->count(), 3);
        QSignalSpy hide(m_worker.get(), &ThumbThread::HideThumbImage);
        m_worker->IsThumbnail(true);
        m_worker->ReceiveSelectedImageFileName(shown);

        QFile::remove(other);
        QTRY_COMPARE(listNames(*m_list), QStringList({"kept.jpg", "shown.jpg"}));
        QCOMPARE(hide.count(), 0);

        QFile::remove(shown);
        QTRY_COMPARE(listNames(*m_list), QStringList({"kept.jpg"}));
        QTRY_COMPARE(hide.count(), 1);
    }

    // Counting files would miss this: one gone and one new keep the count.
    void replacedFileIsListedByName()
    {
        const QString first = writeJpeg(m_folder, "a.jpg", {320, 240}, Qt::white);
        startWorker(m_folder);
        QTRY_COMPARE(m_list->count(), 1);
        // Pausing makes the removal and the new file land in the same scan.
        m_worker->setPaused(true);
        QFile::remove(first);
        writeJpeg(m_folder, "b.jpg", {320, 240}, Qt::white);
        m_worker->setPaused(false);
        QTRY_COMPARE(listNames(*m_list), QStringList({"b.jpg"}));
    }

    // Removal must forget the name, or the re-created a.jpg would be treated as already listed.
    void sameNameReappearingIsListedAgain()
    {
        const QString path = writeJpeg(m_folder, "a.jpg", {320, 240}, Qt::white);
        startWorker(m_folder);
        QTRY_COMPARE(m_list->count(), 1);
        QFile::remove(path);
        QTRY_COMPARE(m_list->count(), 0);
        writeJpeg(m_folder, "a.jpg", {320, 240}, Qt::white);
        QTRY_COMPARE(m_list->count(), 1);
    }

    // A deleted folder is re-created, the list is emptied, and new files are listed again.
    void vanishedFolderIsRecreatedEmpty()
    {
        writeJpeg(m_folder, "a.jpg", {320, 240}, Qt::white);
        startWorker(m_folder);
        QTRY_COMPARE(m_list->count(), 1);
        QVERIFY(QDir(m_folder).removeRecursively());
        QTRY_VERIFY(QFileInfo(m_folder).isDir());
        QTRY_COMPARE(m_list->count(), 0);
        writeJpeg(m_folder, "b.jpg", {320, 240}, Qt::white);
        QTRY_COMPARE(listNames(*m_list), QStringList({"b.jpg"}));
    }

    void folderThatCannotBeCreatedAsksForAnother_data()
    {
        QTest::addColumn<QString>("folder");
        QTest::newRow("parent gone") << m_root.path() + "/gone/deeper";
        QTest::newRow("empty path") << QString();
    }

    // SelectDirectoryPath is emitted exactly once and the thread ends within 5 s. No missing
    // parent is created along the way.
    void folderThatCannotBeCreatedAsksForAnother()
    {
        QFETCH(QString, folder);
        m_worker = std::make_unique<ThumbThread>(m_list.get(), folder, testMaker());
        QSignalSpy ask(m_worker.get(), &ThumbThread::SelectDirectoryPath);
        m_worker->start();
        QTRY_COMPARE(ask.count(), 1);
        QVERIFY(m_worker->wait(5000));
        QVERIFY(!QFileInfo::exists(m_root.path() + "/gone"));
    }

    void defaultFolderIsCreatedWithItsDocumentsFolder()
    {
        const QByteArray home = qgetenv("HOME");
        const QByteArray config = qgetenv("XDG_CONFIG_HOME");
        // The guard restores both variables on every exit from this function, including a failed
        // QVERIFY, which returns early.
        const auto restore = qScopeGuard([&] {
            qputenv("HOME", home);
            qputenv("XDG_CONFIG_HOME", config);
        });
        qputenv("HOME", (m_root.path() + "/fresh-home").toUtf8());
        qputenv("XDG_CONFIG_HOME", (m_root.path() + "/fresh-home/.config").toUtf8());
        const QString folder = SettingsStore::defaultCapturePath();
        QVERIFY(folder.startsWith(m_root.path() + "/fresh-home/"));

        // Unlike the "parent gone" row, this default folder must appear.
        startWorker(folder);
        QTRY_VERIFY(QFileInfo(folder).isDir());
    }

    // Names that lead to endless or blocking files: none is read, each gets the
    // "cannot read" icon at once.
    void specialFilesAreNotRead_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("name");
        QTest::newRow("link to /dev/zero") << "zero" << "z.jpg";
        QTest::newRow("link to a FIFO, picture") << "fifo" << "f.jpg";
        QTest::newRow("link to a FIFO, video") << "fifo" << "f.avi";
        QTest::newRow("FIFO itself") << "bare fifo" << "g.jpg";
        QTest::newRow("3 GB picture") << "huge" << "h.jpg";
    }

    void specialFilesAreNotRead()
    {
        QFETCH(QString, kind);
        QFETCH(QString, name);
        const QString path = m_folder + "/" + name;
        // The FIFO behind a link gets its own ".pipe" name next to the link.
        const QByteArray fifo = QFile::encodeName(m_folder + "/" + name + ".pipe");
        if (kind == "zero") {
            QVERIFY(QFile::link("/dev/zero", path));
        } else if (kind == "fifo") {
            // Opening a FIFO with no writer blocks a reader, so a blank icon returned here shows
            // the file was not read.
            QCOMPARE(mkfifo(fifo.constData(), 0600), 0);
            QVERIFY(QFile::link(QString::fromUtf8(fifo), path));
        } else if (kind == "bare fifo") {
            QCOMPARE(mkfifo(QFile::encodeName(path).constData(), 0600), 0);
        } else {
            QFile huge(path);
            QVERIFY(huge.open(QIODevice::WriteOnly));
            // 3LL << 30 is 3221225472 bytes.
            QVERIFY(huge.resize(3LL << 30)); // sparse: costs no disk
        }
        const ThumbnailMaker maker = testMaker();
        const QImage icon = name.endsWith(".avi") ? maker.videoIcon(path) : maker.pictureIcon(path);
        QVERIFY(!icon.isNull());
        // Each kind must yield a non-null blank icon.
        QVERIFY(near(icon.pixelColor(10, 10), BlankColour));
    }

    // This test uses the program's own artwork. It sums the per-channel absolute differences
    // between the icon of an unreadable picture and the film strip scaled to the same size; the
    // limit of 60 is an average per pixel, out of at most 765.
    void unreadableFilesLookUnlikeVideos()
    {
        setDataDirectory(QStringLiteral(KESTRIX_TEST_DATA_DIR));
        const QImage filmStrip(imagePath("BMP/ThumbnailWnd/blank.jpg"));
        QVERIFY(!filmStrip.isNull());
        const QImage broken = ThumbnailMaker::fromArtwork().pictureIcon(
            writeBytes(m_folder, "broken.jpg", QByteArray(100, 'x')));
        const QImage strip = filmStrip.scaled(broken.size()).convertToFormat(QImage::Format_RGB32);
        // Both images are RGB32, so their pixel() values compare channel by channel.
        const QImage shown = broken.convertToFormat(QImage::Format_RGB32);
        qint64 difference = 0;
        for (int y = 0; y < shown.height(); ++y)
            for (int x = 0; x < shown.width(); ++x) {
                const QRgb a = shown.pixel(x, y), b = strip.pixel(x, y);
                difference += qAbs(qRed(a) - qRed(b)) + qAbs(qGreen(a) - qGreen(b))
                    + qAbs(qBlue(a) - qBlue(b));
            }
        // On average far apart: the icon is not the film strip.
        QVERIFY(difference / (shown.width() * shown.height()) > 60);
    }

    // A recording cut off before its index is mended when listed, then shown.
    void cutRecordingIsRepairedWhenListed()
    {
        // A cut recording is made by writing an AVI, deleting it, and writing its bytes back
        // truncated just before the last "idx1", under a date-style name.
        QFile whole(writeAvi(m_folder, "whole.avi", Qt::blue, 100));
        QVERIFY(whole.open(QIODevice::ReadOnly));
        QByteArray bytes = whole.readAll();
        whole.close();
        QVERIFY(QFile::remove(whole.fileName()));
        const qsizetype index = bytes.lastIndexOf("idx1");
        QVERIFY(index > 0);
        bytes.truncate(index);
        const QString cut = writeBytes(m_folder, "12-06-2026-14-03-07.avi", bytes, 60);
        startWorker(m_folder);
        QTRY_COMPARE(m_list->count(), 1);
        QFile repaired(cut);
        QVERIFY(repaired.open(QIODevice::ReadOnly));
        // After listing, the file holds an index again, and its icon shows the blue frame.
        QVERIFY(repaired.readAll().contains("idx1"));
        const QImage icon = iconImage(m_list->item(0));
        QVERIFY(near(icon.pixelColor(10, 10), Qt::blue));
    }

    // The files are an empty picture, the first 300 bytes of a JPEG, 4096 junk bytes as .avi, and
    // a good JPEG whose name has Cyrillic letters and spaces. whole.jpeg, with its .jpeg ending,
    // is not among the four listed.
    void badFilesGetTheBlankIcon()
    {
        writeBytes(m_folder, "zero.jpg", {}, 50);
        QFile whole(writeJpeg(m_folder, "whole.jpeg", {640, 480}, Qt::blue));
        QVERIFY(whole.open(QIODevice::ReadOnly));
        writeBytes(m_folder, "cut.jpg", whole.read(300), 40);
        writeBytes(m_folder, "junk.avi", QByteArray(4096, 'j'), 30);
        writeJpeg(m_folder, "фото с пробелом.jpg", {640, 480}, Qt::blue, 20);
        startWorker(m_folder);
        QTRY_COMPARE(m_list->count(), 4);
        // junk.avi leads as the only video, and the pictures follow by age: 50, 40, then 20.
        QCOMPARE(listNames(*m_list),
                 QStringList({"junk.avi", "zero.jpg", "cut.jpg", "фото с пробелом.jpg"}));
        const QImage zero = iconImage(m_list->item(1));
        QVERIFY(near(zero.pixelColor(zero.rect().center()), BlankColour));
        const QImage good = iconImage(m_list->item(3));
        QVERIFY(near(good.pixelColor(good.rect().center()), Qt::blue));
        for (int row = 0; row < 4; ++row)
            QVERIFY(!m_list->item(row)->icon().isNull());
    }

    // 5000 empty .jpg files named 0000 to 4999; the 120 s limit allows for the whole first pass.
    void aBigFolderIsListedWhole()
    {
        for (int i = 0; i < 5000; ++i) {
            QFile file(QString("%1/%2.jpg").arg(m_folder).arg(i, 4, 10, QChar('0')));
            QVERIFY(file.open(QIODevice::WriteOnly));
        }
        startWorker(m_folder);
        QTRY_COMPARE_WITH_TIMEOUT(m_list->count(), 5000, 120000);
        // Extra scans after the full count must add no duplicates.
        QTest::qWait(200);
        QCOMPARE(m_list->count(), 5000);
    }

    void stopClearsTheListAndDropsLateEntries()
    {
        for (int i = 0; i < 40; ++i)
            writeJpeg(m_folder, QString("%1.jpg").arg(i), {800, 600}, Qt::white);
        startWorker(m_folder);
        // Stopping right after the start leaves entries in flight. processEvents delivers anything
        // queued, and the list must still be empty, so late entries are dropped and the list is
        // cleared.
        m_worker->stop();
        QVERIFY(m_worker->wait(10000));
        QCoreApplication::processEvents();
        QCOMPARE(m_list->count(), 0);
    }
};

QTEST_MAIN(TestThumbThread)
#include "test_thumbthread.moc"
