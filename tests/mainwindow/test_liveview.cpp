// SPDX-License-Identifier: GPL-2.0-or-later
// The live view: bitmap framing, letterbox geometry, frame hand-over and painting.
#include "mainwindow/grabthread.h"
#include "mainwindow/letterbox.h"
#include "mainwindow/viewwidget.h"
#include "fakecapture.h"

#include <QSignalSpy>
#include <QTest>
#include <QtEndian>

namespace {
// Waits up to 5 s (500 × 10 ms) without running the event loop, so signals queued to this thread
// stay undelivered while the grab thread moves on.
void waitWithoutEvents(const std::function<bool()> &done)
{
    for (int i = 0; i < 500 && !done(); ++i)
        QThread::msleep(10);
}

// Matches colours within 9 per channel, allowing for scaling and conversion rounding.
bool near(QColor a, QColor b)
{
    return qAbs(a.red() - b.red()) < 10 && qAbs(a.green() - b.green()) < 10
        && qAbs(a.blue() - b.blue()) < 10;
}
} // namespace

class TestLiveView : public QObject
{
    Q_OBJECT

private slots:
    // Each row traces letterboxRect on the aspect ratio of a code. For example, 16:9 in 800x600 is
    // 800 wide and 800*9/16 = 450 high, centred at y (600-450)/2 = 75.
    void letterbox_data()
    {
        QTest::addColumn<QSize>("area");
        QTest::addColumn<int>("code");
        QTest::addColumn<QSize>("picture");
        QTest::addColumn<QRect>("expected");
        QTest::newRow("720p in 800x600") << QSize(800, 600) << 5 << QSize() << QRect(0, 75, 800, 450);
        // Here height is the limit: 600*5/4 = 750 wide, and x is (1000-750)/2 = 125.
        QTest::newRow("5:4 in 1000x600") << QSize(1000, 600) << 8 << QSize() << QRect(125, 0, 750, 600);
        QTest::newRow("4:3 in 1000x600") << QSize(1000, 600) << 4 << QSize() << QRect(100, 0, 800, 600);
        // 1000*9/16 = 562.5 becomes 562, and y is (700-562)/2 = 69.
        QTest::newRow("16:9 in 1000x700") << QSize(1000, 700) << 5 << QSize() << QRect(0, 69, 1000, 562);
        // Code 1 has a 4:3 aspect: 700*4/3 = 933.3 becomes 933, and the leftover 67 is split so
        // that x comes out as 34.
        QTest::newRow("code 1 in 1000x700") << QSize(1000, 700) << 1 << QSize() << QRect(34, 0, 933, 700);
        QTest::newRow("16:10 wide area") << QSize(1000, 500) << 6 << QSize() << QRect(100, 0, 800, 500);
        // An unrecognised code falls back to 4:3: an 800x800 area gives 800x600 at y 100.
        QTest::newRow("unknown code is 4:3") << QSize(800, 800) << 0 << QSize() << QRect(0, 100, 800, 600);
        // OwnAspectCode uses the picture's own size: 500x1000 in 1000x700 gives 350x700 at x
        // (1000-350)/2 = 325.
        QTest::newRow("own proportions") << QSize(1000, 700) << OwnAspectCode << QSize(500, 1000)
                                         << QRect(325, 0, 350, 700);
        // An empty area yields an all-zero rectangle.
        QTest::newRow("empty area") << QSize(0, 0) << 5 << QSize() << QRect(0, 0, 0, 0);
    }

    void letterbox()
    {
        QFETCH(QSize, area);
        QFETCH(int, code);
        QFETCH(QSize, picture);
        QFETCH(QRect, expected);
        QCOMPARE(letterboxRect(area, aspectOfCode(code, picture)), expected);
    }

    void resolutionCodes()
    {
        // A size with no matching code, such as 1000x1000, maps to OwnAspectCode.
        QCOMPARE(resolutionCodeOfSize({320, 240}), 1);
        QCOMPARE(resolutionCodeOfSize({1920, 1080}), 10);
        QCOMPARE(resolutionCodeOfSize({1000, 1000}), OwnAspectCode);
    }

