// SPDX-License-Identifier: GPL-2.0-or-later
// The key-pad panel on the simulated key-pad camera: capability registers choose the
// keys, a released key writes its sensor register, the picture follows.
#include "panelfixture.h"
#include "settings/picturekey.h"
#include "settings/v3settingform.h"

#include "ACamDll.h"
#include "acam_search.h"
#include "core/log.h"
#include "platform/sim.h"

#include <QSignalSpy>

using namespace panels;

namespace {

// These are the twelve keys the capability registers switch on or off. The menu pad keys are left
// out because they are always offered.
const KeypadKey functionKeys[] = {
    KeypadKey::AutoFocus, KeypadKey::Rotate,  KeypadKey::PhotoText, KeypadKey::Mode,
    KeypadKey::Source,    KeypadKey::PictureInPicture, KeypadKey::Pan, KeypadKey::SlideShow,
    KeypadKey::Playback,  KeypadKey::Capture, KeypadKey::Record,    KeypadKey::Delete,
};

std::string keypadScenario(const char *capabilities)
{
    // The capability text is appended verbatim, for example "0x0005".
    return std::string("scenario key-pad\n"
                       "device camera\n"
                       "  name Ostrel Key-Pad Camera\n"
                       "  usb 1d4d:6001 rev 0100\n"
                       "  format MJPG 30 640x480\n"
                       "  capabilities ")
           + capabilities + "\n";
}

bool selectKeypad()
{
    // The library is initialised again on each call. Success is only a return value of exactly 1
    // from acamSelectKeypadCamera.
    ALC_Initialize();
    int next = 0;
    return acamSelectKeypadCamera(&next) == 1;
}

} // namespace

