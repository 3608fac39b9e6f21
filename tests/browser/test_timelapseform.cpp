// SPDX-License-Identifier: GPL-2.0-or-later
// Time lapse as the user drives it: the settings dialog, the controller and the progress
// window wired together, on a clock the test moves.
#include "browser/processform.h"
#include "browser/timelapseform.h"
#include "core/log.h"
#include "core/resources.h"
#include "core/settingsstore.h"
#include "mainwindow/picturecomposer.h"
#include "mainwindow/timelapsecontroller.h"
#include "fakecapture.h"
#include "manualclock.h"
#include "messageboxes.h"

#include <QDateEdit>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTimeEdit>

#include <memory>

namespace {
// Drives the time-lapse settings form, the controller and the progress window together on a
// ManualClock that starts at Start, so every capture time and file name can be predicted. init
// gives each test default settings, its own capture folder, fresh objects and the connections: the
// form's signals feed the controller, the controller's signals show, update and close the progress
// window, and the progress window's stop signal goes back to the controller. Tests find child
// widgets by object name, type into them, click buttons and advance the clock. They then check
// message boxes, stored settings, the progress text and the .jpg files written. cleanup fails any
// test that leaves a message box it never took.
const QDateTime Start(QDate(2026, 12, 6), QTime(14, 3, 7));

// Returns the whole file, or an empty array if the file cannot be opened. It is used to compare
// the settings file before and after a refused start.
QByteArray fileBytes(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}
} // namespace

// Every member except the temporary root is rebuilt in init and released in cleanup, so no test
// sees another test's objects or settings.
class TestTimeLapseForm : public QObject
{
    Q_OBJECT

    QTemporaryDir m_root;
    // Named from the test function and the current epoch milliseconds, so pictures left by an
    // earlier test or data row are never counted.
    QString m_folder;
    // The only time source the form and controller are given. Nothing is captured unless the test
    // advances it.
    std::unique_ptr<ManualClock> m_clock;
    std::unique_ptr<FakeCapture> m_capture;
    std::unique_ptr<TimeLapseController> m_controller;
    std::unique_ptr<TimeLapseForm> m_form;
    std::unique_ptr<ProcessForm> m_progress;

    // Looks in the form first, then in the progress window, and returns null if neither has the
    // name. Callers use the result unchecked, so a wrong name crashes the test instead of failing
    // it.
    template<typename T>
    T *child(const char *name) const
    {
        T *widget = m_form->findChild<T *>(name);
        if (!widget)
            widget = m_progress->findChild<T *>(name);
        return widget;
    }
    QLineEdit *field(const char *name) const { return child<QLineEdit>(name); }
    // Goes through QAbstractButton, so the same helper clicks push buttons and radio buttons.
    void click(const char *name) const { child<QAbstractButton>(name)->click(); }

    // Only .jpg files are listed, and they are sorted, so comparisons with expected lists do not
    // depend on directory order.
    QStringList pictures(const QString &folder) const
    {
        QStringList names = QDir(folder).entryList({"*.jpg"}, QDir::Files);
        names.sort();
        return names;
    }

    // The main window's 500 ms polling tick over ms of time.
    void pollFor(qint64 ms)
    {
        // The last step is shortened to what is left. For example, pollFor(1200) advances 500, 500
        // and then 200 ms, and checks the start time after each step.
        for (qint64 passed = 0; passed < ms; passed += 500) {
            m_clock->advance(qMin<qint64>(500, ms - passed));
            m_controller->CheckStartTime();
        }
    }

private slots:
    void initTestCase()
    {
        // Points the configuration and documents locations into the temporary root, so the
        // settings file the tests delete and rewrite lives there.
        qputenv("XDG_CONFIG_HOME", (m_root.path() + "/config").toUtf8());
        qputenv("XDG_DOCUMENTS_DIR", (m_root.path() + "/documents").toUtf8());
    }

