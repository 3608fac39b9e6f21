// SPDX-License-Identifier: GPL-2.0-or-later
// The time-lapse controller on a clock the test moves: schedule, pictures, stops.
#include "mainwindow/picturecomposer.h"
#include "mainwindow/timelapsecontroller.h"
#include "fakecapture.h"
#include "manualclock.h"
#include "messageboxes.h"

#include <QDir>
#include <QPainter>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

namespace {
// The manual clock starts here, and picture names carry its time to the second.
const QDateTime Start(QDate(2026, 12, 6), QTime(14, 3, 7));

bool near(QColor a, QColor b, int tolerance = 24)
{
    return qAbs(a.red() - b.red()) < tolerance && qAbs(a.green() - b.green()) < tolerance
        && qAbs(a.blue() - b.blue()) < tolerance;
}

// Reduces each recorded progress signal to its first two arguments as ints, in emission order.
QList<QList<int>> updates(const QSignalSpy &spy)
{
    QList<QList<int>> seen;
    for (const QList<QVariant> &call : spy)
        seen << QList<int>{call.at(0).toInt(), call.at(1).toInt()};
    return seen;
}
} // namespace

class TestTimeLapseController : public QObject
{
    Q_OBJECT

    std::unique_ptr<QTemporaryDir> m_dir;
    std::unique_ptr<ManualClock> m_clock;
    std::unique_ptr<FakeCapture> m_capture;
    std::unique_ptr<TimeLapseController> m_controller;

    QStringList pictures() const
    {
        QStringList names = QDir(m_dir->path()).entryList({"*.jpg"}, QDir::Files);
        // sort() orders by code point, and '-' comes before '.'. So "...-07-2.jpg" sorts ahead of
        // "...-07.jpg".
        names.sort();
        return names;
    }

    // The main window's 500 ms polling tick over ms of time.
    void pollFor(qint64 ms)
    {
        // Each step advances at most 500 ms and then calls CheckStartTime; 1200 ms runs as 500,
        // 500 and 200.
        for (qint64 passed = 0; passed < ms; passed += 500) {
            m_clock->advance(qMin<qint64>(500, ms - passed));
            m_controller->CheckStartTime();
        }
    }

private slots:
    // Every test gets a fresh folder, a clock at Start and a 64 by 48 fake camera.
    void init()
    {
        m_dir = std::make_unique<QTemporaryDir>();
        m_clock = std::make_unique<ManualClock>(Start);
        m_capture = std::make_unique<FakeCapture>();
        m_capture->width = 64;
        m_capture->height = 48;
        m_controller = std::make_unique<TimeLapseController>(
            [this] { return grabCameraFrame(m_capture.get()); }, m_clock.get());
        m_controller->UpdateStoragePath(m_dir->path());
        // The overlay: a red square in the top-left corner, the rest transparent.
        connect(m_controller.get(), &TimeLapseController::GetSceneContent, this,
                [](QImage &scene) {
                    scene = QImage(64, 48, QImage::Format_ARGB32);
                    scene.fill(Qt::transparent);
                    QPainter(&scene).fillRect(0, 0, 16, 16, Qt::red);
                },
                Qt::DirectConnection);
    }

    void cleanup()
    {
        // The controller goes first because it holds the clock pointer and a lambda using
        // m_capture.
        m_controller.reset();
        // Collects the message boxes a test left unread, so they do not reach the next test's
        // checks.
        takeMessageBoxes();
    }

