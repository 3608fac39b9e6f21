// SPDX-License-Identifier: GPL-2.0-or-later
// The picture window driven through its slots against a stand-in capture library.
#include "browser/previewdesktop.h"
#include "browser/previewform.h"
#include "browser/recordingplan.h"
#include "browser/thumbnailmaker.h"
#include "browser/thumbthread.h"
#include "mainwindow/viewwidget.h"
#include "core/resources.h"
#include "core/settingsstore.h"
#include "fakecapture.h"
#include "testmedia.h"

#include <QDir>
#include <QLabel>
#include <QScopeGuard>
#include <QFile>
#include <QFileInfo>
#include <QImageReader>
#include <QImageWriter>
#include <QApplication>
#include <QListWidget>
#include <QPainter>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>

namespace {
struct DesktopLog {
    QStringList warnings;
    QStringList notices;
    QStringList opened;
    QList<QStringList> mails;
    bool answerYes = false;
    bool playerInstalled = true;
    bool mailClient = true;
    QString question;
    QString saveAnswer;
    QString directoryAnswer;
};

class FakeDesktop : public PreviewDesktop
{
public:
    explicit FakeDesktop(DesktopLog *log) : m_log(log) {}
    void warning(QWidget *, const QString &, const QString &text) override { m_log->warnings << text; }
    void notice(QWidget *, const QString &, const QString &text) override { m_log->notices << text; }
    bool askYesNo(QWidget *, const QString &, const QString &text) override
    {
        m_log->question = text;
        return m_log->answerYes;
    }
    QString saveFileName(QWidget *, const QString &, const QString &, const QString &) override
    {
        return m_log->saveAnswer;
    }
    QString existingDirectory(QWidget *, const QString &, const QString &) override
    {
        return m_log->directoryAnswer;
    }
    bool openWithDefaultApplication(const QString &path) override
    {
        m_log->opened << path;
        return m_log->playerInstalled;
    }
    bool composeMail(const QStringList &files) override
    {
        m_log->mails << files;
        return m_log->mailClient;
    }

private:
    DesktopLog *m_log;
};

bool near(QColor a, QColor b)
{
    return qAbs(a.red() - b.red()) < 40 && qAbs(a.green() - b.green()) < 40
        && qAbs(a.blue() - b.blue()) < 40;
}

QListWidgetItem *entryNamed(QListWidget *list, const QString &name)
{
    for (int row = 0; row < list->count(); ++row)
        if (list->item(row)->toolTip() == name)
            return list->item(row);
    return nullptr;
}
} // namespace

class TestPreviewForm : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir m_root;
    QString m_folder;
    FakeCapture *m_fake = nullptr;
    DesktopLog m_desktop;
    std::unique_ptr<PreviewForm> m_form;

    void makeForm(int model)
    {
        m_fake->model = model;
        m_form = std::make_unique<PreviewForm>(m_fake, std::make_unique<FakeDesktop>(&m_desktop));
        m_form->setWaitScale(0);
    }

