// SPDX-License-Identifier: GPL-2.0-or-later
// Pictures as saved by still capture and time lapse: composition, framing and names.
#include "mainwindow/picturecomposer.h"
#include "fakecapture.h"

#include <QDir>
#include <QFile>
#include <QImageReader>
#include <QPainter>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>
#include <vector>

namespace {
// JPEG moves colours a little; these checks only tell clearly different colours apart.
bool near(QColor a, QColor b, int tolerance = 24)
{
    // Each channel must differ by less than the tolerance, so with the default 24 a red of 255
    // matches 232 but not 231; alpha is not compared.
    return qAbs(a.red() - b.red()) < tolerance && qAbs(a.green() - b.green()) < tolerance
        && qAbs(a.blue() - b.blue()) < tolerance;
}

// Creates or truncates the file with one byte, so name-picking code sees that name as taken. A
// failed QVERIFY here returns only from this helper, and the calling test goes on.
void touch(const QString &path)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write("x");
}

// The frame as the library delivers it: bottom-up rows, so the first rows in memory
// are the bottom of the picture.
std::vector<unsigned char> bottomUpFrame(int width, int height, QColor top, QColor bottom)
{
    // Four bytes per pixel in blue, green, red, spare order, with rows packed and no padding.
    // size_t before the multiplication keeps large sizes from overflowing int.
    std::vector<unsigned char> pixels(size_t(width) * height * 4);
    for (int row = 0; row < height; ++row) {
        // Rows below height / 2 come first in memory and are the bottom of the picture, so they
        // get the bottom colour. For height 120, rows 0 to 59 are bottom.
        const QColor c = row < height / 2 ? bottom : top;
        for (int x = 0; x < width; ++x) {
            unsigned char *p = pixels.data() + (size_t(row) * width + x) * 4;
            p[0] = c.blue();
            p[1] = c.green();
            p[2] = c.red();
            p[3] = 0; // the library leaves the fourth byte undefined
        }
    }
    return pixels;
}
} // namespace

class TestPictureComposer : public QObject
{
    Q_OBJECT

private slots:
    // A bottom-up frame must come out upright, with the scene blended over it. It must then be
    // saved as a JPEG named by the stem plus ".jpg".
    void savedPictureHasAnnotationsOverTheUprightFrame()
    {
        const int w = 160, h = 120;
        // Green is on top and blue below in the picture, though the blue rows come first in
        // memory.
        const auto pixels = bottomUpFrame(w, h, Qt::green, Qt::blue);
        const QImage frame = frameFromBottomUpPixels(pixels.data(), w, h);

        // The scene is transparent except for the two rectangles, so everywhere else the frame
        // must show through.
        QImage scene(w, h, QImage::Format_ARGB32);
        scene.fill(Qt::transparent);
        for (int y = 10; y < 40; ++y)
            for (int x = 10; x < 60; ++x)
                scene.setPixelColor(x, y, Qt::red);
        for (int y = 80; y < 110; ++y)
            for (int x = 100; x < 150; ++x)
                scene.setPixelColor(x, y, QColor(255, 255, 255, 128)); // half-transparent white

        QTemporaryDir dir;
        const QString path = savePictureJpeg(composePicture(frame, scene, QSize(w, h)),
                                             dir.path(), "Ostrel-2026-12-06-14-03-07");
        // No file in the folder has that name yet, so the stem is used as it is.
        QCOMPARE(path, dir.filePath("Ostrel-2026-12-06-14-03-07.jpg"));
        QImageReader reader(path);
        // QImageReader tells the format from the file's content, so this checks the encoding and
        // not only the extension.
        QCOMPARE(reader.format(), QByteArray("jpeg"));
        const QImage saved = reader.read();
        QCOMPARE(saved.size(), QSize(w, h));

        QVERIFY(near(saved.pixelColor(30, 25), Qt::red));         // annotation over the frame
        QVERIFY(near(saved.pixelColor(100, 20), Qt::green));      // top half of the frame
        QVERIFY(near(saved.pixelColor(20, 100), Qt::blue));       // bottom half
        // White at alpha 128 over blue (0,0,255) gives each channel about 255*128/255 + c*127/255.
        // Red and green go from 0 to about 128, and blue stays 255.
        QVERIFY(near(saved.pixelColor(125, 95), QColor(128, 128, 255))); // blended, not replaced
    }