    void bitmapHeaderLayout()
    {
        // 54 bytes make up a 14-byte file header followed by a 40-byte info header.
        const QByteArray h = GrabThread::bitmapHeader(1024, 768);
        QCOMPARE(h.size(), 54);
        const auto *d = reinterpret_cast<const uchar *>(h.constData());
        QCOMPARE(h.left(2), QByteArray("BM"));
        // The file size at offset 2 is pixels times 4 bytes plus the header: 1024*768*4 + 54 =
        // 3145782.
        QCOMPARE(qFromLittleEndian<quint32>(d + 2), quint32(1024 * 768 * 4 + 54));
        // The pixel data starts right after the header; offset 14 holds the info header's own
        // size.
        QCOMPARE(qFromLittleEndian<quint32>(d + 10), 54u);
        QCOMPARE(qFromLittleEndian<quint32>(d + 14), 40u);
        QCOMPARE(qFromLittleEndian<qint32>(d + 18), 1024);
        // Width and height are positive, which in this format means the rows are stored bottom-up.
        QCOMPARE(qFromLittleEndian<qint32>(d + 22), 768);
        QCOMPARE(qFromLittleEndian<quint16>(d + 26), quint16(1));
        QCOMPARE(qFromLittleEndian<quint16>(d + 28), quint16(32));
        // The remaining info-header fields, compression included, are all zero, which means
        // uncompressed data.
        QCOMPARE(h.mid(30), QByteArray(24, '\0'));
        // The toolkit's own loader reads it as the picture it describes.
        QByteArray file = h + QByteArray(1024 * 768 * 4, '\x40');
        QImage image;
        // Loading the header followed by flat pixel data shows its fields agree with one another.
        QVERIFY(image.loadFromData(file, "BMP"));
        QCOMPARE(image.size(), QSize(1024, 768));
    }

    void queryBeforeFirstFrameIsEmpty()
    {
        FakeCapture fake;
        ViewWidget view(&fake);
        QSignalSpy sent(&view, &ViewWidget::SendCurrentImage);
        view.QueryCurrentImage();
        // The query answers at once, even before any frame, and with a null image.
        QCOMPARE(sent.count(), 1);
        QVERIFY(sent.at(0).at(0).value<QImage>().isNull());
    }

    // Each start drops its first frame, so with two frames pushed per round the taken count is 1,
    // then 3.
    void firstFrameAfterEveryStartIsDropped()
    {
        FakeCapture fake;
        ViewWidget view(&fake);
        for (int round = 0; round < 2; ++round) {
            view.startGrab();
            fake.pushFrame(Qt::yellow, Qt::yellow);
            QTRY_COMPARE(fake.framesTaken(), 1 + 2 * round);
            // Gives the yellow frame time to reach the view, had it not been dropped.
            QTest::qWait(100);
            if (round == 0)
                QVERIFY(view.currentImage().isNull());
            else
                QVERIFY(near(view.currentImage().pixelColor(5, 5), Qt::red));

            // Red over blue: the top half is red and the bottom half blue.
            fake.pushFrame(Qt::red, Qt::blue);
            QTRY_VERIFY(!view.currentImage().isNull()
                        && fake.framesTaken() == 2 + 2 * round);
            QTRY_VERIFY(near(view.currentImage().pixelColor(5, 5), Qt::red));
            // Bottom-up rows come out the right way up.
            const QImage image = view.currentImage();
            QCOMPARE(image.size(), QSize(640, 480));
            // Row 470, near the bottom, is blue, so the bottom-up rows were turned the right way
            // up.
            QVERIFY(near(image.pixelColor(5, 470), Qt::blue));
            view.stopGrab();
        }
    }

