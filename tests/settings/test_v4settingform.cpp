// SPDX-License-Identifier: GPL-2.0-or-later
// The Egret panel on the simulated Egret: the capability register, the key registers,
// the automatic modes and the picture.
#include "panelfixture.h"
#include "settings/picturekey.h"
#include "settings/v4settingform.h"

#include "platform/sim.h"

#include <QSignalSpy>

using namespace panels;

namespace {

std::string egretScenario(const char *capabilities)
{
    // This is the key-pad scenario with the Egret's USB id and revision. The capability text is
    // appended verbatim.
    return std::string("scenario Egret\n"
                       "device camera\n"
                       "  name Ostrel Egret\n"
                       "  usb 1d4d:6005 rev 0200\n"
                       "  format MJPG 30 640x480\n"
                       "  capabilities ")
           + capabilities + "\n";
}

struct Query {
    // These are the five out-values of a range query. They start at zero, so fields a query does
    // not write read as 0.
    int value = 0, minimum = 0, maximum = 0, defaultValue = 0, flags = 0;
};

Query exposure()
{
    // Each helper runs one range query and packs its outputs. Exposure, white balance and focus
    // share this same shape.
    Query q;
    QueryExposureRange(&q.value, &q.minimum, &q.maximum, &q.defaultValue, &q.flags);
    return q;
}

Query whiteBalance()
{
    Query q;
    QueryWhiteBalanceRange(&q.value, &q.minimum, &q.maximum, &q.defaultValue, &q.flags);
    return q;
}

Query focus()
{
    Query q;
    QueryFocusRange(&q.value, &q.minimum, &q.maximum, &q.defaultValue, &q.flags);
    return q;
}

} // namespace

class TestV4SettingForm : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir m_root;
    std::unique_ptr<V4SettingForm> m_form;

    QComboBox *list(const char *name) { return m_form->findChild<QComboBox *>(QLatin1String(name)); }
    // Keys act on release, so a click is a press followed by a release.
    void click(V4SettingForm::Key key)
    {
        QTest::mousePress(m_form->key(key), Qt::LeftButton);
        QTest::mouseRelease(m_form->key(key), Qt::LeftButton);
    }

