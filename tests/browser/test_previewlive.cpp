// SPDX-License-Identifier: GPL-2.0-or-later
// The picture window on the capture library with a simulated Heron camera:
// logo phase, live picture, freeze, a recording listed in the media browser.
// With KESTRIX_SCREENSHOTS set to a folder, each phase is also photographed
// from the X display ("import -window root"), for a person to look at.
#include "mainwindow/plexocapture.h"
#include "browser/previewform.h"
#include "browser/thumbthread.h"
#include "mainwindow/viewwidget.h"
#include "core/resources.h"
#include "core/settingsstore.h"

#include <QDir>
#include <QFileInfo>
#include <QListWidget>
#include <QProcess>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

namespace {
// Does nothing unless KESTRIX_SCREENSHOTS names a folder. Otherwise it spins the event loop for
// about 200 ms, in 20 rounds of 10 ms, then runs import on the root window and writes
// <folder>/<phase>.png. Its exit code is ignored, so a missing import tool never fails a test.
void photograph(const QString &phase)
{
    const QString folder = qEnvironmentVariable("KESTRIX_SCREENSHOTS");
    if (folder.isEmpty())
        return;
    // Without these rounds, a shot taken straight after a state change can catch the window before
    // it has repainted.
    for (int i = 0; i < 20; ++i) {
        QCoreApplication::processEvents();
        QThread::msleep(10);
    }
    QProcess::execute(QStringLiteral("import"),
                      {QStringLiteral("-window"), QStringLiteral("root"),
                       folder + QLatin1Char('/') + phase + QStringLiteral(".png")});
}

// A live document page is not one flat colour.
bool looksLikeAPicture(const QImage &image)
{
    // A null image never counts as a picture; it would have no pixel (0,0) to read.
    if (image.isNull())
        return false;
    // Every 7th pixel in both directions is compared with the top-left one, and the first
    // difference proves the image is not flat. A 700 x 700 image gives 100 x 100 samples.
    const QRgb first = image.pixel(0, 0);
    for (int y = 0; y < image.height(); y += 7)
        for (int x = 0; x < image.width(); x += 7)
            if (image.pixel(x, y) != first)
                return true;
    return false;
}
} // namespace

// Qt Test runs these slots in declaration order on the one shared form, so each slot starts from
// the state the previous one left. The preview started in logoThenLivePicture keeps running
// through freeze, full screen and recording, and picturesOpenInside stops it.
class TestPreviewLive : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir m_root;
    std::unique_ptr<PreviewForm> m_form;