    void init()
    {
        // Deleting the file before initialise gives every test the defaults the assertions rely
        // on, such as an interval of 5.
        QFile::remove(SettingsStore::filePath());
        SettingsStore::initialise();
        m_folder = m_root.path() + "/" + QTest::currentTestFunction() + "-"
            + QString::number(QDateTime::currentMSecsSinceEpoch());
        QDir().mkpath(m_folder);
        // The path is written both to the stored file and to the in-memory record, so the form's
        // directory field opens on m_folder.
        SettingsStore::writeCapturePath(m_folder);
        SettingsStore::record().CapturePath = m_folder;

        m_clock = std::make_unique<ManualClock>(Start);
        m_capture = std::make_unique<FakeCapture>();
        m_capture->width = 64;
        m_capture->height = 48;
        // Frames come from the fake capture at 64x48 through grabCameraFrame. The controller is
        // handed the manual clock, so its schedule follows the test's time.
        m_controller = std::make_unique<TimeLapseController>(
            [this] { return grabCameraFrame(m_capture.get()); }, m_clock.get());
        m_controller->UpdateStoragePath(m_folder);
        m_form = std::make_unique<TimeLapseForm>(m_clock.get());
        m_progress = std::make_unique<ProcessForm>();

        // As the program wires them, the main window passing the controller's traffic on.
        TimeLapseController *controller = m_controller.get();
        connect(m_form.get(), &TimeLapseForm::TimeLapseInformation, controller,
                &TimeLapseController::TimeLapseInformation);
        connect(m_form.get(), &TimeLapseForm::TimeLapseDirectory, controller,
                &TimeLapseController::SetTimeLapseDirectory);
        connect(m_form.get(), &TimeLapseForm::EnableTimeLapse, controller,
                &TimeLapseController::EnableTimeLapse);
        connect(controller, &TimeLapseController::SignalForProcessFormShow, m_progress.get(),
                &ProcessForm::ProcessFormShow);
        connect(controller, &TimeLapseController::SignalForUpdateTimeLapse, m_progress.get(),
                &ProcessForm::UpdateStatus);
        connect(controller, &TimeLapseController::SignalForTimeLapseEnd, m_progress.get(),
                &ProcessForm::CloseProcessForm);
        // The stop test depends on this link back: the Stop button reaches the controller only
        // through this signal.
        connect(m_progress.get(), &ProcessForm::SignalForStopTimeLapse, controller,
                &TimeLapseController::StopTimeLapse);

        // Every test begins with the form already shown.
        m_form->TimeLapseFormShow();
    }

    void cleanup()
    {
        // The form and the progress window go first. Their connections to the controller end as
        // each one is destroyed, before the controller itself is released.
        m_form.reset();
        m_progress.reset();
        m_controller.reset();
        // This runs after teardown, so message boxes raised while the objects are destroyed also
        // count.
        QVERIFY2(takeMessageBoxes().isEmpty(), "a message box the test did not expect");
    }

    void durationTotals_data()
    {
        QTest::addColumn<QString>("interval");
        QTest::addColumn<QString>("shown");
        // The total is the capture time in seconds divided by the interval, with the fraction
        // dropped. With the default one hour, 3600 / 5 = 720, and 3600 / 7 = 514.28, shown as 514.
        QTest::newRow("5 s") << "5" << "0/720";
        QTest::newRow("7 s") << "7" << "0/514";
    }

    void durationTotals()
    {
        QFETCH(QString, interval);
        QFETCH(QString, shown);
        field("IntervalEdit")->setText(interval);
        click("OkButton");
        QVERIFY(!m_form->isVisible());
        QVERIFY(m_progress->isVisible());
        QCOMPARE(m_progress->statusText(), shown);
        // The interval is saved only when OK is accepted.
        QCOMPARE(SettingsStore::readKey("TimeLapseInterval"), interval);
    }

    // With the default "capture now" mode, advancing the clock on its own fires the captures,
    // without pollFor.
    void fractionalIntervalRunsAtItsPeriodAndIsStoredWhole()
    {
        QLineEdit *interval = field("IntervalEdit");
        interval->clear();
        QTest::keyClicks(interval, "2.5");
        QCOMPARE(interval->text(), QString("2.5"));
        click("OkButton");
        // "2.5" is saved as the whole number 2 in both the file and the record. The run itself
        // uses 2.5 s: 3600 / 2.5 gives the total of 1440.
        QCOMPARE(SettingsStore::readKey("TimeLapseInterval"), QString("2"));
        QCOMPARE(SettingsStore::record().TimeLapseInterval, 2);
        QCOMPARE(m_progress->statusText(), QString("0/1440"));
        // At 2499 ms nothing has been taken, and one more millisecond gives the first picture.
        // This pins the period at exactly 2500 ms, not 2000 or 3000.
        m_clock->advance(2499);
        QVERIFY(pictures(m_folder).isEmpty());
        m_clock->advance(1);
        QCOMPARE(pictures(m_folder).size(), 1);
        QCOMPARE(m_progress->statusText(), QString("1/1440"));
    }