class TestV3SettingForm : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir m_root;
    std::unique_ptr<V3SettingForm> m_form;

    // A key acts on release, so a click is a press followed by a release on the same key.
    void click(KeypadKey key)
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
        // Every slot needs the model 5 simulation; elsewhere the whole case is skipped.
        if (model != 5)
            QSKIP("needs PLEXO_PLATFORM=sim PLEXO_SIM=keypad");
        QVERIFY(startPicture());
        QVERIFY(selectKeypad());
        m_form = std::make_unique<V3SettingForm>();
        m_form->V3SettingFormShow();
        // The panel must be exposed before any mouse event can reach its keys.
        QVERIFY(QTest::qWaitForWindowExposed(m_form.get()));
    }

    void cleanupTestCase()
    {
        // The panel goes before ALC_UnInitialize and ReleaseDirectXObject.
        m_form.reset();
        ALC_UnInitialize();
        ReleaseDirectXObject();
    }

    void everyOfferedKeyIsUsable()
    {
        // Under the default scenario every function key is offered: each one starts Released and
        // shows its "_up" image.
        for (KeypadKey key : functionKeys) {
            QCOMPARE(m_form->key(key)->state(), PictureKey::Released);
            QVERIFY(m_form->key(key)->imageName().endsWith("_up.bmp"));
        }
        QCOMPARE(m_form->windowTitle(), QString("Camera Settings"));
        photograph("v3settingform-keypad");
    }

    void aKeyActsWhenReleased()
    {
        PictureKey *af = m_form->key(KeypadKey::AutoFocus);
        // A press only swaps the image to "_down" and sets Pressed; the focus is sent on release.
        const int focuses = camera().autoFocuses;
        QTest::mousePress(af, Qt::LeftButton);
        QCOMPARE(af->imageName(), QString("BMP/SettingWnd/AF_down.bmp"));
        QCOMPARE(af->state(), PictureKey::Pressed);
        QCOMPARE(camera().autoFocuses, focuses);
        QTest::mouseRelease(af, Qt::LeftButton);
        QCOMPARE(camera().autoFocuses, focuses + 1);
        QCOMPARE(af->imageName(), QString("BMP/SettingWnd/AF_up.bmp"));

        // The Mode key, too, counts one selection per click.
        const int modes = camera().modeSelections;
        click(KeypadKey::Mode);
        QCOMPARE(camera().modeSelections, modes + 1);
    }

    void commandKeysWriteTheirValues_data()
    {
        QTest::addColumn<int>("key");
        QTest::addColumn<bool>("menu");
        QTest::addColumn<int>("value");
        QTest::newRow("Pan") << int(KeypadKey::Pan) << false << 1;
        QTest::newRow("Source") << int(KeypadKey::Source) << false << 2;
        QTest::newRow("PIP") << int(KeypadKey::PictureInPicture) << false << 3;
        QTest::newRow("SlideShow") << int(KeypadKey::SlideShow) << false << 4;
        QTest::newRow("Capture") << int(KeypadKey::Capture) << false << 5;
        QTest::newRow("Record") << int(KeypadKey::Record) << false << 6;
        QTest::newRow("Playback") << int(KeypadKey::Playback) << false << 7;
        QTest::newRow("Delete") << int(KeypadKey::Delete) << false << 8;
        QTest::newRow("Menu") << int(KeypadKey::Menu) << true << 32;
        QTest::newRow("Up") << int(KeypadKey::Up) << true << 1;
        QTest::newRow("Down") << int(KeypadKey::Down) << true << 2;
        QTest::newRow("Left") << int(KeypadKey::Left) << true << 4;
        QTest::newRow("Right") << int(KeypadKey::Right) << true << 8;
        QTest::newRow("Enter") << int(KeypadKey::Enter) << true << 16;
    }

    void commandKeysWriteTheirValues()
    {
        QFETCH(int, key);
        QFETCH(bool, menu);
        QFETCH(int, value);
        click(KeypadKey(key));
        const sim::CameraFunctions now = camera();
        // The flag picks which of the simulator's two last-command fields holds the key's value.
        QCOMPARE(menu ? now.lastMenuCommand : now.lastFirmwareCommand, value);
        // Register 19 (menu) or 20 (firmware) reads back what the key wrote.
        unsigned short readBack = 0;
        // A nonzero return means the one-value read succeeded.
        QVERIFY(ALC_ReadSensorRegister(menu ? 19 : 20, &readBack, 1) != 0);
        QCOMPARE(int(readBack), value);
    }

    void photoTextAndRotateChangeThePicture()
    {
        // A frame taken in photo mode is the reference. Text mode must come out less than half as
        // colourful.
        const QImage photo = freshFrame();
        const bool wasText = camera().textMode;
        click(KeypadKey::PhotoText);
        QCOMPARE(camera().textMode, !wasText);
        QVERIFY2(colourfulness(freshFrame()) * 2 < colourfulness(photo), "text mode shows a grey page");
        // A second click returns to photo mode, so the later slots start from it.
        click(KeypadKey::PhotoText);

        using O = sim::CameraFunctions::Orientation;
        // One click turns the picture to Rotated, and four clicks in all bring it back to Upright
        // for later slots.
        QVERIFY(camera().orientation == O::Upright);
        const QImage upright = freshFrame();
        click(KeypadKey::Rotate);
        QVERIFY(camera().orientation == O::Rotated);
        QVERIFY2(showsTurned(upright, freshFrame()), "the picture is upside down");
        for (int i = 0; i < 3; ++i)
            click(KeypadKey::Rotate);
        QVERIFY(camera().orientation == O::Upright);
    }

    void capabilitiesChooseTheKeys()
    {
        // Register 22 = 0x05, register 23 = 0x00: auto focus and photo/text only.
        QVERIFY(swapScenario(keypadScenario("0x0005")));
        // The camera is selected again after the swap, before the panel re-reads the capabilities
        // on show.
        QVERIFY(selectKeypad());
        m_form->V3SettingFormShow();
        for (KeypadKey key : functionKeys) {
            // With 0x0005 only AF and PhotoText stay usable; every other function key is Disabled
            // and shows its "_dis" image.
            const bool usable = key == KeypadKey::AutoFocus || key == KeypadKey::PhotoText;
            QCOMPARE(m_form->key(key)->state(), usable ? PictureKey::Released : PictureKey::Disabled);
            QCOMPARE(m_form->key(key)->imageName().endsWith("_dis.bmp"), !usable);
        }
        photograph("v3settingform-af-phototext");

        // A disabled key ignores the mouse: no command, the disabled image stays.
        QTest::mousePress(m_form->key(KeypadKey::Playback), Qt::LeftButton);
        QCOMPARE(m_form->key(KeypadKey::Playback)->imageName(), QString("BMP/SettingWnd/Playback_dis.bmp"));
        QTest::mouseRelease(m_form->key(KeypadKey::Playback), Qt::LeftButton);
        // Playback would write 7 to the firmware register, so 0 here shows the disabled key sent
        // nothing.
        QCOMPARE(camera().lastFirmwareCommand, 0);
        QCOMPARE(m_form->key(KeypadKey::Playback)->imageName(), QString("BMP/SettingWnd/Playback_dis.bmp"));
        // The menu pad is always there.
        click(KeypadKey::Right);
        // Right still writes its menu value 8 although the capabilities offer only two function
        // keys.
        QCOMPARE(camera().lastMenuCommand, 8);
    }

    void failedWritesAreLoggedAndTheKeyComesBack()
    {
        QStringList lines;
        // The sink gathers every log line while the camera is unplugged, so both writes fail. It
        // is cleared before the comparison, so later logging cannot add lines.
        setLogSink([&lines](const QString &line) { lines << line; });
        QCOMPARE(sim::simulator()->setPlugged("camera", false), 0);
        click(KeypadKey::AutoFocus);
        click(KeypadKey::Right);
        QCOMPARE(sim::simulator()->setPlugged("camera", true), 0);
        setLogSink({});
        QCOMPARE(lines, (QStringList{"AF -> ALC_WriteSensorRegister Error!!!",
                                     "Menu_Command -> ALC_WriteSensorRegister Error!!!"}));
        // After the failed write the AF key shows its "_up" image again, not "_down".
        QCOMPARE(m_form->key(KeypadKey::AutoFocus)->imageName(), QString("BMP/SettingWnd/AF_up.bmp"));
        // After replugging, the camera has to be selected again before later slots use it.
        QVERIFY(selectKeypad());
    }

    void unreadableCapabilitiesOfferNothing()
    {
        QCOMPARE(sim::simulator()->setPlugged("camera", false), 0);
        // With the camera unplugged, the capability read fails on show, and every function key
        // comes up Disabled.
        m_form->V3SettingFormShow();
        for (KeypadKey key : functionKeys)
            QCOMPARE(m_form->key(key)->state(), PictureKey::Disabled);
        QCOMPARE(sim::simulator()->setPlugged("camera", true), 0);
        QVERIFY(selectKeypad());
        m_form->V3SettingFormShow();
        // The 0x0005 scenario is still loaded, so after replugging AF is usable again.
        QCOMPARE(m_form->key(KeypadKey::AutoFocus)->state(), PictureKey::Released);
    }

    void closingTellsTheMainWindow()
    {
        // Closing must emit V3SettingFormClose exactly once and hide the panel.
        QSignalSpy closed(m_form.get(), &V3SettingForm::V3SettingFormClose);
        m_form->CloseV3SettingForm();
        QCOMPARE(closed.count(), 1);
        QVERIFY(!m_form->isVisible());
    }
};

QTEST_MAIN(TestV3SettingForm)
#include "test_v3settingform.moc"
