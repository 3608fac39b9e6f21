// SPDX-License-Identifier: GPL-2.0-or-later
// The options dialog's compressor choice as the next recording hands it to the library:
// raw video only when the user turned compression off.
#include "browser/previewdesktop.h"
#include "browser/previewform.h"
#include "core/settingsstore.h"
#include "fakecapture.h"
#include "fakepadcamera.h"
#include "mainwindow/optionsform.h"

#include <QCheckBox>
#include <QComboBox>
#include <QTemporaryDir>
#include <QTest>

#include <optional>

namespace {
// The rows expect this exact text as the codec, so the text of the chosen entry is what reaches
// the library.
const char *const Automatic = "Automatic: the camera's MJPEG, else JPEG encoding";

// The empty overrides mean any warning or notice the form raises during a row does nothing.
class QuietDesktop : public PreviewDesktop
{
public:
    void warning(QWidget *, const QString &, const QString &) override {}
    void notice(QWidget *, const QString &, const QString &) override {}
};
} // namespace

class TestRecordingCompression : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        // If the temporary folder cannot be made, the run stops before the configuration is
        // pointed at it.
        QVERIFY(m_root.isValid());
        qputenv("XDG_CONFIG_HOME", (m_root.path() + "/config").toUtf8());
        SettingsStore::initialise();
    }

    // Each row gives the compressors offered, the compression setting before the dialog, a key
    // pressed in the compressor box, whether the check box is clicked, and the codec the recording
    // should receive. An empty optional means no codec was passed at all.
    void choiceReachesTheRecording_data()
    {
        QTest::addColumn<QStringList>("offered");
        QTest::addColumn<bool>("compressBefore");
        QTest::addColumn<int>("key");      // how the user picks in the list; 0: nothing
        QTest::addColumn<bool>("clickCompress");
        QTest::addColumn<std::optional<QByteArray>>("codec");
        const QStringList offered{Automatic, "JPEG image encoder"};
        // Key_End picks the last entry of the box, and the expected result is no codec.
        QTest::newRow("uncompressed entry picked")
            << offered << true << int(Qt::Key_End) << false << std::optional<QByteArray>();
        // Compression starts on and the click turns it off.
        QTest::newRow("compression turned off")
            << offered << true << 0 << true << std::optional<QByteArray>();
        QTest::newRow("first entry picked")
            << offered << true << int(Qt::Key_Home) << false
            << std::optional<QByteArray>(Automatic);
        // Compression starts off, the click turns it on, and no key is pressed, so the codec is
        // the box's first entry.
        QTest::newRow("compression turned on again")
            << offered << false << 0 << true << std::optional<QByteArray>(Automatic);
        // Nothing to choose from: the empty name still asks the library to compress.
        QTest::newRow("nothing offered")
            << QStringList() << false << 0 << true << std::optional<QByteArray>("");
    }

    // The dialog stores the user's choice on OK. A fresh form over FakeCapture then starts a
    // recording, and the codec the fake received is compared with the row.
    void choiceReachesTheRecording()
    {
        QFETCH(QStringList, offered);
        QFETCH(bool, compressBefore);
        QFETCH(int, key);
        QFETCH(bool, clickCompress);
        QFETCH(std::optional<QByteArray>, codec);
        SettingsRecord &settings = SettingsStore::record();
        settings.CapturePath = m_root.path();
        settings.EnableAudioRecorder = 0;
        settings.EnableVideoCodec = compressBefore ? 1 : 0;
        // This name is offered by no row, so a row that passes no codec can show the stored value
        // was left untouched.
        settings.VideoCodec = QStringLiteral("Microsoft Video 1");

        FakePadCamera camera;
        camera.compressors = offered;
        OptionsForm options(camera);
        options.setWarning([](const QString &) {});
        options.OptionsFormShow();
        if (key)
            QTest::keyClick(options.compressorBox(), Qt::Key(key));
        if (clickCompress)
            QTest::mouseClick(options.compressCheckBox(), Qt::LeftButton, {},
                              QPoint(8, options.compressCheckBox()->height() / 2));
        options.OkButtonClicked();

        FakeCapture capture;
        capture.model = 2;
        PreviewForm preview(&capture, std::make_unique<QuietDesktop>());
        preview.setWaitScale(0);
        preview.StartPreview();
        preview.StartRecord();
        // The recording starts asynchronously, so the test waits until the fake has logged the
        // call before reading videoCodec.
        QTRY_VERIFY(!capture.calls().filter("StartCaptureVideo ").isEmpty());
        QCOMPARE(capture.videoCodec, codec);
        if (!codec) // the stored compressor waits for compression to be turned on again
            QCOMPARE(settings.VideoCodec, QStringLiteral("Microsoft Video 1"));
    }

private:
    QTemporaryDir m_root;
};

QTEST_MAIN(TestRecordingCompression)
#include "test_recordingcompression.moc"