    // Each row types its texts into one field in order, collects every message box shown, and
    // names the text the field must end with.
    void fieldChecks_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QStringList>("typed");
        QTest::addColumn<QStringList>("boxes");
        QTest::addColumn<QString>("left");
        const QString interval = "Time Lapse: Capture interval time must be between 1~3600. [Ok]";
        // "9" is accepted and the empty text passes quietly. "0" is refused and puts back the 5
        // the form opened with, not the last valid 9.
        QTest::newRow("0 restores the opening value, not the last valid one")
            << "IntervalEdit" << QStringList{"9", "", "0"} << QStringList{interval} << "5";
        QTest::newRow("above the interval limit")
            << "IntervalEdit" << QStringList{"3601"} << QStringList{interval} << "5";
        QTest::newRow("not a number") << "IntervalEdit" << QStringList{"nan"}
                                      << QStringList{interval} << "5";
        // Both limits pass without a box, so the last typed value, 3600, stays.
        QTest::newRow("limits themselves") << "IntervalEdit" << QStringList{"1", "3600"}
                                           << QStringList{} << "3600";
        QTest::newRow("emptied quietly") << "IntervalEdit" << QStringList{""} << QStringList{}
                                         << "";
        QTest::newRow("hours") << "TimeEdit" << QStringList{"1001"}
                               << QStringList{"Time Lapse: Capture time must be between 1~1000. [Ok]"}
                               << "1";
        // Invalid text is refused in the same way, restoring the frame field's opening value of
        // 100.
        QTest::newRow("frames") << "FrameEdit" << QStringList{"abc"}
                                << QStringList{"Time Lapse: Frame Number must be between 1~1000. [Ok]"}
                                << "100";
    }

    void fieldChecks()
    {
        QFETCH(QString, name);
        QFETCH(QStringList, typed);
        QFETCH(QStringList, boxes);
        QFETCH(QString, left);
        QLineEdit *edit = field(name.toLatin1().constData());
        QStringList seen;
        for (const QString &text : typed) {
            edit->setText(text);
            // Boxes are taken after every typed text, so seen holds them in the order the texts
            // caused them.
            seen << takeMessageBoxes();
        }
        QCOMPARE(seen, boxes);
        QCOMPARE(edit->text(), left);
        // Each of these fields is limited to four characters.
        QCOMPARE(edit->maxLength(), 4);
    }

    // Blank fields are reported only at OK, one box per click. The rows show the order: interval
    // is checked before hours, and both before frames. Frames are checked even when Capture Time
    // is chosen.
    void blankFields_data()
    {
        QTest::addColumn<QStringList>("cleared");
        QTest::addColumn<QString>("box");
        QTest::newRow("frames, while Capture Time is chosen")
            << QStringList{"FrameEdit"} << "Time Lapse: Capture Frame can't be blank. [Ok]";
        QTest::newRow("interval first") << QStringList{"FrameEdit", "IntervalEdit"}
                                        << "Time Lapse: Capture Interval can't be blank. [Ok]";
        QTest::newRow("then hours") << QStringList{"FrameEdit", "TimeEdit"}
                                    << "Time Lapse: Capture Time can't be blank. [Ok]";
    }

    void blankFields()
    {
        QFETCH(QStringList, cleared);
        QFETCH(QString, box);
        QSignalSpy information(m_form.get(), &TimeLapseForm::TimeLapseInformation);
        for (const QString &name : cleared)
            field(name.toLatin1().constData())->clear();
        // Clearing a field shows no box; only OK checks for blanks.
        QVERIFY(takeMessageBoxes().isEmpty());
        click("OkButton");
        QCOMPARE(takeMessageBoxes(), QStringList{box});
        QVERIFY(m_form->isVisible());
        // A refused OK emits nothing and leaves the form open, with no progress window.
        QCOMPARE(information.count(), 0);
        QVERIFY(!m_progress->isVisible());
    }

    // Several settings are changed before a start date of yesterday is refused. The file staying
    // byte-identical and the record keeping 5 show that the start time is checked before anything
    // is saved.
    void startInThePastIsRefusedAndNothingSaved()
    {
        const QByteArray before = fileBytes(SettingsStore::filePath());
        QSignalSpy enabled(m_form.get(), &TimeLapseForm::EnableTimeLapse);
        QSignalSpy closed(m_form.get(), &TimeLapseForm::TimeLapseFormClose);
        field("IntervalEdit")->setText("9");
        field("FileNameEdit")->setText("Other");
        // Choosing this mode enables the date and time edits the start is read from.
        click("OrderRadioButton");
        child<QDateEdit>("dateEdit")->setDate(Start.date().addDays(-1));
        click("OkButton");

        QCOMPARE(takeMessageBoxes(), QStringList{"Time Lapse: Please reelect the start time. [Ok]"});
        QVERIFY(m_form->isVisible());
        QCOMPARE(enabled.count(), 0);
        QCOMPARE(closed.count(), 0);
        QVERIFY(!m_progress->isVisible());
        QCOMPARE(fileBytes(SettingsStore::filePath()), before);
        QCOMPARE(SettingsStore::record().TimeLapseInterval, 5);
    }

    // The progress window shows at once with the default 0/720, though nothing is taken before the
    // start.
    void startOneMinuteAheadShowsProgressAtOnceAndTakesTheFirstPictureOneIntervalLater()
    {
        click("OrderRadioButton");
        QVERIFY(child<QTimeEdit>("timeEdit")->isEnabled());
        child<QTimeEdit>("timeEdit")->setTime(QTime(14, 4, 7));
        click("OkButton");
        QVERIFY(!m_form->isVisible());
        QVERIFY(m_progress->isVisible());
        QCOMPARE(m_progress->statusText(), QString("0/720"));

        pollFor(60000); // 14:04:07, the start
        // The first picture comes one default interval (5 s) after the 14:04:07 start. It does not
        // come at 4.5 s, and it does at 5 s, named by the default file name with the time
        // 14:04:12.
        pollFor(4500);
        QVERIFY(pictures(m_folder).isEmpty());
        pollFor(500);
        QCOMPARE(pictures(m_folder), QStringList{"Ostrel-2026-12-06-14-04-12.jpg"});
        QCOMPARE(m_progress->statusText(), QString("1/720"));
    }

    // Stopping while the start is still pending cancels it: two further minutes of polling write
    // no pictures.
    void stopButtonWhileWaiting()
    {
        QSignalSpy stopped(m_controller.get(), &TimeLapseController::TimeLapseStopped);
        click("OrderRadioButton");
        child<QTimeEdit>("timeEdit")->setTime(QTime(14, 4, 7));
        click("OkButton");
        QVERIFY(m_progress->isVisible());

        // A real mouse click goes through the button's event handling, unlike click(), which only
        // calls QAbstractButton::click.
        QTest::mouseClick(child<QPushButton>("StopImage"), Qt::LeftButton);
        QVERIFY(!m_progress->isVisible());
        QCOMPARE(stopped.count(), 1);
        QVERIFY(!m_controller->isActive());
        pollFor(120000);
        QVERIFY(pictures(m_folder).isEmpty());
    }

    // Frame mode enables the frame field and disables the hours field. The run is five frames, one
    // second apart.
    void framesRunEndToEnd()
    {
        field("FileNameEdit")->setText("Lab");
        field("IntervalEdit")->setText("1");
        click("FrameRadioButton");
        QVERIFY(field("FrameEdit")->isEnabled());
        QVERIFY(!field("TimeEdit")->isEnabled());
        field("FrameEdit")->setText("5");
        click("OkButton");
        QCOMPARE(m_progress->statusText(), QString("0/5"));
        // Ten seconds give exactly five pictures, at 14:03:08 to 14:03:12, starting one interval
        // after Start. Taking no sixth one shows that the frame count ends the run.
        m_clock->advance(10000);
        QCOMPARE(pictures(m_folder),
                 (QStringList{"Lab-2026-12-06-14-03-08.jpg", "Lab-2026-12-06-14-03-09.jpg",
                              "Lab-2026-12-06-14-03-10.jpg", "Lab-2026-12-06-14-03-11.jpg",
                              "Lab-2026-12-06-14-03-12.jpg"}));
        // The progress window closes itself at the end but keeps the final 5/5 text.
        QVERIFY(!m_progress->isVisible());
        QCOMPARE(m_progress->statusText(), QString("5/5"));
        QCOMPARE(SettingsStore::readKey("TimeLapseFileName"), QString("Lab"));
        QCOMPARE(SettingsStore::readKey("TimeLapseFrame"), QString("5"));
    }

    // Only closing without acceptance emits TimeLapseFormClose. Cancel emits it, OK does not, and
    // CloseTimeLapseForm on a shown form emits it again.
    void closingUnacceptedTellsTheMainWindow()
    {
        QSignalSpy closed(m_form.get(), &TimeLapseForm::TimeLapseFormClose);
        click("CancelButton");
        QCOMPARE(closed.count(), 1);
        QVERIFY(!m_form->isVisible());

        m_form->TimeLapseFormShow();
        click("OkButton");
        QCOMPARE(closed.count(), 1); // accepted: the time lapse owns the buttons now
        // The running time lapse is stopped before the form is shown again.
        m_controller->StopTimeLapse();

        m_form->TimeLapseFormShow();
        m_form->CloseTimeLapseForm();
        QCOMPARE(closed.count(), 2);
    }

    void progressWindowTellsOthersAndTitlesByLanguage_data()
    {
        QTest::addColumn<int>("language");
        QTest::addColumn<QString>("title");
        // The title image path takes a language prefix: none for 0, GER_ for 3 and GRE_ for 18.
        QTest::newRow("English") << 0 << "BMP/ProcessWnd/TimeLapse_TB.bmp";
        QTest::newRow("German") << 3 << "BMP/ProcessWnd/GER_TimeLapse_TB.bmp";
        QTest::newRow("Greek") << 18 << "BMP/ProcessWnd/GRE_TimeLapse_TB.bmp";
    }

    void progressWindowTellsOthersAndTitlesByLanguage()
    {
        QFETCH(int, language);
        QFETCH(QString, title);
        QTemporaryDir emptyData; // every image is missing, so each one asked for is logged
        setDataDirectory(emptyData.path());
        QStringList lines;
        // The log sink collects every log line. With an empty data directory, each image the
        // window asks for appears as a missing-image line.
        setLogSink([&](const QString &line) { lines << line; });
        SettingsStore::record().Language = language;
        QSignalSpy status(m_progress.get(), &ProcessForm::UpdateTimeLapseStatus);
        QSignalSpy started(m_progress.get(), &ProcessForm::StartTimeLapse);
        QSignalSpy ended(m_progress.get(), &ProcessForm::StopTimeLapse);

        m_progress->ProcessFormShow();
        // Both are reset before the checks, because a failing QCOMPARE returns early and would
        // otherwise leave them set for later tests.
        setLogSink({});
        setDataDirectory({});
        // Exactly one title image is asked for, and its path is resolved under the data directory
        // given.
        QCOMPARE(lines.filter("_TB.bmp"), QStringList{"Missing image: " + emptyData.filePath(title)});
        QVERIFY(m_progress->isVisible());
        // The window has a fixed size of 165x75.
        QCOMPARE(m_progress->size(), QSize(165, 75));
        m_progress->CloseProcessForm();
        QVERIFY(!m_progress->isVisible());
        // Showing emits status true together with StartTimeLapse. Closing emits status false
        // together with StopTimeLapse.
        QCOMPARE(status.count(), 2);
        QCOMPARE(status.at(0).at(0).toBool(), true);
        QCOMPARE(status.at(1).at(0).toBool(), false);
        QCOMPARE(started.count(), 1);
        QCOMPARE(ended.count(), 1);
    }

    void chosenDirectoryReceivesThePictures()
    {
        const QString chosen = m_root.path() + "/chosen";
        QDir().mkpath(chosen);
        QCOMPARE(field("FileDirectoryEdit")->text(), m_folder);
        click("DirectoryButton");
        // The Directory button leaves its file dialog as a child of the form, so the test can find
        // it and answer it directly.
        auto *dialog = m_form->findChild<QFileDialog *>();
        QVERIFY(dialog);
        QCOMPARE(dialog->windowTitle(), QString("Select Directory"));
        dialog->setDirectory(chosen);
        dialog->selectFile(chosen);
        // QDialog::accept is public and virtual, so calling it through the base still runs the
        // file dialog's own accept, which takes the selected directory.
        static_cast<QDialog *>(dialog)->accept();
        // Comparing as QDir tolerates differences in how the path is written, such as a trailing
        // separator.
        QCOMPARE(QDir(field("FileDirectoryEdit")->text()), QDir(chosen));

        click("OkButton");
        // Five seconds at the default interval give one picture, and it goes only to the chosen
        // folder.
        m_clock->advance(5000);
        QCOMPARE(pictures(chosen).size(), 1);
        QVERIFY(pictures(m_folder).isEmpty());
    }
};

QTEST_MAIN(TestTimeLapseForm)
#include "test_timelapseform.moc"