    void rightNowTakesOnePicturePerPeriodUntilTheCount()
    {
        QSignalSpy shown(m_controller.get(), &TimeLapseController::SignalForProcessFormShow);
        QSignalSpy progress(m_controller.get(), &TimeLapseController::SignalForUpdateTimeLapse);
        QSignalSpy thumbs(m_controller.get(), &TimeLapseController::EnableThumbThread);
        QSignalSpy ended(m_controller.get(), &TimeLapseController::SignalForTimeLapseEnd);
        QSignalSpy stopped(m_controller.get(), &TimeLapseController::TimeLapseStopped);

        // The arguments are stop type, interval in seconds, hours and frames: here five pictures
        // one second apart.
        m_controller->TimeLapseInformation(TimeLapseController::StopAfterFrames, 1, 1, 5);
        m_controller->EnableTimeLapse(TimeLapseController::RightNow, "Ostrel", 0, 0);
        QCOMPARE(shown.count(), 1);
        m_clock->advance(999);
        QVERIFY(pictures().isEmpty()); // the first picture waits one period
        m_clock->advance(1);
        // The picture is named from the clock's time, one second after Start.
        QCOMPARE(pictures(), QStringList{"Ostrel-2026-12-06-14-03-08.jpg"});
        // Ten more seconds is more than the four remaining pictures need; the frame count is what
        // stops them.
        m_clock->advance(10000);

        QCOMPARE(pictures(), (QStringList{"Ostrel-2026-12-06-14-03-08.jpg",
                                          "Ostrel-2026-12-06-14-03-09.jpg",
                                          "Ostrel-2026-12-06-14-03-10.jpg",
                                          "Ostrel-2026-12-06-14-03-11.jpg",
                                          "Ostrel-2026-12-06-14-03-12.jpg"}));
        // Progress starts at 0 of 5 when the settings are given and rises by one per picture.
        QCOMPARE(updates(progress),
                 (QList<QList<int>>{{0, 5}, {1, 5}, {2, 5}, {3, 5}, {4, 5}, {5, 5}}));
        // Five pictures give ten thumbnail-thread signals, starting with false and ending with
        // true.
        QCOMPARE(thumbs.count(), 10);
        QCOMPARE(thumbs.first().at(0).toBool(), false);
        QCOMPARE(thumbs.last().at(0).toBool(), true);
        QCOMPARE(ended.count(), 1);
        QCOMPARE(stopped.count(), 1);
        // Once finished, the controller must leave no timer running on the clock.
        QCOMPARE(m_clock->runningTimers(), 0);
        QVERIFY(!m_controller->isActive());

        const QImage picture(m_dir->filePath("Ostrel-2026-12-06-14-03-10.jpg"));
        QCOMPARE(picture.size(), QSize(64, 48));
        QVERIFY(near(picture.pixelColor(8, 8), Qt::red));    // the annotation
        QVERIFY(near(picture.pixelColor(40, 30), Qt::green)); // the camera frame
    }

    void durationGivesPicturesEveryTruncatedPeriod()
    {
        // One hour at 2.5 s gives 3600 / 2.5 = 1440 frames. The frames argument of 100 plays no
        // part for this stop type.
        m_controller->TimeLapseInformation(TimeLapseController::StopAfterTime, 2.5, 1, 100);
        QCOMPARE(m_controller->totalFrames(), 1440);
        m_controller->EnableTimeLapse(TimeLapseController::RightNow, "p", 0, 0);
        // The period is 2500 ms, not rounded to a whole second.
        m_clock->advance(2499);
        QCOMPARE(pictures().size(), 0);
        m_clock->advance(1);
        QCOMPARE(pictures().size(), 1);
        m_clock->advance(2500);
        QCOMPARE(pictures().size(), 2);
    }

    void picturesInOneSecondKeepTheirOwnFiles()
    {
        // At 0.4 s the two pictures fall at 400 and 800 ms, both within Start's second, so the
        // second picture gets the suffix -2.
        m_controller->TimeLapseInformation(TimeLapseController::StopAfterFrames, 0.4, 0, 2);
        m_controller->EnableTimeLapse(TimeLapseController::RightNow, "Ostrel", 0, 0);
        m_clock->advance(1000);
        QCOMPARE(pictures(), (QStringList{"Ostrel-2026-12-06-14-03-07-2.jpg",
                                          "Ostrel-2026-12-06-14-03-07.jpg"}));
    }

