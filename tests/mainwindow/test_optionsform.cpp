// SPDX-License-Identifier: GPL-2.0-or-later
// The options dialog: what OK writes, the restart question, the lists and factory reset.
#include "fakepadcamera.h"

#include "mainwindow/optionsform.h"
#include "core/settingsstore.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

namespace {
QByteArray settingsFile()
{
    QFile file(SettingsStore::filePath());
    // An unreadable or missing settings file gives an empty array, so settingsValues then returns
    // an empty map.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The file's keys and values, whatever their order.
QMap<QByteArray, QByteArray> settingsValues()
{
    QMap<QByteArray, QByteArray> values;
    for (const QByteArray &line : settingsFile().split('\n')) {
        const qsizetype eq = line.indexOf('=');
        // Lines with no '=' or with an empty key are skipped. The value is everything after the
        // first '=', and a repeated key keeps its last value.
        if (eq > 0)
            values.insert(line.left(eq), line.mid(eq + 1));
    }
    return values;
}
} // namespace

class TestOptionsForm : public QObject
{
    Q_OBJECT

private slots:
    void init()
    {
        // One temporary directory serves every test. The settings file is deleted before each
        // test, so every test starts from the store's defaults.
        QVERIFY(m_dir.isValid());
        qputenv("XDG_CONFIG_HOME", m_dir.path().toLocal8Bit());
        QFile::remove(SettingsStore::filePath());
        SettingsStore::initialise();
        // The recorded questions and exit codes are cleared, so each test sees only its own.
        m_questions.clear();
        m_exits.clear();
    }

    void languageAnsweredNoWritesLanguageOnly()
    {
        FakePadCamera camera;
        camera.compressors << QStringLiteral("Microsoft Video 1");
        OptionsForm form(camera);
        prepare(form, false);
        form.OptionsFormShow();
        auto before = settingsValues();
        // Index 3 stands for the new language as stored. The later checks expect the key to read
        // "3".
        form.languageBox()->setCurrentIndex(3);
        QSignalSpy closed(&form, &OptionsForm::OptionsFormClose);
        form.OkButtonClicked();
        // Answering No to the restart question still saves and closes the form, but m_exits stays
        // empty because no exit is requested.
        QCOMPARE(m_questions, QStringList{"Notice: Please restart application to implement changes?"});
        QVERIFY(m_exits.isEmpty());
        QCOMPARE(closed.count(), 1);
        QCOMPARE(SettingsStore::readKey(QStringLiteral("Language")), QStringLiteral("3"));
        QCOMPARE(SettingsStore::record().Language, 0);      // the running program keeps its language
        auto after = settingsValues();
        QCOMPARE(after.take("Language"), QByteArray("3"));
        // Once both maps drop Language, any remaining difference would be a key that OK wrote
        // without a change in the form.
        before.remove("Language");
        QCOMPARE(after, before);
    }

    void languageAnsweredYesEndsTheProgram()
    {
        FakePadCamera camera;
        OptionsForm form(camera);
        prepare(form, true);
        form.OptionsFormShow();
        form.languageBox()->setCurrentIndex(5);
        form.OkButtonClicked();
        // Answering Yes ends the program with code 1, which prepare records instead of exiting.
        QCOMPARE(m_exits, QList<int>{1});
    }

