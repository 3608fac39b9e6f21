// SPDX-License-Identifier: GPL-2.0-or-later
// The UVC settings panel on the simulated generic camera: its register dialect, its
// firmware text with and without the signature, and its plain output-size list.
#include "panelfixture.h"
#include "settings/settingform.h"

#include <QCheckBox>
#include <QLabel>
#include <QPushButton>

using namespace panels;

namespace {

// The extra text lands after the last format line, so it must be indented device lines such as "
// signature no\n"; an empty extra gives the signed camera the later slots expect.
std::string genericScenario(const char *extra)
{
    return std::string("scenario generic\n"
                       "device camera\n"
                       "  name Ostrel Document Camera\n"
                       "  usb 1d4d:6000 rev 0102\n"
                       "  product Ostrel Document Camera ZUD-G1.0.7 20260311\n"
                       "  format MJPG 30 640x480 1600x1200\n"
                       "  format YUY2 30 320x240\n")
           + extra;
}

} // namespace

// QtTest runs these slots in declaration order against one form and one simulated bus, so a slot
// that swaps the scenario must swap it back for those after it.
class TestSettingFormGeneric : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir m_root;
    std::unique_ptr<SettingForm> m_form;

    QLabel *firmware() { return m_form->findChild<QLabel *>("FWVersion_label"); }
    QComboBox *list(const char *name) { return m_form->findChild<QComboBox *>(QLatin1String(name)); }

private slots:
    void initTestCase()
    {
        useFreshSettings(m_root);
        int model = 0;
        Query_DeviceModel(&model);
        // Model 3 is what the library reports for the simulated generic camera; any other model
        // means the wrong simulation is running.
        if (model != 3)
            QSKIP("needs PLEXO_PLATFORM=sim PLEXO_SIM=generic");
        QVERIFY(swapScenario(genericScenario("")));
        m_form = std::make_unique<SettingForm>();
    }

    void cleanupTestCase()
    {
        // The form goes before the graph is released.
        m_form.reset();
        ReleaseDirectXObject();
    }

    void signedFirmwareShowsItsRegisters()
    {
        m_form->SettingFormShow();
        QCOMPARE(firmware()->text(), QString("GV1.07"));
        QVERIFY(firmware()->isVisibleTo(m_form.get()));
        // No hands-free focus on this model.
        QVERIFY(!m_form->findChild<QCheckBox *>("AF_CheckBox")->isVisibleTo(m_form.get()));
    }

    void unsignedFirmwareShowsTheProductString()
    {
        // Without the signature the panel falls back to the product string's text after the model
        // name instead of the register version.
        QVERIFY(swapScenario(genericScenario("  signature no\n")));
        m_form->SettingFormShow();
        QCOMPARE(firmware()->text(), QString("ZUD-G1.0.7 20260311"));
        // Restores the signed camera for the slots that follow.
        QVERIFY(swapScenario(genericScenario("")));
    }

    void everyValidFormatIsOffered()
    {
        m_form->SettingFormShow();
        QComboBox *sizes = list("Resolution_comboBox");
        // Three items, one per size across both formats: MJPG 640x480 and 1600x1200 and YUY2
        // 320x240, with no frame-rate variants on this model.
        QCOMPARE(sizes->count(), 3);
        QCOMPARE(sizes->itemText(1), QString("MJPG,1600x1200"));
        QCOMPARE(sizes->currentIndex(), 0);
    }

    void commandsUseTheGenericRegisters()
    {
        m_form->SettingFormShow();
        using O = sim::CameraFunctions::Orientation;
        // Index 1 turns the picture, index 3 mirrors it; each choice goes straight to the
        // firmware's orientation register.
        choose(list("Rotate_comboBox"), 1);
        QVERIFY(camera().orientation == O::Rotated);
        choose(list("Rotate_comboBox"), 3);
        QVERIFY(camera().orientation == O::Mirrored);
        choose(list("Photo_comboBox"), 1);
        QVERIFY(camera().textMode);
        choose(list("PowerFrequency_comboBox"), 0);
        QVERIFY(camera().fiftyHz);
        // Read before the click so exactly one new focus run is counted.
        const int focuses = camera().autoFocuses;
        QTest::mouseClick(m_form->findChild<QPushButton *>("AF_Button"), Qt::LeftButton);
        QCOMPARE(camera().autoFocuses, focuses + 1);
        // Status register 0x902 reports 50 Hz in bit 0x20.
        unsigned char status = 0;
        // Index 0 of the power-frequency list selected 50 Hz above, so the status register must
        // show it.
        QCOMPARE(ReadFromASIC(0x902, &status), 0);
        QVERIFY(status & 0x20);
    }
};

QTEST_MAIN(TestSettingFormGeneric)
#include "test_settingform_generic.moc"
