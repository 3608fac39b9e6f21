// SPDX-License-Identifier: GPL-2.0-or-later
// Still capture and the record controls: free-space limits on a small tmpfs, the frozen
// picture, busy presses, annotations burnt in, and the record window's buttons.
#include "padfixture.h"

#include "mainwindow/recordform.h"

#include <QDir>
#include <QPainter>
#include <QPushButton>
#include <QSignalSpy>
#include <QtTest>

#include <fcntl.h>
#include <sys/mount.h>
#include <unistd.h>

namespace {

// Lists the saved stills in name order, so tests can both count them and check their file names.
QStringList pictures(const QString &folder)
{
    return QDir(folder).entryList({QStringLiteral("*.jpg")}, QDir::Files, QDir::Name);
}

// A tmpfs of the given size with exactly `freeBytes` left, unmounted on destruction.
struct SmallVolume {
    // Mount point of the tmpfs, and also the folder that holds the fill file.
    QString path;
    // True only when both the mount and the fill succeeded; tests skip when it is false.
    bool mounted = false;
    SmallVolume(const QString &where, qint64 size, qint64 freeBytes)
        : path(where)
    {
        QDir().mkpath(path);
        // The tmpfs size option is given in bytes, e.g. 3 MiB gives "size=3145728".
        const QByteArray options = "size=" + QByteArray::number(size);
        mounted = ::mount("tmpfs", QFile::encodeName(path).constData(), "tmpfs", 0, options.constData()) == 0;
        if (!mounted)
            return;
        // The fill file takes size minus freeBytes, so a 3 MiB volume with 2 MiB free allocates 1
        // MiB. A failed open or allocation counts as not mounted, so the test skips rather than
        // measure a volume of the wrong size.
        const int fd = ::open(QFile::encodeName(path + "/fill").constData(), O_CREAT | O_WRONLY, 0600);
        if (fd < 0 || ::posix_fallocate(fd, 0, size - freeBytes) != 0)
            mounted = false;
        if (fd >= 0)
            ::close(fd);
    }
    // Unmounts even when the fill failed after a successful mount; the fill file goes with the
    // tmpfs.
    ~SmallVolume()
    {
        ::umount(QFile::encodeName(path).constData());
    }
};

// Declared qint64 so products such as 501 * MiB are computed in 64 bits.
constexpr qint64 MiB = 1 << 20;

} // namespace

class TestCaptureRecord : public QObject
{
    Q_OBJECT

private slots:
    // Each limit is tested just below and exactly at its value: a still needs 2 MiB free, a
    // recording 500 MiB. The volume sizes leave room for the fill file on top.
    void freeSpaceLimits_data()
    {
        QTest::addColumn<bool>("record");
        QTest::addColumn<qint64>("size");
        QTest::addColumn<qint64>("freeBytes");
        QTest::addColumn<bool>("allowed");
        // 1.9 MiB is 1992294 bytes; cut down to whole 4096-byte pages it becomes 1990656, a
        // page-aligned figure that the fill can leave free exactly.
        QTest::newRow("capture at 1.9 MiB") << false << 3 * MiB << qint64(1.9 * MiB) / 4096 * 4096 << false;
        QTest::newRow("capture at 2 MiB") << false << 3 * MiB << 2 * MiB << true;
        QTest::newRow("record at 499 MiB") << true << 501 * MiB << 499 * MiB << false;
        QTest::newRow("record at 500 MiB") << true << 501 * MiB << 500 * MiB << true;
    }

    void freeSpaceLimits()
    {
        QFETCH(bool, record);
        QFETCH(qint64, size);
        QFETCH(qint64, freeBytes);
        QFETCH(bool, allowed);
        PadFixture fixture(PLEXO_MODEL_REGISTER);
        fixture.camera.frame = QImage(320, 240, QImage::Format_RGB32);
        fixture.camera.frame.fill(Qt::blue);
        SmallVolume volume(fixture.dir.filePath("volume"), size, freeBytes);
        if (!volume.mounted)
            QSKIP("mounting a tmpfs needs root");
        // The live view starts on the fixture's temporary folder and only then is storage moved to
        // the small volume, so the free-space check measures the volume.
        MainForm &form = fixture.createLive();
        form.UpdateStoragePath(volume.path);
        QSignalSpy recordWindow(&form, &MainForm::SetRecordFormVisible);
        if (record)
            form.RecordButtonPress();
        else
            QTest::mouseClick(form.button(Capture), Qt::LeftButton);
        // A refused press gives exactly one warning, an allowed press none.
        QCOMPARE(fixture.warnings.isEmpty(), allowed);
        if (!allowed)
            QCOMPARE(fixture.warnings, QStringList{"There is not enough free disk space to save the file."});
        if (record)
            QCOMPARE(recordWindow.count(), allowed ? 1 : 0);
        else
            QCOMPARE(pictures(volume.path).size(), allowed ? 1 : 0);
        // Record stays pressed (2) only when the recording window was opened. A refused record, or
        // any capture once the click is released, leaves the button at 1.
        QCOMPARE(form.buttonState(record ? Record : Capture), allowed && record ? 2 : 1);
    }