    void compressorAndSoundLists()
    {
        FakePadCamera camera;
        // These values are set in memory only. The codec name matches no offered entry, and the
        // audio name differs only in case from the entry the box selects.
        SettingsStore::record().EnableVideoCodec = 0;
        SettingsStore::record().VideoCodec = QStringLiteral("No Such Codec");
        SettingsStore::record().AudioName = QStringLiteral("heron microphone");
        OptionsForm form(camera);
        prepare(form, false);
        form.OptionsFormShow();
        // Compression off shows the stream as it will be recorded, after the compressors.
        QCOMPARE(form.compressorBox()->count(), 3);
        // With compression off, the box selects the uncompressed entry, which is last of the
        // three, and is disabled along with the info button.
        QCOMPARE(form.compressorBox()->currentIndex(), 2);
        QVERIFY(form.compressorBox()->currentText().startsWith(QStringLiteral("Uncompressed (")));
        QVERIFY(!form.compressorBox()->isEnabled());
        auto *info = form.findChild<QPushButton *>(QStringLiteral("InfoButton"));
        QVERIFY(!info->isEnabled());
        QCOMPARE(form.microphoneBox()->currentText(), QStringLiteral("Heron Microphone"));
        // The click point is near the left edge at half height, not the centre that QTest uses by
        // default.
        QTest::mouseClick(form.compressCheckBox(), Qt::LeftButton, {},
                          QPoint(8, form.compressCheckBox()->height() / 2));
        QVERIFY(form.compressorBox()->isEnabled());
        // Turning compression on moves the selection to the first entry, which OK saves as "JPEG
        // image encoder" with EnableVideoCodec 1, without a restart question.
        QCOMPARE(form.compressorBox()->currentIndex(), 0);
        QVERIFY(info->isEnabled());
        form.OkButtonClicked();
        QCOMPARE(SettingsStore::readKey(QStringLiteral("VideoCodec")), QStringLiteral("JPEG image encoder"));
        QCOMPARE(SettingsStore::readKey(QStringLiteral("EnableVideoCodec")), QStringLiteral("1"));
        QVERIFY(m_questions.isEmpty());

        // A failing list call makes the next show raise two numbered warnings, one of them about
        // the audio driver, and leaves the compressor box empty.
        camera.listResult = -1;
        QStringList warnings;
        form.setWarning([&](const QString &text) { warnings << text; });
        form.OptionsFormShow();
        QCOMPARE(warnings, (QStringList{"[03] Please restart application.",
                                        "[04] Please check if the Audio driver in the Device Manager is normal."}));
        QCOMPARE(form.compressorBox()->count(), 0);
    }

    // The entry for recording without compression says what such a recording writes,
    // for the stream that runs at its rate; without a known rate, no figure.
    void uncompressedEntryNamesWhatItWrites_data()
    {
        QTest::addColumn<QString>("stream");
        QTest::addColumn<double>("fps");
        QTest::addColumn<QString>("entry");
        // The figures agree with 2 bytes per pixel for YUY2 and 1.5 for NV12, in decimal units
        // over 60 seconds. For example, 1920*1080*2*30*60 = 7,464,960,000 bytes, shown as 7.5 GB,
        // and 1280*720*1.5*30*60 = 2,488,320,000 bytes, shown as 2.5 GB.
        const QString fullHd = "Uncompressed (about 7.5 GB per minute at 1920x1080, 30 fps)";
        QTest::newRow("YUY2 1080p") << "YUY2,1920x1080" << 30.0 << fullHd;
        QTest::newRow("YUY2 1080p at 5 fps")
            << "YUY2,1920x1080" << 5.0 << "Uncompressed (about 1.2 GB per minute at 1920x1080, 5 fps)";
        QTest::newRow("NV12 720p") << "NV12,1280x720" << 30.0
                                   << "Uncompressed (about 2.5 GB per minute at 1280x720, 30 fps)";
        QTest::newRow("NV12 720p at 29.97 fps")
            << "NV12,1280x720" << 30000.0 / 1001
            << "Uncompressed (about 2.5 GB per minute at 1280x720, 29.97 fps)";
        QTest::newRow("small") << "YUY2,320x240" << 30.0
                               << "Uncompressed (about 276 MB per minute at 320x240, 30 fps)";
        QTest::newRow("VGA at 7.5 fps") << "YUY2,640x480" << 7.5
                                        << "Uncompressed (about 276 MB per minute at 640x480, 7.5 fps)";
        QTest::newRow("SVGA at 15 fps") << "YUY2,800x600" << 15.0
                                        << "Uncompressed (about 864 MB per minute at 800x600, 15 fps)";
        // A zero rate drops the size figure, and only the resolution is shown.
        QTest::newRow("unknown rate") << "YUY2,640x480" << 0.0 << "Uncompressed (640x480)";
        QTest::newRow("camera MJPEG") << "MJPG,2048x1536" << 30.0
                                      << "No compression: the camera's MJPEG frames as sent (2048x1536)";
        QTest::newRow("camera MJPEG, unknown rate")
            << "MJPG,1024x768" << 0.0 << "No compression: the camera's MJPEG frames as sent (1024x768)";
        // An empty or unparseable stream falls back to 1920x1080. With a rate of 30, "Invalid"
        // gives the same entry as real 1080p.
        QTest::newRow("no stream") << "" << 0.0 << "Uncompressed (1920x1080)";
        QTest::newRow("unusual width") << "Invalid" << 30.0 << fullHd;
    }