private slots:
    void initTestCase()
    {
        useFreshSettings(m_root);
        int model = 0;
        Query_DeviceModel(&model);
        // Every slot needs the model 7 simulation; elsewhere the whole case is skipped.
        if (model != 7)
            QSKIP("needs PLEXO_PLATFORM=sim PLEXO_SIM=egret");
        QVERIFY(startPicture());
        m_form = std::make_unique<V4SettingForm>();
        m_form->V4SettingFormShow();
        QVERIFY(QTest::qWaitForWindowExposed(m_form.get()));
    }

    void cleanupTestCase()
    {
        m_form.reset();
        ReleaseDirectXObject();
    }

    void everythingOffered()
    {
        // The Egret's own capability register: 0x01FF.
        for (int key = 0; key < V4SettingForm::KeyCount; ++key)
            QCOMPARE(m_form->key(V4SettingForm::Key(key))->state(), PictureKey::Released);
        // Each of the three automatic-mode lists is enabled and opens on "On".
        for (const char *name : {"AE_comboBox", "AWB_comboBox", "HandsFreeAF_comboBox"}) {
            QVERIFY2(list(name)->isEnabled(), name);
            QCOMPARE(list(name)->currentText(), QString("On")); // the camera starts automatic
        }
        photograph("v4settingform-egret");
    }

    void keysWriteTheirRegisters()
    {
        // The whole state is copied once, so each counter below is compared with its value before
        // any key.
        const sim::CameraFunctions before = camera();
        PictureKey *af = m_form->key(V4SettingForm::AF);
        QTest::mousePress(af, Qt::LeftButton);
        QCOMPARE(af->imageName(), QString("BMP/SettingWnd/AF_down.bmp"));
        QCOMPARE(camera().autoFocuses, before.autoFocuses);
        QTest::mouseRelease(af, Qt::LeftButton);
        QCOMPARE(af->imageName(), QString("BMP/SettingWnd/AF_up.bmp"));
        QCOMPARE(camera().autoFocuses, before.autoFocuses + 1);

        // Mode and Source count selections, and Freeze toggles its flag; Freeze is clicked again
        // so later slots see it as before.
        click(V4SettingForm::Mode);
        click(V4SettingForm::Source);
        click(V4SettingForm::Freeze);
        const sim::CameraFunctions after = camera();
        QCOMPARE(after.modeSelections, before.modeSelections + 1);
        QCOMPARE(after.sourceSelections, before.sourceSelections + 1);
        QCOMPARE(after.freezeKey, !before.freezeKey);
        click(V4SettingForm::Freeze);
    }

    void photoTextAndRotateChangeThePicture()
    {
        const QImage photo = freshFrame();
        // Text mode must halve the colourfulness; the second click restores photo mode.
        click(V4SettingForm::PhotoText);
        QVERIFY(camera().textMode);
        QVERIFY2(colourfulness(freshFrame()) * 2 < colourfulness(photo), "text mode shows a grey page");
        click(V4SettingForm::PhotoText);
        QVERIFY(!camera().textMode);

        const QImage upright = freshFrame();
        // One click turns the picture to Rotated, and three more bring it back to where it began.
        click(V4SettingForm::Rotate);
        QVERIFY(camera().orientation == sim::CameraFunctions::Orientation::Rotated);
        QVERIFY2(showsTurned(upright, freshFrame()), "the picture is upside down");
        for (int i = 0; i < 3; ++i)
            click(V4SettingForm::Rotate);
    }

    void manualExposureOpensOnOff()
    {
        // After this write the panel opens the AE list on "Off".
        QCOMPARE(SetExposureValue(400, 0), 0);
        m_form->V4SettingFormShow();
        QCOMPARE(list("AE_comboBox")->currentText(), QString("Off"));
        list("AE_comboBox")->setCurrentIndex(0);
        // Index 0 sets exposure flags 1 and index 1 sets flags 2. The manual value 400 survives
        // the round trip.
        QCOMPARE(exposure().flags, 1);
        list("AE_comboBox")->setCurrentIndex(1);
        QCOMPARE(exposure().flags, 2);
        QCOMPARE(exposure().value, 400);
    }

    void whiteBalanceOffKeepsTheCamerasValue()
    {
        QCOMPARE(SetWhiteBalanceValue(5200, 1), 0);
        QCOMPARE(SetWhiteBalanceValue(6500, 0), 0); // automatic again; the camera keeps 5200
        m_form->V4SettingFormShow();
        QCOMPARE(list("AWB_comboBox")->currentText(), QString("On"));
        list("AWB_comboBox")->setCurrentIndex(1);
        QCOMPARE(whiteBalance().flags, 2);
        // Switching to Off keeps the camera's value of 5200, not the 6500 passed to the last
        // write.
        QCOMPARE(whiteBalance().value, 5200);
        list("AWB_comboBox")->setCurrentIndex(0);
        QCOMPARE(whiteBalance().flags, 1);
    }

    void handsFreeFocusKeepsTheFocus()
    {
        // After this write the hands-free list opens on "Off". Switching it on and off again must
        // leave the focus value at 300.
        QCOMPARE(SetFocusValue(300, 0), 0);
        m_form->V4SettingFormShow();
        QCOMPARE(list("HandsFreeAF_comboBox")->currentText(), QString("Off"));
        list("HandsFreeAF_comboBox")->setCurrentIndex(0);
        QCOMPARE(focus().flags, 1);
        list("HandsFreeAF_comboBox")->setCurrentIndex(1);
        QCOMPARE(focus().flags, 2);
        QCOMPARE(focus().value, 300);
    }

    void capabilitiesChooseKeysAndChoices()
    {
        // With 0x0003 only AF and Rotate stay usable, and all three automatic-mode lists are
        // disabled.
        QVERIFY(swapScenario(egretScenario("0x0003")));
        m_form->V4SettingFormShow();
        for (int key = 0; key < V4SettingForm::KeyCount; ++key) {
            const bool usable = key == V4SettingForm::AF || key == V4SettingForm::Rotate;
            PictureKey *k = m_form->key(V4SettingForm::Key(key));
            QCOMPARE(k->state(), usable ? PictureKey::Released : PictureKey::Disabled);
            QCOMPARE(k->imageName().endsWith("_dis.bmp"), !usable);
        }
        for (const char *name : {"AE_comboBox", "AWB_comboBox", "HandsFreeAF_comboBox"})
            QVERIFY2(!list(name)->isEnabled(), name);
        photograph("v4settingform-af-rotate");

        // A disabled Mode key neither counts a selection nor changes its "_dis" image.
        const int modes = camera().modeSelections;
        click(V4SettingForm::Mode);
        QCOMPARE(camera().modeSelections, modes);
        QVERIFY(m_form->key(V4SettingForm::Mode)->imageName().endsWith("Mode_dis.bmp"));
    }

    void unreadableCapabilitiesOfferNothing()
    {
        // With the camera unplugged, every key comes up Disabled and the AE list is disabled.
        QCOMPARE(sim::simulator()->setPlugged("camera", false), 0);
        m_form->V4SettingFormShow();
        for (int key = 0; key < V4SettingForm::KeyCount; ++key)
            QCOMPARE(m_form->key(V4SettingForm::Key(key))->state(), PictureKey::Disabled);
        QVERIFY(!list("AE_comboBox")->isEnabled());
        QCOMPARE(sim::simulator()->setPlugged("camera", true), 0);

        QSignalSpy closed(m_form.get(), &V4SettingForm::V4SettingFormClose);
        // Closing must emit V4SettingFormClose exactly once; the panel is not shown again after
        // replugging.
        m_form->CloseV4SettingForm();
        QCOMPARE(closed.count(), 1);
    }
};

QTEST_MAIN(TestV4SettingForm)
#include "test_v4settingform.moc"