    void stopDiscardsAFrameInFlight()
    {
        FakeCapture fake;
        ViewWidget view(&fake);
        view.startGrab();
        // The gray frame is dropped as the first after the start; red is the first one shown.
        fake.pushFrame(Qt::gray, Qt::gray);
        fake.pushFrame(Qt::red, Qt::red);
        QTRY_VERIFY(!view.currentImage().isNull()
                    && near(view.currentImage().pixelColor(1, 1), Qt::red));

        // The frame is emitted, its delivery waits in the event queue.
        fake.pushFrame(Qt::blue, Qt::blue);
        // The blue frame is taken, but its delivery stays queued because no events run here.
        waitWithoutEvents([&] { return fake.framesTaken() == 3; });
        QThread::msleep(50);
        // Stopping before the queued delivery runs must discard it: processEvents then delivers
        // it, and the view must still show red.
        view.stopGrab();
        QCoreApplication::processEvents();
        QVERIFY(near(view.currentImage().pixelColor(1, 1), Qt::red));
    }

    void framesAreTakenOnlyWhenTheyCanBeShown()
    {
        FakeCapture fake;
        // The fake serves a new frame whenever asked, so the taken count shows how often the view
        // asks.
        fake.continuous = true;
        ViewWidget view(&fake);
        view.startGrab();
        QTRY_VERIFY(!view.currentImage().isNull());

        // The GUI thread is busy: the frame in flight waits for it, and the
        // library is asked for no more (it would decode frames nobody sees).
        const int before = fake.framesTaken();
        // Sleeping blocks the GUI thread, so no frame can be shown in the meantime.
        QThread::msleep(300);
        // At most one more frame is taken: the one waiting for the GUI thread.
        QVERIFY2(fake.framesTaken() <= before + 1, qPrintable(QString::number(fake.framesTaken() - before)));

        // Afterwards frames flow again and the newest is shown.
        QTRY_VERIFY(fake.framesTaken() > before + 3);
        const int newest = fake.framesTaken();
        // Reads pixel (0,0) as red plus 256 times green and requires that value to reach newest -
        // 1 modulo 65536, so the shown frame is no older than the one taken just before the newest
        // count.
        QTRY_VERIFY(view.currentImage().pixelColor(0, 0).red()
                        + 256 * view.currentImage().pixelColor(0, 0).green()
                    >= (newest - 1) % 65536);
        view.stopGrab();
    }

    void noFramesWhileFrozenHiddenOrMinimised_data()
    {
        QTest::addColumn<QString>("state");
        QTest::newRow("frozen") << "frozen";
        QTest::newRow("hidden") << "hidden";
        QTest::newRow("minimised") << "minimised";
    }

    void noFramesWhileFrozenHiddenOrMinimised()
    {
        QFETCH(QString, state);
        FakeCapture fake;
        fake.continuous = true;
        QWidget window;
        ViewWidget view(&fake, &window);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        view.startGrab();
        QTRY_VERIFY(fake.framesTaken() > 2);

        // Each state pauses in its own way: the frozen flag, hiding the view, or minimising its
        // window; the false branch undoes the same change.
        const auto enter = [&](bool on) {
            if (state == "frozen")
                view.setFrozen(on);
            else if (state == "hidden")
                view.setVisible(!on);
            else
                window.setWindowState(on ? Qt::WindowMinimized : Qt::WindowNoState);
        };
        enter(true);
        // The pause shows at once in isTakingFrames, before any further frames are counted.
        QVERIFY(!view.isTakingFrames());
        QTest::qWait(50); // a poll under way when it paused
        const int paused = fake.framesTaken();
        QTest::qWait(300);
        // No frame is taken during 300 ms of pause.
        QCOMPARE(fake.framesTaken(), paused);

        enter(false);
        QVERIFY(view.isTakingFrames());
        // More than two new frames show that polling has resumed.
        QTRY_VERIFY(fake.framesTaken() > paused + 2);
        view.stopGrab();
    }

    // Frames larger than the video area are scaled to it by the grab thread,
    // upright; the paint copies them (and scales the frame itself when the
    // area changed since).
    void paintLetterboxedOrFullScreen_data()
    {
        QTest::addColumn<bool>("fullScreen");
        QTest::addColumn<QSize>("frame");
        // The frames are larger than, equal to (800x450) and smaller than the 800x450 video area.
        QTest::newRow("letterbox") << false << QSize(1280, 720);
        QTest::newRow("full screen") << true << QSize(1280, 720);
        QTest::newRow("letterbox, from 1080p") << false << QSize(1920, 1080);
        QTest::newRow("letterbox, from 2160p") << false << QSize(3840, 2160);
        QTest::newRow("letterbox, as large as the area") << false << QSize(800, 450);
        QTest::newRow("letterbox, smaller") << false << QSize(640, 360);
    }

