// SPDX-License-Identifier: GPL-2.0-or-later
// The UVC settings panel on the simulated wireless receiver (model 4): with a Plover
// dock the Heron map through the Plover dialect and hands-free focus, without one the
// generic registers; each with its own output-size rules.
#include "panelfixture.h"
#include "settings/settingform.h"

#include <QCheckBox>
#include <QLabel>
#include <QPushButton>

using namespace panels;

namespace {

// Duplicates and sizes one of the two docks refuses, in both MJPG and YUY2.
std::string receiverScenario(const char *dockProduct)
{
    // The dock's product id is spliced in after "1d4d:", so "6003" yields the line "wireless
    // 1d4d:6003 Wren Wireless Dock". MJPG 640x480 is listed at both 30 and 10 frames per second.
    // Capabilities are numbered from 0 in listing order: 320x240 is 0, MJPG 640x480 is 1 and 5,
    // 1280x720 is 2, 1280x800 is 3, 2048x1536 is 4 and YUY2 640x480 is 6.
    return std::string("scenario wireless\n"
                       "device receiver\n"
                       "  name Ostrel Wireless Wren\n"
                       "  usb 1d4d:6100 rev 0100\n"
                       "  wireless 1d4d:")
           + dockProduct
           + " Wren Wireless Dock\n"
             "  format MJPG 30 320x240 640x480 1280x720 1280x800 2048x1536\n"
             "  format MJPG 10 640x480\n"
             "  format YUY2 10 640x480\n";
}

// Gathers the entries in display order, so a whole list can be checked with one QCOMPARE. An empty
// box gives an empty list.
QStringList itemTexts(QComboBox *box)
{
    QStringList texts;
    for (int i = 0; i < box->count(); ++i)
        texts << box->itemText(i);
    return texts;
}

// Reads the simulated function state of the device the scenario names "receiver".
sim::CameraFunctions receiver()
{
    return camera("receiver");
}

} // namespace

class TestSettingFormWireless : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir m_root;
    std::unique_ptr<SettingForm> m_form;

    // Finds a child by object name. findChild returns nullptr when no child has that name, so a
    // renamed widget crashes the test rather than failing it.
    QComboBox *list(const char *name) { return m_form->findChild<QComboBox *>(QLatin1String(name)); }
    QCheckBox *handsFree() { return m_form->findChild<QCheckBox *>("AF_CheckBox"); }

private slots:
    void initTestCase()
    {
        useFreshSettings(m_root);
        int model = 0;
        Query_DeviceModel(&model);
        // Every slot needs the model 4 simulation, so the whole case is skipped elsewhere.
        if (model != 4)
            QSKIP("needs PLEXO_PLATFORM=sim PLEXO_SIM=wireless-plover");
        m_form = std::make_unique<SettingForm>();
    }

    void cleanupTestCase()
    {
        m_form.reset();
        ReleaseDirectXObject();
    }

    void ploverDock()
    {
        // With the Plover dock (6003), the list keeps 640x480 and 1280x720 in MJPG plus YUY2
        // 640x480. It drops 320x240, 1280x800 and 2048x1536, and shows the twice-offered MJPG
        // 640x480 once.
        QVERIFY(swapScenario(receiverScenario("6003")));
        m_form->UpdateDeviceInformation(true);
        m_form->SettingFormShow();
        QCOMPARE(itemTexts(list("Resolution_comboBox")),
                 (QStringList{"MJPG,640x480", "MJPG,1280x720", "YUY2,640x480"}));
        // isVisibleTo is relative to the form, so these checks hold even if the form is not on
        // screen.
        QVERIFY(!m_form->findChild<QLabel *>("FW_label")->isVisibleTo(m_form.get()));
        QVERIFY(handsFree()->isVisibleTo(m_form.get()));

        using O = sim::CameraFunctions::Orientation;
        // On this dock, Rotate index 1 gives Rotated, Photo index 1 gives text mode and
        // PowerFrequency index 0 gives 50 Hz.
        choose(list("Rotate_comboBox"), 1);
        QVERIFY(receiver().orientation == O::Rotated);
        choose(list("Photo_comboBox"), 1);
        QVERIFY(receiver().textMode);
        choose(list("PowerFrequency_comboBox"), 0);
        QVERIFY(receiver().fiftyHz);
        // The count is read first, so the check asks for exactly one more focus however many
        // earlier steps made.
        const int focuses = receiver().autoFocuses;
        QTest::mouseClick(m_form->findChild<QPushButton *>("AF_Button"), Qt::LeftButton);
        QCOMPARE(receiver().autoFocuses, focuses + 1);

        // Checking and unchecking hands-free focus switches continuous focus on and off on the
        // device at once.
        handsFree()->setChecked(true);
        QVERIFY(receiver().continuousFocus);
        handsFree()->setChecked(false);
        QVERIFY(!receiver().continuousFocus);
    }

    // Slots run in declaration order, so this still uses the Plover scenario set by ploverDock.
    void choosingASizeStoresItsFirstCapability()
    {
        m_form->SettingFormShow();
        QComboBox *sizes = list("Resolution_comboBox");
        QCOMPARE(sizes->currentIndex(), -1); // the stream runs at 320x240, never offered
        sizes->setCurrentIndex(sizes->findText("MJPG,1280x720"));
        // "Resolution" stores the capability number and "Resolution2" stores the entry text.
        // MJPG,1280x720 is capability 2 in the scenario.
        QCOMPARE(SettingsStore::readKey("Resolution"), QString("2"));
        QCOMPARE(SettingsStore::readKey("Resolution2"), QString("MJPG,1280x720"));
        // Listed once, offered twice (capabilities 1 and 5): the first one counts.
        m_form->SettingFormShow();
        sizes->setCurrentIndex(sizes->findText("MJPG,640x480"));
        // MJPG 640x480 is capabilities 1 and 5, and the stored number is 1.
        QCOMPARE(SettingsStore::readKey("Resolution"), QString("1"));
    }

    void genericDock()
    {
        // The generic dock (6000) reports through the generic registers: 1280x800 takes the place
        // of 1280x720, and the hands-free box is hidden.
        QVERIFY(swapScenario(receiverScenario("6000")));
        m_form->UpdateDeviceInformation(false);
        m_form->SettingFormShow();
        QCOMPARE(itemTexts(list("Resolution_comboBox")),
                 (QStringList{"MJPG,640x480", "MJPG,1280x800", "YUY2,640x480"}));
        QVERIFY(!handsFree()->isVisibleTo(m_form.get()));

        // On the generic path, Rotate index 2 gives Flipped.
        choose(list("Rotate_comboBox"), 2);
        QVERIFY(receiver().orientation == sim::CameraFunctions::Orientation::Flipped);
        choose(list("Photo_comboBox"), 1);
        QVERIFY(receiver().textMode);
    }
};

QTEST_MAIN(TestSettingFormWireless)
#include "test_settingform_wireless.moc"