    void annotationsOverTheFrame()
    {
        PadFixture fixture(PLEXO_MODEL_REGISTER);
        fixture.camera.frame = QImage(320, 240, QImage::Format_RGB32);
        fixture.camera.frame.fill(Qt::blue);
        MainForm &form = fixture.createLive();
        // Stands in for the annotation layer: a transparent 320x240 scene with a green 60x40 box
        // at (100,80), which the saved still must show burnt over the blue frame.
        connect(&form, &MainForm::GetSceneContent, this, [](QImage &scene) {
            scene = QImage(320, 240, QImage::Format_ARGB32);
            scene.fill(Qt::transparent);
            QPainter(&scene).fillRect(100, 80, 60, 40, Qt::green);
        });
        // Counts the thumbnail-thread toggles made around the save.
        QSignalSpy thumbs(&form, &MainForm::EnableThumbThread);
        form.CaptureButtonPress();
        form.CaptureButtonRelease();
        const QStringList files = pictures(fixture.dir.path());
        QCOMPARE(files.size(), 1);
        // Saved names are six groups of digits joined by dashes, sized 2-2-4-2-2-2.
        QVERIFY(QRegularExpression("^\\d\\d-\\d\\d-\\d{4}-\\d\\d-\\d\\d-\\d\\d\\.jpg$").match(files.first()).hasMatch());
        const QImage saved(fixture.dir.filePath(files.first()));
        QCOMPARE(saved.size(), QSize(320, 240));
        // (130,100) lies inside the box, which spans x 100..160 and y 80..120; (20,20) lies
        // outside it.
        const QColor inside = saved.pixelColor(130, 100);
        const QColor outside = saved.pixelColor(20, 20);
        QVERIFY2(inside.green() > 200 && inside.blue() < 60, qPrintable(inside.name()));
        QVERIFY2(outside.blue() > 200 && outside.green() < 60, qPrintable(outside.name()));
        // The thumbnail thread is switched off (false) for the save and back on (true) after it,
        // with exactly two toggles.
        QCOMPARE(thumbs.count(), 2);
        QCOMPARE(thumbs.first().first().toBool(), false);
        QCOMPARE(thumbs.last().first().toBool(), true);
    }

    void frozenPictureIsSaved()
    {
        PadFixture fixture(PLEXO_MODEL_REGISTER);
        fixture.camera.frame = QImage(160, 120, QImage::Format_RGB32);
        fixture.camera.frame.fill(Qt::blue);
        MainForm &form = fixture.createLive();
        // The picture window answers the query with its frozen copy.
        connect(&form, &MainForm::QueryFreezeImage, this, [&form] {
            QImage frozen(160, 120, QImage::Format_RGB32);
            frozen.fill(Qt::red);
            form.SendFreezeImage(frozen);
        });
        form.FreezeButtonPress();
        // Only the release saves a still; no press is made here.
        form.CaptureButtonRelease();
        const QImage saved(fixture.dir.filePath(pictures(fixture.dir.path()).value(0)));
        QVERIFY2(saved.pixelColor(80, 60).red() > 200 && saved.pixelColor(80, 60).blue() < 60,
                 qPrintable(saved.pixelColor(80, 60).name()));
    }

    void pressesWhileBusyAndWithinOneSecond()
    {
        PadFixture fixture(PLEXO_MODEL_REGISTER);
        fixture.camera.frame = QImage(160, 120, QImage::Format_RGB32);
        fixture.camera.frame.fill(Qt::blue);
        MainForm &form = fixture.createLive();
        int scenes = 0;
        // The scene is asked for during the first save. A release made from inside that request
        // must be refused, so the scene is asked for only once and only one file exists.
        connect(&form, &MainForm::GetSceneContent, this, [&](QImage &) {
            if (++scenes == 1)
                form.CaptureButtonRelease();    // a second press while the first is written
        });
        form.CaptureButtonRelease();
        QCOMPARE(scenes, 1);
        QCOMPARE(pictures(fixture.dir.path()).size(), 1);
        // Two captures in the same second keep both pictures.
        form.CaptureButtonRelease();
        form.CaptureButtonRelease();
        const QStringList files = pictures(fixture.dir.path());
        // Names carry only seconds, so captures within the same second get a numbered suffix.
        // Three files mean none overwrote another, and at least one of them ends in "-2".
        QVERIFY(files.size() == 3);
        QVERIFY(files.filter(QRegularExpression("-2\\.jpg$")).size() >= 1);
    }

    void recordWindowButtons()
    {
        RecordForm form;
        QSignalSpy start(&form, &RecordForm::StartRecord);
        QSignalSpy stop(&form, &RecordForm::StopRecord);
        QSignalSpy status(&form, &RecordForm::UpdateRecordStatus);
        form.RecordFormVisible(true);
        // Showing the window reports its status once.
        QCOMPARE(status.count(), 1);
        QTest::mousePress(form.stopButton(), Qt::LeftButton);
        // Stop does nothing before a recording has started.
        QCOMPARE(stop.count(), 0);
        QTest::mousePress(form.recordButton(), Qt::LeftButton);
        QTest::mousePress(form.recordButton(), Qt::LeftButton);
        // A second record press while recording is ignored.
        QCOMPARE(start.count(), 1);
        QVERIFY(form.isRecording());
        // A recording that cannot start comes back through the picture window.
        form.StopImagePress();
        QCOMPARE(stop.count(), 1);
        form.RecordImagePress();
        // Closing the window while recording stops the recording a second time and hides the
        // window.
        form.CloseRecordForm();
        QCOMPARE(stop.count(), 2);
        QVERIFY(!form.isVisible());
    }
};

QTEST_MAIN(TestCaptureRecord)
#include "test_capture_record.moc"