private slots:
    void initTestCase()
    {
        // Set before SettingsStore::initialise, so the settings are looked up under the temporary
        // root rather than the user's configuration.
        qputenv("XDG_CONFIG_HOME", (m_root.path() + "/config").toUtf8());
        setDataDirectory(QStringLiteral(KESTRIX_TEST_DATA_DIR)); // the program's images
        SettingsStore::initialise();
        SettingsRecord &settings = SettingsStore::record();
        settings.CapturePath = m_root.path() + "/captures";
        QDir().mkpath(settings.CapturePath);
        // These are written before the form is constructed below.
        settings.DeviceModel = 6;
        settings.Count = 1;
        settings.EnableVideoCodec = 0;
        settings.EnableAudioRecorder = 0;
        // A QSKIP in initTestCase skips every test function, and m_form then stays empty.
        if (plexoCapture().Query_DeviceModel() == 0)
            QSKIP("no camera, simulated or real");
        m_form = std::make_unique<PreviewForm>(&plexoCapture());
        m_form->setWaitScale(0.2);
        m_form->resize(1100, 650);
        m_form->DisplayForm();
        // Later slots compare widget sizes and photograph the screen, and both need the window to
        // be really on screen.
        QVERIFY(QTest::qWaitForWindowExposed(m_form.get()));
    }

    void cleanupTestCase()
    {
        // The guard is needed because a skipped initTestCase never creates the form.
        if (m_form)
            m_form->StopPreview();
        m_form.reset();
    }

    void logoThenLivePicture()
    {
        QSignalSpy logo(m_form.get(), &PreviewForm::UpdateLogoStatus);
        // The logo is shown at once, and it is still shown after the stream runs, so streaming
        // alone does not remove it.
        m_form->StartPreview();
        QVERIFY(m_form->isLogoShown());
        QTRY_VERIFY(m_form->isStreamRunning());
        QVERIFY(m_form->isLogoShown());
        photograph("1-logo");
        // The 10 s limits are longer than the 5 s default of QTRY, which gives the camera time to
        // deliver frames.
        QTRY_VERIFY_WITH_TIMEOUT(!m_form->isLogoShown(), 10000);
        ViewWidget *view = m_form->viewWidget();
        QTRY_VERIFY_WITH_TIMEOUT(looksLikeAPicture(view->currentImage()), 10000);
        // The displayed image keeps the camera's native size, while the video rectangle follows
        // the widget's size.
        QCOMPARE(view->currentImage().size(), QSize(view->nativeWidth(), view->nativeHeight()));
        QCOMPARE(m_form->videoRect().size(), view->size());
        photograph("2-live");
    }

    void freezeKeepsThePicture()
    {
        // The still image taken by Freeze must be a real picture, not a blank. UnFreeze must then
        // bring the live view back.
        m_form->Freeze();
        QVERIFY(looksLikeAPicture(m_form->stillImage()));
        photograph("3-frozen");
        m_form->UnFreeze();
        QVERIFY(m_form->viewWidget()->isVisible());
    }

    void fullScreen()
    {
        // The signal fires once on maximising and again on restoring, hence the counts 1 and then
        // 2.
        QSignalSpy full(m_form.get(), &PreviewForm::SwitchToFullScreen);
        m_form->showMaximized();
        QTRY_COMPARE(full.count(), 1);
        QTest::qWait(500);
        QCOMPARE(m_form->videoRect().size(), m_form->videoArea()->size());
        photograph("4-fullscreen");
        m_form->showNormal();
        QTRY_COMPARE(full.count(), 2);
        // The size from initTestCase is restored for the slots that follow.
        m_form->resize(1100, 650);
        QTest::qWait(300);
    }

    void recordingIsListed()
    {
        QListWidget *list = m_form->listWidget();
        // Files already in the captures folder may be listed, so only growth by one entry is
        // checked.
        const int before = list->count();
        m_form->StartRecord();
        // The Heron's warm-up; the record window would wait for the timer.
        QTest::qWait(1500);
        // The timer slot is called by hand. The following 2.5 s give the recording frames to
        // write.
        m_form->RecordTimerTimer();
        QTest::qWait(2500);
        m_form->StopRecord();
        QTRY_VERIFY_WITH_TIMEOUT(list->count() == before + 1, 10000);
        // The newest entry is last in the list, and its tooltip holds the file name inside
        // storageDirectory().
        const QString name = list->item(list->count() - 1)->toolTip();
        QVERIFY(name.endsWith(".avi"));
        const QFileInfo file(m_form->storageDirectory() + "/" + name);
        QVERIFY(file.size() > 0);
        // Exit code 0 from ffprobe at error level means it read the whole file without errors. The
        // check runs only where ffprobe is installed.
        const QString ffprobe = QStandardPaths::findExecutable("ffprobe");
        if (!ffprobe.isEmpty())
            QCOMPARE(QProcess::execute(ffprobe, {"-v", "error", file.filePath()}), 0);
        // After a recording, the preview returns to grabbing, which the next slot relies on.
        QTRY_VERIFY_WITH_TIMEOUT(!m_form->isLogoShown(), 10000);
        QTRY_VERIFY_WITH_TIMEOUT(m_form->viewWidget()->isGrabbing(), 10000);
    }

    void picturesOpenInside()
    {
        QListWidget *list = m_form->listWidget();
        const QImage page = m_form->viewWidget()->currentImage();
        // The current frame is saved under a date-style name into the folder being watched. With
        // the recording already listed, the list then has at least two entries.
        QVERIFY(page.save(m_form->storageDirectory() + "/01-01-2026-10-00-00.jpg"));
        QTRY_VERIFY_WITH_TIMEOUT(list->count() >= 2, 10000);
        photograph("5-thumbnails");
        m_form->StopPreview();
        m_form->ListWidgetItemClicked(list->item(list->count() - 1));
        QTRY_VERIFY(m_form->isShowingPicture());
        // The picture opened from the list keeps the size of the saved frame.
        QCOMPARE(m_form->stillImage().size(), page.size());
        photograph("6-picture");
    }
};

QTEST_MAIN(TestPreviewLive)
#include "test_previewlive.moc"
