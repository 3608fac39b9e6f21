// SPDX-License-Identifier: GPL-2.0-or-later
// The UVC settings panel on the simulated Heron: output sizes with frame rates, the
// Heron register dialect, what the settings file keeps and what the picture shows.
#include "panelfixture.h"
#include "settings/settingform.h"

#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <QSlider>

using namespace panels;

// QtTest runs the slots in declaration order, and init reopens the form before each one;
// startPicture leaves a running preview so freshFrame can sample it.
class TestSettingFormHeron : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir m_root;
    std::unique_ptr<SettingForm> m_form;

    // Returns null when no child has that name and type, so a renamed widget fails as a null
    // dereference.
    template <typename T>
    T *control(const char *name)
    {
        return m_form->findChild<T *>(QLatin1String(name));
    }
    QComboBox *list(const char *name) { return control<QComboBox>(name); }

private slots:
    void initTestCase()
    {
        useFreshSettings(m_root);
        int model = 0;
        Query_DeviceModel(&model);
        // Model 6 is the simulated Heron; the slots below rely on its sizes, registers and
        // firmware text.
        if (model != 6)
            QSKIP("needs PLEXO_PLATFORM=sim PLEXO_SIM=heron");
        QVERIFY(startPicture());
        m_form = std::make_unique<SettingForm>();
    }

    void cleanupTestCase()
    {
        m_form.reset();
        ReleaseDirectXObject();
    }

    void init()
    {
        // Recording off keeps the output-size list enabled; the recording slot turns it on and
        // back off itself.
        m_form->SetRecordFormStatus(false);
        m_form->SettingFormShow();
        // The isVisible checks below need the window really shown, not only told to show.
        QVERIFY(QTest::qWaitForWindowExposed(m_form.get()));
    }

    void outputSizesOfferFrameRates()
    {
        QComboBox *sizes = list("Resolution_comboBox");
        QStringList texts;
        for (int i = 0; i < sizes->count(); ++i)
            texts << sizes->itemText(i);
        // Small sizes are plain; 320x240 is never offered.
        QVERIFY(texts.contains("MJPG,640x480"));
        QVERIFY(!texts.filter("320x240").size());
        // 1920x1080 gets all three rates, while 1280x720 and 1024x768 get only High and Middle.
        const QStringList fullHd = texts.filter("MJPG,1920x1080");
        QCOMPARE(fullHd, (QStringList{"MJPG,1920x1080,High frame rate", "MJPG,1920x1080,Middle frame rate",
                                      "MJPG,1920x1080,Low frame rate"}));
        QCOMPARE(texts.filter("MJPG,1280x720").size(), 2);
        QCOMPARE(texts.filter("MJPG,1024x768").size(), 2);
        photograph("settingform-heron");

        // Spies are made before the change, so each counts only what this one index change emits.
        QSignalSpy stop(m_form.get(), &SettingForm::StopGrabBeforeSwitchResolution);
        QSignalSpy chosen(m_form.get(), &SettingForm::SwitchResolutionTrigger);
        QSignalSpy closed(m_form.get(), &SettingForm::SettingFormClose);
        // A plain setCurrentIndex, with no activated signal, is enough: the panel stops the grab,
        // asks for the switch and closes itself, once each.
        sizes->setCurrentIndex(texts.indexOf("MJPG,1920x1080,Middle frame rate"));
        QCOMPARE(stop.count(), 1);
        QCOMPARE(chosen.count(), 1);
        // The switch carries the size's capability number, the same for every rate of that size;
        // the rate travels separately as FrameRate, 15 for Middle here.
        QCOMPARE(chosen.at(0).at(0).toInt(), 5); // the capability of MJPG,1920x1080
        QCOMPARE(closed.count(), 1);
        QVERIFY(!m_form->isVisible());
        QCOMPARE(SettingsStore::readKey("FrameRate"), QString("15"));
        QCOMPARE(SettingsStore::readKey("Resolution"), QString("5"));
        QCOMPARE(SettingsStore::readKey("Resolution2"), QString("MJPG,1920x1080,Middle frame rate"));
        // The in-memory record is updated along with the file.
        QCOMPARE(SettingsStore::record().FrameRate, 15);
    }

    void reopeningSelectsTheStoredRate()
    {
        // The main window rebuilds the preview at the chosen format.
        QVERIFY(startPicture(5, 15));
        m_form->SettingFormShow();
        QCOMPARE(list("Resolution_comboBox")->currentText(), QString("MJPG,1920x1080,Middle frame rate"));
        QVERIFY(startPicture());
    }

    void recordingFreezesOnlyTheOutputSize()
    {
        m_form->SetRecordFormStatus(true);
        m_form->SettingFormShow();
        QVERIFY(!list("Resolution_comboBox")->isEnabled());
        QSignalSpy chosen(m_form.get(), &SettingForm::SwitchResolutionTrigger);
        // Even a direct call during recording emits no switch.
        m_form->ResolutionComboBoxOnChange(0); // as the options window asks
        QCOMPARE(chosen.count(), 0);

        // freshFrame waits for six new frames, so each picture shows the camera after its latest
        // change.
        const QImage photo = freshFrame();
        choose(list("Photo_comboBox"), 1);
        QVERIFY(camera().textMode);
        QCOMPARE(SettingsStore::readKey("PhotoText"), QString("1"));
        const QImage text = freshFrame();
        // The text-mode page must be at most half as colourful as the photo page.
        QVERIFY2(colourfulness(text) * 2 < colourfulness(photo), "text mode shows a grey page");
        choose(list("Photo_comboBox"), 0);
        QVERIFY(!camera().textMode);

        m_form->SetRecordFormStatus(false);
        QVERIFY(list("Resolution_comboBox")->isEnabled());
    }

    void sameRotationWritesTheRegisterNotTheSetting()
    {
        // The file says upright; the record already holds 180 degrees (the main window
        // applied it), and the camera was turned back by hand.
        SettingsStore::record().Rotate = 1;
        // The form shows the record's value, index 1, even though the file and the camera say
        // upright.
        m_form->SettingFormShow();
        QComboBox *rotate = list("Rotate_comboBox");
        QCOMPARE(rotate->currentIndex(), 1);
        QCOMPARE(rotate->count(), 4);
        QVERIFY(camera().orientation == sim::CameraFunctions::Orientation::Upright);
        const QImage upright = freshFrame();

        // Choosing the index already shown still emits activated, so the register is written; the
        // file is not written for it.
        choose(rotate, 1);
        QVERIFY(camera().orientation == sim::CameraFunctions::Orientation::Rotated);
        QVERIFY(SettingsStore::readKey("Rotate") != QString("1"));
        QVERIFY2(showsTurned(upright, freshFrame()), "the picture is upside down");

        const struct {
            int index;
            sim::CameraFunctions::Orientation orientation;
        } table[] = {{2, sim::CameraFunctions::Orientation::Flipped},
                     {3, sim::CameraFunctions::Orientation::Mirrored},
                     {0, sim::CameraFunctions::Orientation::Upright}};
        for (const auto &row : table) {
            choose(rotate, row.index);
            QVERIFY(camera().orientation == row.orientation);
            // Real changes are written to the file as the chosen index.
            QCOMPARE(SettingsStore::readKey("Rotate"), QString::number(row.index));
        }
    }

    void heronRegistersAndFirmwareText()
    {
        // The Heron dialect shows its register version, and the FW label stays visible.
        QCOMPARE(control<QLabel>("FWVersion_label")->text(), QString("HR1.05A"));
        QVERIFY(control<QLabel>("FW_label")->isVisible());

        const int focuses = camera().autoFocuses;
        QTest::mouseClick(control<QPushButton>("AF_Button"), Qt::LeftButton);
        QCOMPARE(camera().autoFocuses, focuses + 1);

        choose(list("PowerFrequency_comboBox"), 0);
        QVERIFY(camera().fiftyHz);
        choose(list("PowerFrequency_comboBox"), 1);
        QVERIFY(!camera().fiftyHz);
        QCOMPARE(SettingsStore::readKey("PowerFrequency"), QString("1"));
    }

    void automaticModesReachTheCamera()
    {
        int value = 0, minimum = 0, maximum = 0, defaultValue = 0, flags = 0;
        choose(list("Exposure_comboBox"), 1);
        QCOMPARE(QueryExposureRange(&value, &minimum, &maximum, &defaultValue, &flags), 0);
        // Index 1 gives flags 2, which the emulated-camera test marks as manual; index 0 returns
        // flags 1.
        QCOMPARE(flags, 2);
        QCOMPARE(SettingsStore::readKey("AutoExposure"), QString("1"));
        choose(list("Exposure_comboBox"), 0);
        QueryExposureRange(&value, &minimum, &maximum, &defaultValue, &flags);
        QCOMPARE(flags, 1);

        choose(list("WhiteBalance_comboBox"), 1);
        QCOMPARE(QueryWhiteBalanceRange(&value, &minimum, &maximum, &defaultValue, &flags), 0);
        QCOMPARE(flags, 2);
        // Manual white balance lands at 6500.
        QCOMPARE(value, 6500);
        choose(list("WhiteBalance_comboBox"), 0);
        QueryWhiteBalanceRange(&value, &minimum, &maximum, &defaultValue, &flags);
        QCOMPARE(flags, 1);
    }

    void handsFreeFocusTakesTheSlider()
    {
        QCheckBox *handsFree = control<QCheckBox>("AF_CheckBox");
        QSlider *focus = control<QSlider>("Focus_Slider");
        QVERIFY(handsFree->isVisible());
        QVERIFY(focus->isEnabled());
        // The Heron's focus runs 0 to 1023, against 255 on the emulated camera.
        QCOMPARE(focus->maximum(), 1023);

        focus->setValue(300);
        int value = 0, minimum = 0, maximum = 0, defaultValue = 0, flags = 0;
        QueryFocusRange(&value, &minimum, &maximum, &defaultValue, &flags);
        QCOMPARE(value, 300);
        QCOMPARE(flags, 2);

        // Hands-free focus disables the slider, stores AnyTimeAF and puts the focus control in the
        // other mode.
        handsFree->setChecked(true);
        QVERIFY(!focus->isEnabled());
        QCOMPARE(SettingsStore::readKey("AnyTimeAF"), QString("1"));
        QueryFocusRange(&value, &minimum, &maximum, &defaultValue, &flags);
        QCOMPARE(flags, 1);

        m_form->SettingFormShow(); // the stored choice comes back
        QVERIFY(handsFree->isChecked());
        QVERIFY(!focus->isEnabled());

        handsFree->setChecked(false);
        QVERIFY(focus->isEnabled());
        QCOMPARE(SettingsStore::readKey("AnyTimeAF"), QString("0"));
        QueryFocusRange(&value, &minimum, &maximum, &defaultValue, &flags);
        QCOMPARE(flags, 2);
        // Leaving hands-free goes back to manual at the slider's 300.
        QCOMPARE(value, 300);
    }

    // Last: it replaces the camera with a Heron offering every size of the rules.
    void everySizeGetsItsRates()
    {
        // This replaces the bus for good, which is why the slot comes last.
        QVERIFY(swapScenario("scenario Heron\n"
                             "device camera\n"
                             "  name Ostrel Heron\n"
                             "  usb 1d4d:6003 rev 0100\n"
                             "  format MJPG 30 320x240 1024x768 1280x960 1600x1200 2048x1536\n"
                             "  format YUY2 30 320x240 640x480\n"));
        m_form->SettingFormShow();
        QComboBox *sizes = list("Resolution_comboBox");
        QStringList texts;
        for (int i = 0; i < sizes->count(); ++i)
            texts << sizes->itemText(i);
        // 320x240 is dropped in both formats; 1024x768 and 1280x960 get two rates, 1600x1200 and
        // 2048x1536 three, and YUY2 640x480 stays plain.
        QCOMPARE(texts, (QStringList{"MJPG,1024x768,High frame rate", "MJPG,1024x768,Middle frame rate",
                                     "MJPG,1280x960,High frame rate", "MJPG,1280x960,Middle frame rate",
                                     "MJPG,1600x1200,High frame rate", "MJPG,1600x1200,Middle frame rate",
                                     "MJPG,1600x1200,Low frame rate", "MJPG,2048x1536,High frame rate",
                                     "MJPG,2048x1536,Middle frame rate", "MJPG,2048x1536,Low frame rate",
                                     "YUY2,640x480"}));
        // The capability is the size's position across the scenario's format lines: MJPG 320x240
        // is 0 through 2048x1536 at 4, YUY2 320x240 is 5, so YUY2 640x480 is 6.
        const struct {
            const char *item;
            int capability;
            int fps;
        } table[] = {{"MJPG,1600x1200,Low frame rate", 3, 6},
                     {"MJPG,2048x1536,High frame rate", 4, 20},
                     {"MJPG,1280x960,Middle frame rate", 2, 10},
                     {"YUY2,640x480", 6, 20}};
        for (const auto &row : table) {
            // Each switch closes the panel, so it is reopened and a fresh spy made for every row.
            m_form->SettingFormShow();
            QSignalSpy chosen(m_form.get(), &SettingForm::SwitchResolutionTrigger);
            sizes->setCurrentIndex(texts.indexOf(row.item));
            QCOMPARE(chosen.count(), 1);
            QCOMPARE(chosen.at(0).at(0).toInt(), row.capability);
            QCOMPARE(SettingsStore::readKey("FrameRate"), QString::number(row.fps));
        }
    }
};

QTEST_MAIN(TestSettingFormHeron)
#include "test_settingform_heron.moc"