    void uncompressedEntryNamesWhatItWrites()
    {
        QFETCH(QString, stream);
        QFETCH(double, fps);
        QFETCH(QString, entry);
        FakePadCamera camera;
        camera.streamFormat = stream;
        camera.streamRate = fps;
        OptionsForm form(camera);
        prepare(form, false);
        form.OptionsFormShow();
        QComboBox *box = form.compressorBox();
        // The entry under test is always the last one in the box.
        QCOMPARE(box->itemText(box->count() - 1), entry);
    }

    // Through the library on the simulated Heron: the rate is the running stream's.
    void uncompressedEntryTakesTheRunningStreamsRate()
    {
        // Heron: format 8 is YUY2 800x600 at 10 fps.
        QCOMPARE(GetDirectXObject(0, 0), PLEXO_S_OK);
        // The expected 576 MB is 800*600*2*10*60 = 576,000,000 bytes.
        QCOMPARE(InitializePreviewVideo_SetStreamFormat_Simple(8, 100, 0, 0), PLEXO_S_OK);
        QCOMPARE(StartPreviewVideo(), PLEXO_S_OK);
        OptionsForm form(plexoPadCamera());
        prepare(form, false);
        form.OptionsFormShow();
        QComboBox *box = form.compressorBox();
        const QString running = box->itemText(box->count() - 1);
        // Each reading is taken while the stream is in that state. After stopping, showing again
        // loses the rate and keeps only the size. Cleanup happens before the comparisons, so a
        // failure does not leave the preview running.
        StopPreviewVideo();
        form.OptionsFormShow();
        const QString stopped = box->itemText(box->count() - 1);
        UninitializePreviewVideo();
        ReleaseDirectXObject();
        QCOMPARE(running, QStringLiteral("Uncompressed (about 576 MB per minute at 800x600, 10 fps)"));
        QCOMPARE(stopped, QStringLiteral("Uncompressed (800x600)"));
    }

    void softwareModeLastsUntilExit()
    {
        FakePadCamera camera;
        camera.compressors << QStringLiteral("Microsoft Video 1");
        OptionsForm form(camera);
        prepare(form, false);
        form.OptionsFormShow();
        const auto before = settingsValues();
        form.liveRadioButton()->setChecked(true);
        form.OkButtonClicked();
        // Choosing live mode changes the in-memory record, which reopening the form still shows,
        // but leaves the settings file byte-for-byte unchanged.
        QCOMPARE(SettingsStore::record().SimpleMode, 1);
        QCOMPARE(settingsValues(), before);
        form.OptionsFormShow();
        QVERIFY(form.liveRadioButton()->isChecked());
    }

    void factoryResetAvailability_data()
    {
        QTest::addColumn<int>("model");
        QTest::addColumn<bool>("cameraMode");
        QTest::addColumn<bool>("recordShown");
        QTest::addColumn<bool>("timeLapse");
        QTest::addColumn<bool>("enabled");
        // Rows are model, camera mode, record window shown, time lapse running, and the expected
        // enabled state. For model 3, camera mode is required and the record window blocks the
        // reset. Model 2 is enabled without camera mode, and model 5 is disabled even in camera
        // mode.
        QTest::newRow("3 in camera mode") << 3 << true << false << false << true;
        QTest::newRow("3 before the stream") << 3 << false << false << false << false;
        QTest::newRow("3 with the record window") << 3 << true << true << false << false;
        QTest::newRow("7 during a time lapse") << 7 << false << false << true << false;
        QTest::newRow("2") << 2 << false << false << false << true;
        QTest::newRow("5") << 5 << true << false << false << false;
    }