    // A 40 by 30 frame in an 80 by 60 picture is placed at the top-left without scaling.
    void frameSmallerThanThePictureLeavesBlack()
    {
        QImage frame(40, 30, QImage::Format_RGB32);
        frame.fill(Qt::yellow);
        const QImage picture = composePicture(frame, QImage(), QSize(80, 60));
        QCOMPARE(picture.size(), QSize(80, 60));
        QVERIFY(near(picture.pixelColor(10, 10), Qt::yellow));
        // Alpha 0 shows that the area outside the frame is left clear rather than filled from the
        // frame.
        QCOMPARE(picture.pixelColor(60, 50).alpha(), 0); // nothing was stretched

        QTemporaryDir dir;
        // JPEG stores no alpha, so the clear area comes back black in the saved file.
        const QImage saved(savePictureJpeg(picture, dir.path(), "small"));
        QVERIFY(near(saved.pixelColor(70, 55), Qt::black));
    }

    // A null backend and a backend reporting zero width both give a null image.
    void grabbedFrameComesFromTheBackendAtItsNativeSize()
    {
        FakeCapture capture;
        capture.width = 64;
        capture.height = 48;
        const QImage frame = grabCameraFrame(&capture);
        QCOMPARE(frame.size(), QSize(64, 48));
        QCOMPARE(frame.pixelColor(5, 5), QColor(Qt::green));
        QVERIFY(grabCameraFrame(nullptr).isNull());
        capture.width = 0;
        QVERIFY(grabCameraFrame(&capture).isNull());
    }

    // The scene drawn tile by tile gives the pixels of the scene drawn whole: marks at the
    // picture's edges and corners, on tile borders, semi-transparent ones, in both formats.
    void sceneOverPictureEqualsTheWholeDrawing_data()
    {
        QTest::addColumn<int>("format");
        QTest::newRow("ARGB32") << int(QImage::Format_ARGB32);
        QTest::newRow("premultiplied") << int(QImage::Format_ARGB32_Premultiplied);
    }

    void sceneOverPictureEqualsTheWholeDrawing()
    {
        QFETCH(int, format);
        const int w = 301, h = 203; // no whole number of tiles either way
        QImage frame(w, h, QImage::Format_RGB32);
        // Red follows x, green follows y and blue follows x*y modulo 256. A tile drawn at a wrong
        // offset therefore changes pixels and fails the exact comparison.
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x)
                frame.setPixel(x, y, qRgb(x % 256, y % 256, (x * y) % 256));
        QImage scene(w, h, QImage::Format_ARGB32);
        scene.fill(Qt::transparent);
        // Alphas of 1, 90, 128 and 200 test rounding of faint and partial colours. The strip from
        // x 260 to 300 runs the full height along the right edge.
        const QList<QPair<QRect, QColor>> marks = {
            {QRect(0, 0, 7, 5), QColor(255, 0, 0, 90)},       // top-left corner
            {QRect(w - 3, h - 2, 3, 2), QColor(0, 255, 0)},    // bottom-right corner
            {QRect(0, 100, w, 1), QColor(0, 0, 255, 200)},     // a row across
            {QRect(127, 31, 2, 2), QColor(255, 255, 0, 1)},    // on tile borders, nearly clear
            {QRect(260, 0, 41, 203), QColor(20, 200, 120, 128)}, // the right edge
        };
        for (const auto &[rect, colour] : marks)
            for (int y = rect.top(); y <= rect.bottom(); ++y)
                for (int x = rect.left(); x <= rect.right(); ++x)
                    scene.setPixelColor(x, y, colour);
        // In ARGB32 a pixel can have zero alpha and non-zero colour, and it must still leave the
        // frame unchanged. Converting to premultiplied turns it into all zero.
        scene.setPixel(250, 150, qRgba(10, 20, 30, 0)); // transparent, yet not all zero
        scene = scene.convertToFormat(QImage::Format(format));