    void scheduledStartWaitsAndStartsEvenWhenTheSecondWasMissed()
    {
        QSignalSpy shown(m_controller.get(), &TimeLapseController::SignalForProcessFormShow);
        m_controller->TimeLapseInformation(TimeLapseController::StopAfterFrames, 5, 1, 3);
        // The start date and time are given as integers; the start is 14:04:07, one minute after
        // Start.
        m_controller->EnableTimeLapse(TimeLapseController::Waiting, "w", 20261206, 140407);
        QCOMPARE(shown.count(), 1);
        QCOMPARE(m_controller->mode(), int(TimeLapseController::Waiting));
        pollFor(59500); // up to 14:04:06.5
        // While waiting, no timer runs: only the polling calls to CheckStartTime advance the
        // schedule.
        QCOMPARE(m_clock->runningTimers(), 0);

        // The program is busy through the whole start second and a bit more.
        m_clock->advance(3000);
        m_controller->CheckStartTime();
        QCOMPARE(m_clock->runningTimers(), 1);
        QCOMPARE(m_controller->mode(), int(TimeLapseController::Idle));
        QVERIFY(m_controller->isActive());
        // The period counts from when the start was noticed at 14:04:09.5, so the first picture
        // comes at 14:04:14.5. At 14:04:14.0 there is still none.
        pollFor(4500);
        QVERIFY(pictures().isEmpty());
        pollFor(500);
        QCOMPARE(pictures(), QStringList{"w-2026-12-06-14-04-14.jpg"});
    }

    void stopWhileWaitingEndsWithoutPictures()
    {
        QSignalSpy ended(m_controller.get(), &TimeLapseController::SignalForTimeLapseEnd);
        QSignalSpy stopped(m_controller.get(), &TimeLapseController::TimeLapseStopped);
        m_controller->TimeLapseInformation(TimeLapseController::StopAfterFrames, 1, 1, 3);
        m_controller->EnableTimeLapse(TimeLapseController::Waiting, "w", 20261206, 140408);
        m_controller->StopTimeLapse();
        QCOMPARE(ended.count(), 1);
        QCOMPARE(stopped.count(), 1);
        QVERIFY(!m_controller->isActive());
        pollFor(10000);
        QVERIFY(pictures().isEmpty());
        QCOMPARE(m_clock->runningTimers(), 0);
        // A second stop with nothing running emits no further end signal.
        m_controller->StopTimeLapse(); // nothing left to end
        QCOMPARE(ended.count(), 1);
    }

    void freeSpace_data()
    {
        QTest::addColumn<qint64>("mebibytes");
        QTest::addColumn<int>("pictures");
        QTest::newRow("1 MiB") << qint64(1) << 0;
        // At 1 MiB free the controller refuses the first picture and ends; at 2 MiB the picture is
        // saved.
        QTest::newRow("2 MiB") << qint64(2) << 1;
    }

    void freeSpace()
    {
        QFETCH(qint64, mebibytes);
        QFETCH(int, pictures);
        QString asked;
        // The probe replaces the real free-space check and records which folder it was asked
        // about.
        m_controller->setFreeSpaceProbe([&](const QString &folder) {
            asked = folder;
            return mebibytes;
        });
        QSignalSpy ended(m_controller.get(), &TimeLapseController::SignalForTimeLapseEnd);
        m_controller->TimeLapseInformation(TimeLapseController::StopAfterFrames, 1, 1, 3);
        m_controller->EnableTimeLapse(TimeLapseController::RightNow, "d", 0, 0);
        m_clock->advance(1000);
        QCOMPARE(asked, m_dir->path());
        QCOMPARE(this->pictures().size(), pictures);
        if (pictures == 0) {
            QCOMPARE(ended.count(), 1);
            QCOMPARE(m_clock->runningTimers(), 0);
            // The run ends with no timer left and exactly this warning.
            QCOMPARE(takeMessageBoxes(),
                     QStringList{"Warning: There is not enough free disk space to save the file. [Yes]"});
        } else {
            QCOMPARE(ended.count(), 0);
            QVERIFY(takeMessageBoxes().isEmpty());
        }
    }

