// SPDX-License-Identifier: GPL-2.0-or-later
// The time lapse among the program's windows, on the simulated Heron: the dialog's Ok
// starts the pad's series, whose pictures land in the folder the dialog names while the
// progress window counts them.
#include "panelfixture.h"

#include "assembledwindows.h"
#include "mainwindow/timelapsecontroller.h"

#include <QDir>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>

using namespace panels;

class TestTimeLapseWiring : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir m_root;
    ApplicationWindows m_windows;

private slots:
    void initTestCase()
    {
        useFreshSettings(m_root);
        SettingsRecord &settings = SettingsStore::record();
        settings.CapturePath = m_root.path() + "/captures";
        // The storage folder must exist so the final check can list it and find it empty.
        QVERIFY(QDir().mkpath(settings.CapturePath));
        settings.DeviceModel = 6;
        int model = 0;
        Query_DeviceModel(&model);
        if (model != 6)
            QSKIP("needs PLEXO_PLATFORM=sim PLEXO_SIM=heron");
        startAssembledLiveView(m_windows);
    }

    void cleanupTestCase()
    {
        if (m_windows.previewForm)
            m_windows.previewForm->StopPreview();
    }

    void twoPicturesOneSecondApartFromTheDialog()
    {
        // The series goes to its own folder, so its pictures are counted apart from the storage
        // folder.
        const QString folder = m_root.path() + "/series";
        QVERIFY(QDir().mkpath(folder));
        TimeLapseForm *dialog = m_windows.timeLapseForm.get();
        ProcessForm *progress = m_windows.processForm.get();
        TimeLapseController *series = m_windows.mainForm->timeLapseController();
        // The spy is attached before Ok, because the progress updates start as soon as the series
        // does.
        QSignalSpy counted(m_windows.mainForm.get(), &MainForm::SignalForUpdateTimeLapse);

        dialog->TimeLapseFormShow();
        // Starting now and stopping by frame count, with an interval of 1 and a count of 2, should
        // yield exactly two pictures.
        dialog->findChild<QRadioButton *>("NowRadioButton")->click();
        dialog->findChild<QRadioButton *>("FrameRadioButton")->click();
        dialog->findChild<QLineEdit *>("IntervalEdit")->setText("1");
        dialog->findChild<QLineEdit *>("FrameEdit")->setText("2");
        dialog->findChild<QLineEdit *>("FileNameEdit")->setText("Series");
        dialog->findChild<QLineEdit *>("FileDirectoryEdit")->setText(folder);
        dialog->findChild<QPushButton *>("OkButton")->click();

        // Right after Ok the dialog is hidden, the controller is active on the named folder and
        // the progress window is shown.
        QVERIFY(!dialog->isVisible());
        QVERIFY(series->isActive());
        QCOMPARE(series->pictureFolder(), folder);
        QVERIFY(progress->isVisible());

        // Two pictures about a second apart need well under the 10 s allowed.
        QTRY_VERIFY_WITH_TIMEOUT(!series->isActive(), 10000);
        // The "Series" prefix from FileNameEdit becomes the start of each file name.
        const QStringList pictures =
            QDir(folder).entryList({QStringLiteral("Series-*.jpg")}, QDir::Files);
        QCOMPARE(pictures.size(), 2);
        for (const QString &name : pictures) {
            const QImage picture(folder + '/' + name);
            QVERIFY2(!picture.isNull(), qPrintable(name));
            // Each file must load as an image at least 640 pixels wide, so a truncated or empty
            // capture fails.
            QVERIFY(picture.width() >= 640);
        }
        // The last progress update must carry 2 and 2 once the series has finished.
        QCOMPARE(counted.last(), (QList<QVariant>{2, 2}));
        // The progress window closes on its own after the last picture, so the test waits for it.
        QTRY_VERIFY(!progress->isVisible());
        // Nothing lands in the storage folder.
        QVERIFY(QDir(SettingsStore::record().CapturePath)
                    .entryList({QStringLiteral("*.jpg")}, QDir::Files)
                    .isEmpty());
    }
};

QTEST_MAIN(TestTimeLapseWiring)
#include "test_timelapsewiring.moc"