        // QPainter drawing the whole scene at once is the reference that the tiled drawing must
        // match bit for bit.
        QImage whole = frame;
        {
            QPainter painter(&whole);
            painter.drawImage(0, 0, scene);
        }
        // copy() gives a separate image, so drawSceneOver, which works in place, leaves frame
        // untouched for the composePicture check below.
        QImage tiled = frame.copy();
        drawSceneOver(tiled, scene);
        QCOMPARE(tiled, whole);
        // Composing at the frame's own size must give the same pixels as the reference.
        QCOMPARE(composePicture(frame, scene, frame.size()), whole);
    }

    // The picture is black wherever the library copies nothing (no frame yet, a frame of a
    // smaller size), also in memory that held a picture before; a frame whose corner
    // pixels happen to equal the marks used to see what was copied is kept whole.
    void grabbedFrameIsBlackWhereNothingWasCopied_data()
    {
        QTest::addColumn<int>("copiedRows");
        QTest::addColumn<QRgb>("cornerPixel");
        // copiedRows 0 means the backend copies nothing, and 20 means only the bottom 20 rows. 48
        // copies the whole frame with its first and last pixels in memory set to cornerPixel.
        QTest::newRow("no frame yet") << 0 << QRgb(0);
        QTest::newRow("a smaller frame") << 20 << QRgb(0xff336699);
        QTest::newRow("corners like the marks") << 48 << QRgb(0x5a17c0de);
    }

    void grabbedFrameIsBlackWhereNothingWasCopied()
    {
        QFETCH(int, copiedRows);
        QFETCH(QRgb, cornerPixel);
        // The override fills the first rows * width pixels of the destination, with a zero top
        // byte. Because memory is bottom-up, these become the bottom rows of the picture.
        struct PartialCapture : FakeCapture {
            int rows = 0;
            QRgb corner = 0;
            int CaptureStillImageToFile(unsigned char *dest) override
            {
                auto *pixels = reinterpret_cast<QRgb *>(dest);
                std::fill(pixels, pixels + qsizetype(width) * rows, QRgb(0x00336699));
                if (rows == height)
                    pixels[0] = pixels[qsizetype(width) * height - 1] = corner;
                return 0;
            }
        } capture;
        capture.width = 64;
        capture.height = 48;
        capture.rows = copiedRows;
        capture.corner = cornerPixel;
        {
            // This white image is allocated and freed just before the grab. If the grab reused
            // that memory without clearing it, white would show where nothing was copied.
            QImage dirty(64, 48, QImage::Format_RGB32); // likely the memory the grab gets next
            dirty.fill(Qt::white);
        }
        const QImage frame = grabCameraFrame(&capture);
        QCOMPARE(frame.size(), QSize(64, 48));
        for (int y = 0; y < 48; ++y) {
            for (int x = 0; x < 64; ++x) {
                // Memory row 0 is picture row 47. With copiedRows 20, picture rows 28 to 47 count
                // as copied, since 47 - 28 = 19 < 20.
                const bool copied = 47 - y < copiedRows; // rows arrive bottom-up
                const bool corner = copiedRows == 48 && ((x == 0 && y == 47) || (x == 63 && y == 0));
                // Every expected value has alpha forced to 0xff, so the frame must be opaque
                // whatever the fourth byte held.
                const QRgb want = !copied ? 0xff000000u : corner ? (cornerPixel | 0xff000000u) : 0xff336699u;
                if (frame.pixel(x, y) != want)
                    QFAIL(qPrintable(QStringLiteral("pixel %1,%2 is %3").arg(x).arg(y).arg(frame.pixel(x, y), 8, 16)));
            }
        }
    }

    // The encoder the pictures are saved with writes the file Qt's own writer makes of the
    // picture converted to RGB32: the same pixels and the picture's resolution.
    void savedFileIsWhatQtWouldWrite_data()
    {
        QTest::addColumn<QImage::Format>("format");
        QTest::newRow("camera frame") << QImage::Format_RGB32;
        QTest::newRow("half transparent") << QImage::Format_ARGB32;
        QTest::newRow("premultiplied") << QImage::Format_ARGB32_Premultiplied;
        QTest::newRow("24-bit") << QImage::Format_RGB888;
    }

    void savedFileIsWhatQtWouldWrite()
    {
        QFETCH(QImage::Format, format);
        QImage source(203, 101, QImage::Format_ARGB32); // odd sizes: partial blocks
        for (int y = 0; y < source.height(); ++y)
            for (int x = 0; x < source.width(); ++x)
                source.setPixel(x, y, qRgba(x, (x * y) % 256, 255 - y, 55 + (x + y) % 200));
        source.setDotsPerMeterX(11811); // 300 dpi
        source.setDotsPerMeterY(3937);  // 100 dpi
        const QImage picture = source.convertToFormat(format);

        QTemporaryDir dir;
        const QString ours = savePictureJpeg(picture, dir.path(), "ours");
        QVERIFY(!ours.isEmpty());
        const QString qts = dir.filePath("qt.jpg");
        // The reference file is written by Qt's own "JPG" writer from the RGB32 conversion. The
        // QCOMPARE below then requires identical decoded pixels.
        QVERIFY(picture.convertToFormat(QImage::Format_RGB32).save(qts, "JPG"));
        const QImage mine(ours), theirs(qts);
        QCOMPARE(mine.size(), picture.size());
        QCOMPARE(mine, theirs);
        QCOMPARE(mine.dotsPerMeterX(), theirs.dotsPerMeterX());
        QCOMPARE(mine.dotsPerMeterY(), theirs.dotsPerMeterY());
        // 11811 dots per metre is 300 dpi. The window of 40 allows for rounding when the density
        // is stored and read back.
        QVERIFY(qAbs(mine.dotsPerMeterX() - 11811) < 40);
    }

    void uniqueName_data()
    {
        QTest::addColumn<QStringList>("existing");
        QTest::addColumn<QString>("stem");
        QTest::addColumn<QString>("extension");
        QTest::addColumn<QString>("expected");
        QTest::newRow("free") << QStringList{} << "12-06-2026-14-03-07" << ".jpg"
                              << "12-06-2026-14-03-07.jpg";
        QTest::newRow("taken once") << QStringList{"12-06-2026-14-03-07.jpg"}
                                    << "12-06-2026-14-03-07" << ".jpg"
                                    << "12-06-2026-14-03-07-2.jpg";
        QTest::newRow("taken twice")
            << QStringList{"a-07.jpg", "a-07-2.jpg"} << "a-07" << ".jpg" << "a-07-3.jpg";
        // The lowest free number is used, so a gap at 2 is filled even though 3 exists.
        QTest::newRow("gap reused") << QStringList{"a-07.jpg", "a-07-3.jpg"} << "a-07" << ".jpg"
                                    << "a-07-2.jpg";
        // Only names with the same extension count as taken.
        QTest::newRow("other extension does not count")
            << QStringList{"a-07.jpg"} << "a-07" << ".avi" << "a-07.avi";
        QTest::newRow("avi") << QStringList{"a-07.avi"} << "a-07" << ".avi" << "a-07-2.avi";
        // Slashes in the stem become underscores while the dots are kept, so the file stays in the
        // given folder.
        QTest::newRow("slash stays in the folder")
            << QStringList{} << "../up/x" << ".jpg" << ".._up_x.jpg";
    }

    void uniqueName()
    {
        QFETCH(QStringList, existing);
        QFETCH(QString, stem);
        QFETCH(QString, extension);
        QFETCH(QString, expected);
        QTemporaryDir dir;
        for (const QString &name : existing)
            touch(dir.filePath(name));
        // The result is the full path inside the folder, not just the file name.
        QCOMPARE(uniquePictureName(dir.path(), stem, extension), dir.filePath(expected));
    }

    // Two saves under one stem must give two files, with the second getting the suffix -2 instead
    // of overwriting the first.
    void twoPicturesInOneSecondBothSurvive()
    {
        QImage first(32, 32, QImage::Format_RGB32), second(32, 32, QImage::Format_RGB32);
        first.fill(Qt::red);
        second.fill(Qt::blue);
        QTemporaryDir dir;
        const QString a = savePictureJpeg(first, dir.path(), "T-07");
        const QString b = savePictureJpeg(second, dir.path(), "T-07");
        QCOMPARE(a, dir.filePath("T-07.jpg"));
        QCOMPARE(b, dir.filePath("T-07-2.jpg"));
        QVERIFY(near(QImage(a).pixelColor(16, 16), Qt::red));
        QVERIFY(near(QImage(b).pixelColor(16, 16), Qt::blue));
    }

    void failedSaveReportsAndLeavesNothing()
    {
        QImage picture(32, 32, QImage::Format_RGB32);
        picture.fill(Qt::red);
        QTemporaryDir dir;
        // A folder that does not exist and a null image both give an empty path.
        QVERIFY(savePictureJpeg(picture, dir.filePath("missing"), "x").isEmpty());
        QVERIFY(savePictureJpeg(QImage(), dir.path(), "x").isEmpty());
        // Neither failed save may leave any file or folder behind.
        QVERIFY(QDir(dir.path()).entryList(QDir::NoDotAndDotDot | QDir::AllEntries).isEmpty());
    }

    void freeSpaceOfAFolderNotMadeYetIsItsVolumes()
    {
        QTemporaryDir dir;
        const qint64 free = freeMebibytes(dir.path());
        QVERIFY(free > 0);
        // A path not yet created is measured on the volume holding its nearest existing parent.
        // The 64 MiB window allows for other writes between the two reads.
        QVERIFY(qAbs(freeMebibytes(dir.filePath("not/made/yet")) - free) < 64);
    }
};

QTEST_MAIN(TestPictureComposer)
#include "test_picturecomposer.moc"