    void failedSaveEndsAfterThatPicture()
    {
        QSignalSpy progress(m_controller.get(), &TimeLapseController::SignalForUpdateTimeLapse);
        QSignalSpy ended(m_controller.get(), &TimeLapseController::SignalForTimeLapseEnd);
        m_controller->TimeLapseInformation(TimeLapseController::StopAfterFrames, 1, 1, 10);
        m_controller->EnableTimeLapse(TimeLapseController::RightNow, "f", 0, 0);
        m_clock->advance(2000);
        QCOMPARE(pictures().size(), 2);

        // Moving the folder away for one period makes the third save fail. Putting it back
        // afterwards shows that no later picture is attempted.
        const QString moved = m_dir->path() + "-gone";
        QVERIFY(QDir().rename(m_dir->path(), moved));
        m_clock->advance(1000);
        QVERIFY(QDir().rename(moved, m_dir->path()));
        m_clock->advance(5000);

        QCOMPARE(pictures().size(), 2);
        // After the failure, progress reports all 10 of 10.
        QCOMPARE(updates(progress).last(), (QList<int>{10, 10}));
        QCOMPARE(ended.count(), 1);
        QCOMPARE(m_clock->runningTimers(), 0);
        QCOMPARE(takeMessageBoxes(), QStringList{"Warning: Image save failed !!! [Yes]"});
    }

    void noCameraFrameEndsLikeAFailedSave()
    {
        // This separate controller shares the test clock but its grab always returns a null image,
        // so the first picture fails as a failed save would.
        TimeLapseController controller([] { return QImage(); }, m_clock.get());
        controller.UpdateStoragePath(m_dir->path());
        QSignalSpy ended(&controller, &TimeLapseController::SignalForTimeLapseEnd);
        controller.TimeLapseInformation(TimeLapseController::StopAfterFrames, 1, 1, 10);
        controller.EnableTimeLapse(TimeLapseController::RightNow, "n", 0, 0);
        m_clock->advance(3000);
        QVERIFY(pictures().isEmpty());
        QCOMPARE(ended.count(), 1);
        QCOMPARE(takeMessageBoxes(), QStringList{"Warning: Image save failed !!! [Yes]"});
    }

    void totals_data()
    {
        QTest::addColumn<int>("stopType");
        QTest::addColumn<qreal>("interval");
        QTest::addColumn<qreal>("hours");
        QTest::addColumn<qreal>("frames");
        QTest::addColumn<int>("total");
        // 3600 / 5 = 720, and 3600 / 7 = 514.28 is truncated to 514.
        QTest::newRow("1 hour at 5 s") << 1 << 5.0 << 1.0 << 100.0 << 720;
        QTest::newRow("1 hour at 7 s") << 1 << 7.0 << 1.0 << 100.0 << 514;
        // 1000 hours at 1 s gives 3,600,000 frames.
        QTest::newRow("1000 hours at 1 s") << 1 << 1.0 << 1000.0 << 100.0 << 3600000;
        // A frame count of 99.9 is truncated to 99.
        QTest::newRow("frames truncated") << 2 << 5.0 << 1.0 << 99.9 << 99;
        // A zero interval gives a total of 0.
        QTest::newRow("no interval") << 1 << 0.0 << 1.0 << 100.0 << 0;
    }

    void totals()
    {
        QFETCH(int, stopType);
        QFETCH(qreal, interval);
        QFETCH(qreal, hours);
        QFETCH(qreal, frames);
        QFETCH(int, total);
        QSignalSpy progress(m_controller.get(), &TimeLapseController::SignalForUpdateTimeLapse);
        m_controller->TimeLapseInformation(stopType, interval, hours, frames);
        QCOMPARE(updates(progress), (QList<QList<int>>{{0, total}}));
    }

    void nothingToTakeDoesNotStart()
    {
        QSignalSpy ended(m_controller.get(), &TimeLapseController::SignalForTimeLapseEnd);
        // A zero interval makes the total 0, so enabling ends at once without starting a timer.
        m_controller->TimeLapseInformation(TimeLapseController::StopAfterTime, 0, 1, 100);
        m_controller->EnableTimeLapse(TimeLapseController::RightNow, "z", 0, 0);
        QCOMPARE(m_clock->runningTimers(), 0);
        QCOMPARE(ended.count(), 1); // the progress window does not stay open
        m_clock->advance(5000);
        QVERIFY(pictures().isEmpty());
    }
};

QTEST_MAIN(TestTimeLapseController)
#include "test_timelapsecontroller.moc"