    void paintLetterboxedOrFullScreen()
    {
        QFETCH(bool, fullScreen);
        QFETCH(QSize, frame);
        FakeCapture fake;
        fake.width = frame.width();
        fake.height = frame.height();
        fake.code = frame.width() == 1280 ? 5 : 10; // 16:9 either way
        ViewWidget view(&fake);
        // An 800x600 form with a 16:9 picture gives the video area (0,75,800,450).
        view.UpdateFormSize(800, 600);
        view.startGrab();
        // The black frame is dropped as the first after the start; the red-over-green frame is the
        // one shown.
        fake.pushFrame(Qt::black, Qt::black);
        fake.pushFrame(Qt::red, Qt::green);
        QTRY_VERIFY(!view.currentImage().isNull());
        QCOMPARE(view.targetRect(), QRect(0, 75, 800, 450));
        view.SwitchToFullScreen(fullScreen);

        // Upright: the top half of the picture is painted at the top.
        const QImage shot = view.grab().toImage();
        // (400,100) lies in the top half of the letterbox (y 75..300) and (400,500) in its bottom
        // half (y 300..525).
        QVERIFY(near(shot.pixelColor(400, 100), Qt::red));
        QVERIFY(near(shot.pixelColor(400, 500), Qt::green));
        // When letterboxed, the corners lie in the black bars. In full screen the picture covers
        // the whole widget, so the corners take the picture's colours.
        QVERIFY(near(shot.pixelColor(2, 2), fullScreen ? QColor(Qt::red) : QColor(Qt::black)));
        QVERIFY(near(shot.pixelColor(797, 597), fullScreen ? QColor(Qt::green) : QColor(Qt::black)));
        view.stopGrab();
    }

    // The view asks for frames covering its video area; a smaller frame is
    // painted over the whole area, while the image handed out stays native.
    void smallerViewFramesFillTheAreaAndStillsStayNative()
    {
        FakeCapture fake;
        fake.width = 1920;
        fake.height = 1080;
        fake.code = 10;
        // View frames come back at half the native size, 960x540, which is larger than the 800x450
        // area.
        fake.halvesViewFrames = true;
        ViewWidget view(&fake);
        view.UpdateFormSize(800, 600);
        view.startGrab();
        fake.pushFrame(Qt::black, Qt::black);
        fake.pushFrame(Qt::red, Qt::blue);
        QTRY_COMPARE(view.shownFrame().size(), QSize(960, 540));
        // The size asked of the library equals the letterbox rectangle.
        QCOMPARE(fake.askedWidth.load(), 800);
        QCOMPARE(fake.askedHeight.load(), 450);
        QImage shot = view.grab().toImage();
        // y 80 lies just inside the top edge at 75, y 520 just inside the bottom edge at 525, and
        // y 70 in the bar.
        QVERIFY(near(shot.pixelColor(400, 80), Qt::red));
        QVERIFY(near(shot.pixelColor(400, 520), Qt::blue));
        QVERIFY(near(shot.pixelColor(400, 70), Qt::black));

        // The area grew after the frame came: the frame itself is scaled to it.
        view.UpdateFormSize(1000, 750);
        shot = view.grab().toImage();
        QVERIFY(near(shot.pixelColor(500, 100), Qt::red));
        QVERIFY(near(shot.pixelColor(500, 650), Qt::blue));
        QVERIFY(near(shot.pixelColor(500, 90), Qt::black));

        const QImage still = view.currentImage();
        // The still keeps the native 1920x1080 even though the frame shown was 960x540.
        QCOMPARE(still.size(), QSize(1920, 1080));
        // Green where the shown frame is red shows that the still is the library's whole frame,
        // not a copy of the view frame.
        QVERIFY2(near(still.pixelColor(960, 10), Qt::green), "the library's whole frame");
        view.stopGrab();
    }
};

QTEST_MAIN(TestLiveView)
#include "test_liveview.moc"