    void factoryResetAvailability()
    {
        QFETCH(int, model);
        QFETCH(bool, cameraMode);
        QFETCH(bool, recordShown);
        QFETCH(bool, timeLapse);
        QFETCH(bool, enabled);
        FakePadCamera camera;
        camera.model = model;
        OptionsForm form(camera);
        prepare(form, true);
        if (cameraMode)
            form.SwitchUVCDeviceToCamera();
        form.SetRecordFormStatus(recordShown);
        if (timeLapse)
            form.TimeLapseStart();
        form.OptionsFormShow();
        QCOMPARE(form.factoryResetButton()->isEnabled(), enabled);
    }

    void factoryResetPerModel_data()
    {
        QTest::addColumn<int>("model");
        QTest::addColumn<QStringList>("sent");
        QTest::addColumn<int>("resolution");
        QTest::newRow("3") << 3 << QStringList{"ResetPictureControls", "SetWhiteBalanceValue(6500,1)",
                                               "SetExposureValue(0,1)", "DigitalZoom(0)", "WriteToASIC(2305,3)"} << 0;
        QTest::newRow("6") << 6 << QStringList{"ResetPictureControls", "SetWhiteBalanceValue(6500,1)",
                                               "SetExposureValue(0,1)", "DigitalZoom(0)", "WriteToASIC_Heron(9,0)"} << 0;
        QTest::newRow("2") << 2 << QStringList{"PresenterV2_SDK_SetFactoryReset"} << -1;
        QTest::newRow("7") << 7 << QStringList{"WriteToASIC_Egret(20,1)"} << -1;
    }

    void factoryResetPerModel()
    {
        QFETCH(int, model);
        QFETCH(QStringList, sent);
        QFETCH(int, resolution);
        FakePadCamera camera;
        camera.model = model;
        // Zoom 12 is set only in memory. Reading "0" from the file later shows either a reset that
        // wrote zero or no write at all.
        SettingsStore::record().Zoom = 12;
        OptionsForm form(camera);
        // Scale 0 is passed to setWaitScale before the reset runs.
        form.setWaitScale(0);
        prepare(form, true);
        form.SwitchUVCDeviceToCamera();
        form.OptionsFormShow();
        QSignalSpy switched(&form, &OptionsForm::SwitchResolution);
        form.FactoryResetButtonClicked();
        QCOMPARE(m_questions, QStringList{"Warning: Are you sure you want to execute factory reset on machine?"});
        // The fake camera records each call it receives by name and arguments. Models 3 and 6
        // share four steps and differ in the final ASIC write, while models 2 and 7 send a single
        // call.
        QCOMPARE(camera.calls(), sent);
        if (resolution >= 0) {
            // The resolution switch is signalled after the reset returns, so QTRY_COMPARE keeps
            // the event loop running until the signal arrives or the wait times out.
            QTRY_COMPARE(switched.count(), 1);
            QCOMPARE(switched.first().first().toInt(), resolution);
            QCOMPARE(SettingsStore::readKey(QStringLiteral("Zoom")), QStringLiteral("0"));
            QCOMPARE(SettingsStore::readKey(QStringLiteral("Brightness")), QStringLiteral("50"));
            QCOMPARE(SettingsStore::readKey(QStringLiteral("FrameRate")), QStringLiteral("20"));
        } else {
            // Without a resolution switch, nothing is written to the file, so Zoom still reads the
            // default rather than 12.
            QCOMPARE(switched.count(), 0);
            QCOMPARE(SettingsStore::readKey(QStringLiteral("Zoom")), QStringLiteral("0")); // untouched default
        }
    }

private:
    void prepare(OptionsForm &form, bool answer)
    {
        // Every question is logged as "title: text" and given the fixed answer. Process end
        // records the exit code instead of ending the test.
        form.setQuestion([this, answer](const QString &title, const QString &text) {
            m_questions << title + ": " + text;
            return answer;
        });
        form.setProcessEnd([this](int code) { m_exits << code; });
    }

    QTemporaryDir m_dir;
    QStringList m_questions;
    QList<int> m_exits;
};

QTEST_MAIN(TestOptionsForm)
#include "test_optionsform.moc"