private slots:
    void initTestCase()
    {
        qputenv("XDG_CONFIG_HOME", (m_root.path() + "/config").toUtf8());
        qputenv("XDG_DOCUMENTS_DIR", (m_root.path() + "/documents").toUtf8());
        SettingsStore::initialise();
    }

    void init()
    {
        m_folder = m_root.path() + "/" + QTest::currentTestFunction();
        QDir().mkpath(m_folder);
        SettingsRecord &settings = SettingsStore::record();
        settings.CapturePath = m_folder;
        settings.DeviceModel = 0;
        settings.Resolution = 0;
        settings.Resolution2 = "MJPG,1024x768";
        settings.FrameRate = 20;
        settings.Count = 1;
        settings.EnableAudioRecorder = 0;
        settings.EnableVideoCodec = 0;
        m_desktop = DesktopLog();
        m_fake = new FakeCapture;
    }

    void cleanup()
    {
        m_form.reset();
        delete m_fake;
    }

    void frameRateArguments_data()
    {
        QTest::addColumn<int>("model");
        QTest::addColumn<bool>("wireless");
        QTest::addColumn<QString>("resolution");
        QTest::addColumn<int>("frameRate");
        QTest::addColumn<int>("preview");
        QTest::addColumn<int>("recording");
        QTest::newRow("3 keeps the rate") << 3 << false << "MJPG,1024x768" << 20 << 100 << 100;
        QTest::newRow("4 wireless 1080p") << 4 << true << "MJPG,1920x1080" << 20 << 15 << 20;
        QTest::newRow("4 wireless 720p") << 4 << true << "MJPG,1280x720" << 20 << 15 << 15;
        QTest::newRow("4 wireless other") << 4 << true << "MJPG,1024x768" << 20 << 20 << 20;
        QTest::newRow("4 wired 640") << 4 << false << "MJPG,640x480" << 20 << 30 << 30;
        QTest::newRow("4 wired 800") << 4 << false << "MJPG,800x600" << 20 << 25 << 25;
        QTest::newRow("4 wired other") << 4 << false << "MJPG,1024x768" << 20 << 12 << 12;
        QTest::newRow("6 setting") << 6 << false << "MJPG,1024x768" << 25 << 25 << 25;
        QTest::newRow("6 records 2048 at 10") << 6 << false << "MJPG,2048x1536" << 20 << 20 << 10;
        QTest::newRow("6 records 1080p at 15") << 6 << false << "MJPG,1920x1080" << 30 << 30 << 15;
    }

    void frameRateArguments()
    {
        QFETCH(int, model);
        QFETCH(bool, wireless);
        QFETCH(QString, resolution);
        QFETCH(int, frameRate);
        QFETCH(int, preview);
        QFETCH(int, recording);
        QCOMPARE(previewFrameRateArgument(model, wireless, resolution, frameRate), preview);
        QCOMPARE(recordingFrameRateArgument(model, wireless, resolution, frameRate), recording);
    }

    void warmUp_data()
    {
        QTest::addColumn<int>("model");
        QTest::addColumn<bool>("wireless");
        QTest::addColumn<QString>("resolution");
        QTest::addColumn<int>("frameRate");
        QTest::addColumn<int>("code");
        QTest::addColumn<int>("timer");
        QTest::addColumn<int>("step");
        QTest::newRow("3") << 3 << false << "MJPG,1024x768" << 20 << 4 << 9000 << 90;
        QTest::newRow("4 wireless 720p") << 4 << true << "MJPG,1280x720" << 20 << 5 << 16000 << 160;
        QTest::newRow("4 wireless") << 4 << true << "MJPG,640x480" << 20 << 2 << 12000 << 120;
        QTest::newRow("4 wired") << 4 << false << "MJPG,640x480" << 20 << 2 << 12000 << 90;
        QTest::newRow("6 mjpg slow") << 6 << false << "mjpg,1024x768" << 5 << 4 << 22000 << 230;
        QTest::newRow("6 mjpg 15") << 6 << false << "MJPG,1024x768" << 15 << 4 << 15000 << 160;
        QTest::newRow("6 mjpg other") << 6 << false << "MJPG,1024x768" << 20 << 4 << 12000 << 120;
        QTest::newRow("6 yuy2 small") << 6 << false << "YUY2,640x480" << 20 << 2 << 16000 << 160;
        QTest::newRow("6 yuy2 16:9") << 6 << false << "YUY2,1280x720" << 20 << 5 << 23000 << 230;
        QTest::newRow("6 yuy2 1280x960") << 6 << false << "YUY2,1280x960" << 20 << 7 << 19000 << 190;
        QTest::newRow("6 yuy2 2048") << 6 << false << "YUY2,2048x1536" << 20 << 11 << 31000 << 310;
        // Codes the table leaves open still end their warm-up.
        QTest::newRow("6 yuy2 16:10") << 6 << false << "YUY2,1280x800" << 20 << 6 << 19000 << 190;
        QTest::newRow("6 yuy2 5:4") << 6 << false << "YUY2,1280x1024" << 20 << 8 << 19000 << 190;
        QTest::newRow("6 yuy2 unknown") << 6 << false << "YUY2,352x288" << 20 << 0 << 16000 << 160;
    }

    void warmUp()
    {
        QFETCH(int, model);
        QFETCH(bool, wireless);
        QFETCH(QString, resolution);
        QFETCH(int, frameRate);
        QFETCH(int, code);
        QFETCH(int, timer);
        QFETCH(int, step);
        const RecordingWarmUp warm = recordingWarmUp(model, wireless, resolution, frameRate, code);
        QCOMPARE(warm.timerMs, timer);
        QCOMPARE(warm.stepMs, step);
    }

    void recordingFileNameFormat()
    {
        const QDateTime when(QDate(2026, 12, 6), QTime(14, 3, 7));
        QCOMPARE(recordingFileName("/data", when), QString("/data/12-06-2026-14-03-07.avi"));

        // A second recording in the same second gets a name of its own.
        QTemporaryDir folder;
        const QString first = recordingFileName(folder.path(), when);
        QVERIFY(QFile(first).open(QIODevice::WriteOnly));
        QCOMPARE(recordingFileName(folder.path(), when), folder.path() + "/12-06-2026-14-03-07-2.avi");
    }

    void startPreviewPerModel_data()
    {
        QTest::addColumn<int>("model");
        QTest::addColumn<int>("storedModel");
        QTest::addColumn<QString>("chain");
        QTest::addColumn<int>("storedResolution");
        QTest::newRow("presenter") << 2 << 2 << "InitializePreviewVideo_Simple" << 0;
        QTest::newRow("key-pad model") << 5 << 5 << "InitializePreviewVideo_MJPG_Simple" << 0;
        QTest::newRow("Heron keeps settings") << 6 << 6
                                              << "InitializePreviewVideo_SetStreamFormat_Simple(0,20)" << 0;
        QTest::newRow("new Wren resets") << 4 << 6
                                         << "InitializePreviewVideo_SetStreamFormat_Simple(3,30)" << 3;
    }

    void startPreviewPerModel()
    {
        QFETCH(int, model);
        QFETCH(int, storedModel);
        QFETCH(QString, chain);
        QFETCH(int, storedResolution);
        SettingsStore::record().DeviceModel = storedModel;
        makeForm(model);
        QSignalSpy path(m_form.get(), &PreviewForm::StoragePathChanged);
        m_form->StartPreview();
        QCOMPARE(m_fake->calls(), QStringList({"Query_DeviceModel", "GetDirectXObject", chain,
                                               "StartPreviewVideo", "VideoWindow_Hide"}));
        QVERIFY(m_form->isStreamRunning());
        QCOMPARE(path.count(), 1);
        QCOMPARE(SettingsStore::record().Resolution, storedResolution);
        if (model != storedModel) {
            QCOMPARE(SettingsStore::record().DeviceModel, model);
            QCOMPARE(SettingsStore::readKey("DeviceModel"), QString::number(model));
            QCOMPARE(SettingsStore::readKey("Resolution"), QString::number(storedResolution));
        }
        QCOMPARE(m_form->isLogoShown(), isLogoModel(model));

        m_fake->clearCalls();
        m_form->StopPreview();
        QCOMPARE(m_fake->calls(), QStringList({"StopPreviewVideo", "UninitializePreviewVideo",
                                               "ReleaseDirectXObject"}));
        QVERIFY(!m_form->viewWidget()->isGrabbing());
        QVERIFY(!m_form->isLogoShown());
    }

    void startWaitsOnTheEventLoop()
    {
        makeForm(2);
        m_form->setWaitScale(0.05);
        m_form->show();
        // At the stream start the live view is not grabbing yet, and the event loop
        // turns before it does.
        bool grabbingAtStart = true;
        bool loopTurnedFirst = false;
        connect(m_form.get(), &PreviewForm::StoragePathChanged, this, [&] {
            grabbingAtStart = m_form->viewWidget()->isGrabbing();
            QTimer::singleShot(0, this, [&] { loopTurnedFirst = !m_form->viewWidget()->isGrabbing(); });
        });
        m_form->StartPreview();
        // Nothing heavy before the window has painted its logo.
        QCOMPARE(m_fake->calls(), QStringList({"Query_DeviceModel"}));
        QVERIFY(m_form->isLogoShown());
        QTRY_VERIFY(m_form->viewWidget()->isGrabbing());
        QVERIFY(!grabbingAtStart);
        QVERIFY(loopTurnedFirst);
        QVERIFY(!m_form->isLogoShown());

        // A stop during a pending start drops it.
        m_form->StopPreview();
        m_fake->clearCalls();
        m_form->StartPreview();
        m_form->StopPreview();
        QTest::qWait(400);
        QVERIFY(!m_fake->calls().contains("GetDirectXObject"));
        QVERIFY(!m_form->isStreamRunning());
    }

    void secondStartReturnsToLive()
    {
        writeJpeg(m_folder, "photo.jpg", {640, 480}, Qt::blue);
        makeForm(2);
        QTRY_COMPARE(m_form->listWidget()->count(), 1);
        m_form->StartPreview();
        m_form->ListWidgetItemClicked(m_form->listWidget()->item(0));
        QVERIFY(m_form->isShowingPicture());
        QVERIFY(!m_form->viewWidget()->isGrabbing());
        QSignalSpy playback(m_form.get(), &PreviewForm::SwitchToPlayBackMode);
        m_form->StartPreview();
        QCOMPARE(m_fake->calls().count("GetDirectXObject"), 1);
        QCOMPARE(m_fake->calls().count("StartPreviewVideo"), 1);
        QVERIFY(!m_form->isShowingPicture());
        QVERIFY(m_form->viewWidget()->isGrabbing());
        QCOMPARE(playback.count(), 1);
        QCOMPARE(playback.at(0).at(0).toBool(), false);
    }

    void noCameraShowsLogoAndHint()
    {
        makeForm(0);
        m_form->DisplayForm();
        QVERIFY(QTest::qWaitForWindowExposed(m_form.get()));
        QVERIFY(m_form->isLogoShown());
        QVERIFY(m_form->isNoCameraHintShown());
        m_form->CameraFound();
        QVERIFY(!m_form->isNoCameraHintShown());
        QVERIFY(m_form->isLogoShown());
        m_form->DisplayForm();
        m_fake->model = 2;
        m_form->StartPreview();
        QVERIFY(!m_form->isNoCameraHintShown());
    }

    void startFailureWarnsAndCloses()
    {
        makeForm(2);
        m_fake->initResult = int(0x80004005);
        QSignalSpy closing(m_form.get(), &PreviewForm::PreviewFormCloseTrigger);
        m_form->StartPreview();
        QCOMPARE(m_desktop.warnings.size(), 1);
        QVERIFY(m_desktop.warnings.first().startsWith("System video limitation reached."));
        QVERIFY(m_fake->calls().contains("ReleaseDirectXObject"));
        QVERIFY(closing.count() >= 1);
        QVERIFY(!m_form->isStreamRunning());
    }

    void logoPhaseEndsWhenFramesArrive()
    {
        SettingsStore::record().DeviceModel = 6;
        SettingsStore::record().Count = 0;
        makeForm(6);
        QSignalSpy logo(m_form.get(), &PreviewForm::UpdateLogoStatus);
        QSignalSpy config(m_form.get(), &PreviewForm::ShowConfigForm);
        QSignalSpy heron(m_form.get(), &PreviewForm::StartGrabFrameFromHeronX);
        m_form->StartPreview();
        QVERIFY(m_form->isLogoShown());
        QCOMPARE(logo.count(), 1);
        QCOMPARE(logo.at(0).at(0).toBool(), true);
        QTest::qWait(1200);
        QVERIFY(m_form->isLogoShown()); // no frames: the logo stays
        m_fake->framesDrawn = 12;
        QTRY_VERIFY(!m_form->isLogoShown());
        QCOMPARE(logo.last().at(0).toBool(), false);
        QCOMPARE(config.count(), 1);
        QCOMPARE(heron.count(), 1);
        QVERIFY(m_form->viewWidget()->isGrabbing());
    }

    void pictureAreaNeverBlankDuringStart()
    {
        // Frames end the logo phase before the settle time has shown the video: the
        // logo must stay until the picture replaces it.
        SettingsStore::record().DeviceModel = 6;
        makeForm(6);
        m_fake->framesDrawn = 12;
        m_form->setWaitScale(0.6);
        m_form->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_form.get()));
        int blankLooks = 0;
        QTimer look;
        connect(&look, &QTimer::timeout, this, [&] {
            if (!m_form->isLogoShown() && !m_form->viewWidget()->isVisible())
                ++blankLooks;
        });
        look.start(10);
        QSignalSpy phaseEnded(m_form.get(), &PreviewForm::StartGrabFrameFromHeronX);
        m_form->StartPreview();
        QTRY_COMPARE(phaseEnded.count(), 1);
        QVERIFY(!m_form->viewWidget()->isVisible());
        QTRY_VERIFY(m_form->viewWidget()->isGrabbing());
        QVERIFY(!m_form->isLogoShown());
        look.stop();
        QCOMPARE(blankLooks, 0);
    }

    void freezeTakesTheLibrarysNewestFrame()
    {
        writeJpeg(m_folder, "photo.jpg", {320, 240}, Qt::white);
        makeForm(2);
        QTRY_COMPARE(m_form->listWidget()->count(), 1);
        m_form->StartPreview();
        m_fake->pushFrame(Qt::black, Qt::black);
        m_fake->pushFrame(Qt::red, Qt::blue);
        QTRY_VERIFY(!m_form->viewWidget()->currentImage().isNull());
        // The view stops on an opened picture while the camera changes size; the
        // library's still (green here) is newer than anything the view holds.
        m_form->ListWidgetItemClicked(m_form->listWidget()->item(0));
        QVERIFY(!m_form->viewWidget()->isGrabbing());
        m_fake->width = 800;
        m_fake->height = 600;
        QSignalSpy freezeImage(m_form.get(), &PreviewForm::SendFreezeImage);
        m_form->Freeze();
        QVERIFY(m_form->isFrozen());
        QVERIFY(!m_form->viewWidget()->isVisibleTo(m_form.get()));
        m_form->QueryFreezeImage();
        const QImage still = freezeImage.at(0).at(0).value<QImage>();
        QCOMPARE(still.size(), QSize(800, 600));
        QVERIFY(near(still.pixelColor(5, 5), Qt::green));
        m_form->UnFreeze();
        QVERIFY(!m_form->isFrozen());
        QVERIFY(m_form->viewWidget()->isVisibleTo(m_form.get()));
    }

    void openingEntries()
    {
        writeJpeg(m_folder, "photo.JPG", {640, 480}, Qt::blue, 20);
        writeAvi(m_folder, "clip.AVI", Qt::red, 10);
        makeForm(2);
        QListWidget *list = m_form->listWidget();
        QTRY_COMPARE(list->count(), 2);
        auto *other = new QListWidgetItem("notes.txt");
        other->setToolTip("notes.txt");
        list->addItem(other);
        QSignalSpy playback(m_form.get(), &PreviewForm::SwitchToPlayBackMode);

        m_form->ListWidgetItemClicked(other);
        QCOMPARE(playback.count(), 0);
        QVERIFY(m_desktop.opened.isEmpty());

        m_form->ListWidgetItemClicked(entryNamed(list, "clip.AVI"));
        QCOMPARE(m_desktop.opened, QStringList({m_folder + "/clip.AVI"}));
        QCOMPARE(playback.count(), 0);

        // Without a player the user is told what is missing.
        m_desktop.playerInstalled = false;
        m_form->ListWidgetItemClicked(entryNamed(list, "clip.AVI"));
        QCOMPARE(m_desktop.notices.size(), 1);
        QVERIFY(m_desktop.notices.first().contains("No video player"));
        QVERIFY(m_desktop.notices.first().contains("clip.AVI"));
        m_desktop.playerInstalled = true;

        QSignalSpy selected(m_form.get(), &PreviewForm::SendSelectedImageFileName);
        m_form->ListWidgetItemClicked(entryNamed(list, "photo.JPG"));
        QCOMPARE(playback.count(), 1);
        QCOMPARE(playback.at(0).at(0).toBool(), true);
        QCOMPARE(selected.at(0).at(0).toString(), m_folder + "/photo.JPG");
        QVERIFY(m_form->isShowingPicture());
        QCOMPARE(m_form->stillImage().size(), QSize(640, 480));
        // Laid out with the picture's own 4:3 size.
        const QRect r = m_form->videoRect();
        QCOMPARE(r.width() * 3, r.height() * 4);

        // Entries do not open during a recording.
        m_form->UpdateRecordStatus(true);
        m_form->ListWidgetItemClicked(entryNamed(list, "clip.AVI"));
        QCOMPARE(m_desktop.opened.size(), 2);
    }

    void saveDrawsTheAnnotationsIntoTheFile()
    {
        const QString path = writeJpeg(m_folder, "photo.jpg", {640, 480}, Qt::blue);
        makeForm(2);
        QTRY_COMPARE(m_form->listWidget()->count(), 1);
        connect(m_form.get(), &PreviewForm::GetSceneImage, this, [](QImage &scene) {
            scene = QImage(640, 480, QImage::Format_ARGB32_Premultiplied);
            scene.fill(Qt::transparent);
            QPainter(&scene).fillRect(0, 0, 60, 60, Qt::red);
        }, Qt::DirectConnection);
        m_form->ListWidgetItemClicked(m_form->listWidget()->item(0));

        // Save as, cancelled: nothing is written anywhere.
        const QByteArray before = [&] { QFile f(path); f.open(QIODevice::ReadOnly); return f.readAll(); }();
        m_desktop.saveAnswer.clear();
        m_form->SaveAsButtonClicked();
        QCOMPARE(QDir(m_folder).entryList(QDir::Files), QStringList({"photo.jpg"}));
        QFile same(path);
        QVERIFY(same.open(QIODevice::ReadOnly));
        QCOMPARE(same.readAll(), before);

        m_form->SaveButtonClicked();
        const QImage saved(path);
        QVERIFY(near(saved.pixelColor(20, 20), Qt::red));
        QImageReader reader(path);
        QVERIFY(reader.canRead());
        QVERIFY(near(saved.pixelColor(300, 300), Qt::blue));

        // Save as writes a second, annotated file.
        m_desktop.saveAnswer = m_folder + "/copy";
        m_form->SaveAsButtonClicked();
        const QImage copy(m_folder + "/copy.jpg");
        QVERIFY(near(copy.pixelColor(20, 20), Qt::red));
    }

    void namesShowUnderTheThumbnails()
    {
        writeJpeg(m_folder, "12-06-2026-14-03-07.jpg", {640, 480}, Qt::blue);
        makeForm(2);
        m_form->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_form.get()));
        QListWidget *list = m_form->listWidget();
        QTRY_COMPARE(list->count(), 1);
        QListWidgetItem *item = list->item(0);
        QCOMPARE(item->text(), QString("12-06-2026-14-03-07.jpg"));
        // The whole entry, icon and the name below it, fits the list's width.
        const QRect entry = list->visualItemRect(item);
        const QRect text = QFontMetrics(item->font()).boundingRect(item->text());
        QVERIFY(entry.right() <= list->viewport()->width());
        QVERIFY(entry.width() >= text.width());
        QVERIFY(entry.height() >= ThumbnailMaker::pictureIconSize({640, 480}).height() + text.height());
    }

    void saveWithNothingDrawnKeepsTheFile()
    {
        const QString path = writeJpeg(m_folder, "photo.jpg", {640, 480}, Qt::blue);
        makeForm(2);
        QTRY_COMPARE(m_form->listWidget()->count(), 1);
        connect(m_form.get(), &PreviewForm::GetSceneImage, this, [](QImage &scene) {
            scene = QImage(640, 480, QImage::Format_ARGB32_Premultiplied);
            scene.fill(Qt::transparent);
        }, Qt::DirectConnection);
        m_form->ListWidgetItemClicked(m_form->listWidget()->item(0));
        const auto bytes = [](const QString &file) {
            QFile f(file);
            return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
        };
        const QByteArray before = bytes(path);
        const QDateTime modified = QFileInfo(path).lastModified();
        m_form->SaveButtonClicked();
        QCOMPARE(bytes(path), before);
        QCOMPARE(QFileInfo(path).lastModified(), modified);
        // Save as copies the picture as it is.
        m_desktop.saveAnswer = m_folder + "/copy.jpg";
        m_form->SaveAsButtonClicked();
        QCOMPARE(bytes(m_folder + "/copy.jpg"), before);
        QVERIFY(m_desktop.warnings.isEmpty());
    }

    void annotatedSaveKeepsQuality()
    {
        // A detailed picture: at quality 75 it shrinks by a quarter, at 95 it does not.
        QImage detail(640, 480, QImage::Format_RGB32);
        for (int y = 0; y < 480; ++y)
            for (int x = 0; x < 640; ++x)
                detail.setPixel(x, y, qRgb((x * 7 + y * 3) % 256, (x ^ y) % 256, (x * y) % 256));
        const QString path = m_folder + "/detail.jpg";
        QImageWriter original(path, "jpg");
        original.setQuality(95);
        QVERIFY(original.write(detail));
        const qint64 originalSize = QFileInfo(path).size();
        makeForm(2);
        QTRY_COMPARE(m_form->listWidget()->count(), 1);
        connect(m_form.get(), &PreviewForm::GetSceneImage, this, [](QImage &scene) {
            scene = QImage(640, 480, QImage::Format_ARGB32_Premultiplied);
            scene.fill(Qt::transparent);
            QPainter(&scene).fillRect(0, 0, 4, 4, Qt::red);
        }, Qt::DirectConnection);
        m_form->ListWidgetItemClicked(m_form->listWidget()->item(0));
        m_form->SaveButtonClicked();
        QVERIFY(QFileInfo(path).size() > originalSize * 9 / 10);
    }

    void deleteAsksFirst()
    {
        writeJpeg(m_folder, "a.jpg", {320, 240}, Qt::white, 20);
        writeJpeg(m_folder, "b.jpg", {320, 240}, Qt::white, 10);
        makeForm(2);
        QListWidget *list = m_form->listWidget();
        QTRY_COMPARE(list->count(), 2);

        m_form->DeleteButtonClicked(); // nothing selected: no question
        QVERIFY(m_desktop.question.isEmpty());
        entryNamed(list, "a.jpg")->setSelected(true);
        m_desktop.answerYes = false;
        m_form->DeleteButtonClicked();
        QCOMPARE(m_desktop.question, QString("Are you sure you want to delete the file ?"));
        QVERIFY(QFile::exists(m_folder + "/a.jpg"));
        QCOMPARE(list->count(), 2);

        m_desktop.answerYes = true;
        m_form->DeleteButtonClicked();
        QVERIFY(!QFile::exists(m_folder + "/a.jpg"));
        QVERIFY(QFile::exists(m_folder + "/b.jpg"));
        QCOMPARE(list->count(), 1);
        QTest::qWait(300);
        QCOMPARE(list->count(), 1);
    }

    void emailAttachesTheSelection()
    {
        writeJpeg(m_folder, "a b.jpg", {320, 240}, Qt::white, 20);
        writeJpeg(m_folder, "c.jpg", {320, 240}, Qt::white, 10);
        makeForm(2);
        QTRY_COMPARE(m_form->listWidget()->count(), 2);
        m_form->listWidget()->selectAll();
        m_form->EmailButtonClicked();
        QCOMPARE(m_desktop.mails.size(), 1);
        QCOMPARE(m_desktop.mails.first(), QStringList({m_folder + "/a b.jpg", m_folder + "/c.jpg"}));
    }

    void questionsDefaultToNo()
    {
        // Enter on the real box must not delete anything.
        bool sawDefaultNo = false;
        QTimer::singleShot(0, this, [&] {
            auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
            QVERIFY(box);
            sawDefaultNo = box->defaultButton() == box->button(QMessageBox::No);
            QTest::keyClick(box, Qt::Key_Return);
        });
        PreviewDesktop desktop;
        QVERIFY(!desktop.askYesNo(nullptr, "Warning", "Delete?"));
        QVERIFY(sawDefaultNo);
    }

    void missingMailClientIsReported()
    {
        writeJpeg(m_folder, "c.jpg", {320, 240}, Qt::white, 10);
        makeForm(2);
        QTRY_COMPARE(m_form->listWidget()->count(), 1);
        m_desktop.mailClient = false;
        m_form->listWidget()->selectAll();
        m_form->EmailButtonClicked();
        QCOMPARE(m_desktop.notices.size(), 1);
        QVERIFY(m_desktop.notices.first().contains("No e-mail program"));
    }

    void directoryChange()
    {
        makeForm(2);
        QSignalSpy changed(m_form.get(), &PreviewForm::StoragePathChanged);
        m_desktop.directoryAnswer = m_folder;
        m_form->DirectoryButtonClicked();
        QCOMPARE(changed.count(), 0);

        const QString other = m_root.path() + "/other folder";
        QDir().mkpath(other);
        writeJpeg(other, "x.jpg", {320, 240}, Qt::white);
        m_desktop.directoryAnswer = other;
        m_form->DirectoryButtonClicked();
        QCOMPARE(changed.count(), 1);
        QCOMPARE(SettingsStore::record().CapturePath, other);
        QCOMPARE(SettingsStore::readKey("CapturePath"), other);
        QCOMPARE(m_form->thumbThread()->directoryPath(), other);
        QTRY_COMPARE(m_form->listWidget()->count(), 1);
    }

    void invalidDirectoryFallsBackToTheDefault()
    {
        SettingsStore::record().CapturePath = m_root.path() + "/missing/deeper";
        makeForm(2);
        QSignalSpy changed(m_form.get(), &PreviewForm::StoragePathChanged);
        QTRY_COMPARE(changed.count(), 1);
        QCOMPARE(m_desktop.warnings,
                 QStringList({"The directory is invalid. Please select a different directory."}));
        QCOMPARE(m_desktop.notices, QStringList({"The directory has been changed to default location."}));
        QCOMPARE(m_form->storageDirectory(), SettingsStore::defaultCapturePath());
    }

    void recordingModelWithoutWarmUp()
    {
        SettingsRecord &settings = SettingsStore::record();
        settings.EnableAudioRecorder = 1;
        settings.AudioName = "MIC B";
        makeForm(2);
        m_fake->audioSources = {"Mic A", "mic b"};
        m_form->StartPreview();
        m_fake->clearCalls();
        QSignalSpy status(m_form.get(), &PreviewForm::ShowStatusForm);
        m_form->StartRecord();
        const QStringList calls = m_fake->calls();
        QCOMPARE(calls.mid(0, 5), QStringList({"StopPreviewVideo", "UninitializePreviewVideo",
                                               "ReleaseDirectXObject", "GetDirectXObject",
                                               "InitializePreviewVideo"}));
        const QStringList started = calls.filter("StartCaptureVideo ");
        QCOMPARE(started.size(), 1);
        QVERIFY(started.first().startsWith("StartCaptureVideo " + m_folder + "/"));
        QVERIFY(started.first().endsWith(".avi audio=mic b"));
        QCOMPARE(status.count(), 1);
        QVERIFY(m_form->thumbThread()->isPaused());

        m_fake->clearCalls();
        m_form->StopRecord();
        QCOMPARE(m_fake->calls().mid(0, 3), QStringList({"StopCaptureVideo", "UninitializePreviewVideo",
                                                        "ReleaseDirectXObject"}));
        QVERIFY(m_fake->calls().contains("StartPreviewVideo"));
        QVERIFY(!m_form->thumbThread()->isPaused());
    }

    void recordingFailureIsReported()
    {
        makeForm(2);
        m_form->StartPreview();
        m_fake->recordResult = int(0x80004005);
        QSignalSpy stop(m_form.get(), &PreviewForm::StopRecordVideo);
        m_form->StartRecord();
        QCOMPARE(m_desktop.warnings, QStringList({"An error was encountered while recording."}));
        QCOMPARE(stop.count(), 1);
    }

    void recordingWarmUpOfHeron()
    {
        SettingsStore::record().DeviceModel = 6;
        setDataDirectory(QStringLiteral(KESTRIX_TEST_DATA_DIR));
        const auto defaultData = qScopeGuard([] { setDataDirectory({}); });
        makeForm(6);
        m_form->StartPreview();
        m_fake->clearCalls();
        QSignalSpy logo(m_form.get(), &PreviewForm::UpdateLogoStatus);
        QSignalSpy recordForm(m_form.get(), &PreviewForm::ShowRecordForm);
        m_form->StartRecord();
        QVERIFY(m_fake->calls().contains("InitializePreviewVideo_SetStreamFormat(0,20)"));
        QVERIFY(!m_fake->calls().filter(QRegularExpression("^StartCaptureVideo_UVC .*\\.avi$")).isEmpty());
        QCOMPARE(logo.count(), 1);
        // The recording logo, with its picture (read at the first warm-up).
        auto *recordLogo = m_form->findChild<QLabel *>("RecordLogoLabel");
        QVERIFY(recordLogo->isVisibleTo(m_form.get()));
        QCOMPARE(recordLogo->pixmap().size(), QSize(800, 600));
        QVERIFY(!m_form->viewWidget()->isGrabbing());
        QSignalSpy heron(m_form.get(), &PreviewForm::StartGrabFrameFromHeronX);
        m_form->UpdateProgressBar(55);
        QCOMPARE(heron.count(), 1);
        m_form->UpdateProgressBar(101);

        m_form->RecordTimerTimer();
        QCOMPARE(m_fake->calls().last(), QString("StartRecordVideo"));
        QVERIFY(m_form->viewWidget()->isGrabbing());
        QCOMPARE(logo.last().at(0).toBool(), false);
        QCOMPARE(recordForm.last().at(0).toBool(), true);
    }

    void stopDuringWarmUpEndsIt()
    {
        SettingsStore::record().DeviceModel = 3;
        makeForm(3);
        m_form->StartPreview();
        m_form->StartRecord();
        m_form->StopRecord();
        m_fake->clearCalls();
        m_form->RecordTimerTimer(); // a late tick must not open streams
        QVERIFY(!m_fake->calls().contains("StartRecordVideo"));
    }

    void panelAndFullScreen()
    {
        makeForm(2);
        m_form->resize(1200, 700);
        m_form->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_form.get()));
        QSignalSpy offset(m_form.get(), &PreviewForm::UpdateOffset);
        QSignalSpy fullScreen(m_form.get(), &PreviewForm::SwitchToFullScreen);
        m_form->ThumbCloseButtonClicked();
        QCOMPARE(offset.last(), QVariantList({5, 5}));
        QVERIFY(!m_form->listWidget()->isVisible());
        m_form->ThumbOpenButtonClicked();
        QCOMPARE(offset.last(), QVariantList({5, 5}));
        QVERIFY(m_form->listWidget()->isVisible());

        m_form->setWindowState(Qt::WindowMaximized);
        QTRY_COMPARE(fullScreen.count(), 1);
        QCOMPARE(fullScreen.last().at(0).toBool(), true);
        QTRY_COMPARE(offset.last(), QVariantList({0, 0}));
        QVERIFY(!m_form->listWidget()->isVisible());
        QTRY_COMPARE(m_form->videoRect(), QRect(QPoint(0, 0), m_form->videoArea()->size()));

        m_form->setWindowState(Qt::WindowNoState);
        QTRY_COMPARE(fullScreen.count(), 2);
        QCOMPARE(fullScreen.last().at(0).toBool(), false);
        QVERIFY(m_form->listWidget()->isVisible());
    }
};

QTEST_MAIN(TestPreviewForm)
#include "test_previewform.moc"
