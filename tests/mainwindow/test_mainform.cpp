// SPDX-License-Identifier: GPL-2.0-or-later
// The control pad on a fake camera: what each button sends per model, the live view
// and recording guards, the panels and the pad's shape, and the device poll.
#include "padfixture.h"

#include "mainwindow/capturesound.h"
#include "mainwindow/padlayout.h"

#include <QCursor>
#include <QDir>
#include <QMenu>
#include <QMetaMethod>
#include <QPushButton>
#include <QSignalSpy>
#include <QSlider>
#include <QtTest>

#include <memory>
#include <vector>

namespace {

// Every signal of the pad, spied on at once.
struct AllSignals {
    // One spy per signal, held through unique_ptr because a QSignalSpy, being a QObject, cannot be
    // copied or moved into the vector.
    std::vector<std::unique_ptr<QSignalSpy>> spies;
    explicit AllSignals(MainForm *form)
    {
        const QMetaObject *meta = form->metaObject();
        // Starts at methodOffset, so only signals declared by the pad's own class are spied, not
        // inherited ones such as destroyed.
        for (int i = meta->methodOffset(); i < meta->methodCount(); ++i) {
            const QMetaMethod method = meta->method(i);
            if (method.methodType() == QMetaMethod::Signal)
                spies.push_back(std::make_unique<QSignalSpy>(form, method));
        }
    }
    QStringList emitted() const
    {
        // Returns the signatures of the spied signals that fired at least once; an empty list
        // means the pad stayed silent.
        QStringList names;
        for (const auto &spy : spies)
            if (!spy->isEmpty())
                names << QString::fromLatin1(spy->signal());
        return names;
    }
};

QStringList storedPictures(const QString &folder)
{
    // Unsorted; used only for counting and emptiness.
    return QDir(folder).entryList({QStringLiteral("*.jpg")}, QDir::Files);
}

} // namespace

class TestMainForm : public QObject
{
    Q_OBJECT

private slots:
    void disabledButtonsDoNothing()
    {
        PadFixture fixture(PLEXO_MODEL_REGISTER);
        MainForm &form = fixture.create();   // model 3 before the live view: most disabled
        AllSignals signalsSeen(&form);
        int disabled = 0;
        for (int index = 0; index < PadButtonCount; ++index) {
            const auto button = static_cast<PadButton>(index);
            // Buttons that are enabled or pressed are skipped; only disabled ones are clicked.
            if (form.buttonState(button) != 0)
                continue;
            ++disabled;
            QTest::mouseClick(form.button(button), Qt::LeftButton);
        }
        // Thirteen buttons start disabled on this model before the live view.
        QCOMPARE(disabled, 13);
        // The keyboard reaches the slots directly: they must refuse too.
        form.CaptureButtonPress();
        form.CaptureButtonRelease();
        form.RecordButtonPress();
        form.FreezeButtonPress();
        form.AnnotationButtonPress();
        form.MaskButtonPress();
        form.TimeLapseButtonPress();
        form.LampButtonRelease();
        form.ZoomSliderOnChanged(5);
        // Neither the clicks nor the direct slot calls emitted a signal, called the camera or
        // saved a still.
        QCOMPARE(signalsSeen.emitted(), QStringList());
        QCOMPARE(fixture.camera.calls(), QStringList());
        QVERIFY(storedPictures(fixture.dir.path()).isEmpty());
    }

    void liveViewStopRefusedWhileBusy()
    {
        PadFixture fixture(PLEXO_MODEL_REGISTER);
        MainForm &form = fixture.createLive();
        QCOMPARE(form.buttonState(Preview), 2);
        QSignalSpy stops(&form, &MainForm::StopPreviewVideo);

        // With no recording running, a record press puts Record in the pressed state 2; the second
        // press returns it to 1.
        form.RecordButtonPress();
        QCOMPARE(form.buttonState(Record), 2);
        // While Record is pressed, neither preview nor power may stop the stream.
        form.PreviewButtonPress();
        form.PowerButtonPress();
        QCOMPARE(stops.count(), 0);
        form.RecordButtonPress();
        QCOMPARE(form.buttonState(Record), 1);

        // Time lapse disables Record (0), and preview is refused while it runs; closing its window
        // brings Record back to 1.
        form.TimeLapseButtonPress();
        QCOMPARE(form.buttonState(TimeLapse), 2);
        QCOMPARE(form.buttonState(Record), 0);
        form.PreviewButtonPress();
        QCOMPARE(stops.count(), 0);
        form.TimeLapseFormClose();
        QCOMPARE(form.buttonState(Record), 1);

        // With nothing busy, the press stops the stream once, and Capture becomes disabled along
        // with it.
        form.PreviewButtonPress();
        QCOMPARE(stops.count(), 1);
        QCOMPARE(form.buttonState(Preview), 1);
        QCOMPARE(form.buttonState(Capture), 0);
    }

    void panelsShapeThePad()
    {
        PadFixture fixture(PLEXO_MODEL_REGISTER);
        MainForm &form = fixture.createLive();
        // Each panel toggle reshapes the pad: zoom adds the zoom panel, brightness adds the second
        // one, and closing zoom leaves only brightness.
        QCOMPARE(form.regionType(), int(AllButtons));
        QTest::mouseClick(form.button(Zoom), Qt::LeftButton);
        QCOMPARE(form.regionType(), int(ButtonsAndZoom));
        QTest::mouseClick(form.button(Brightness), Qt::LeftButton);
        QCOMPARE(form.regionType(), int(ButtonsAndBothPanels));
        QTest::mouseClick(form.button(Zoom), Qt::LeftButton);
        QCOMPARE(form.regionType(), int(ButtonsAndBrightness));
        QVERIFY(form.zoomPanel()->isHidden());
        QVERIFY(!form.brightnessPanel()->isHidden());
        // The camera's brightness range reached the slider without being sent back.
        QCOMPARE(form.brightnessSlider()->maximum(), 255);
        // The slider shows the camera's maximum 255 and current value 40; setting these must not
        // write the value back.
        QCOMPARE(form.brightnessSlider()->value(), 40);
        QVERIFY(!fixture.camera.calls().join(' ').contains(QLatin1String("SetBrightnessValue")));
    }

    void openPanelKeepsThePadExpanded()
    {
        PadFixture fixture(PLEXO_MODEL_REGISTER);
        MainForm &form = fixture.createLive();
        form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        // A point left of and below the pad's origin, off the pad, so the poll sees the pointer
        // outside.
        const QPoint far = form.mapToGlobal(QPoint(-300, 500));
        form.ZoomButtonPress();
        QCursor::setPos(far);
        // The poll chooses the shape from the pointer position, and an open panel keeps the pad
        // expanded regardless.
        form.QueryTimer();
        QCOMPARE(form.regionType(), int(ButtonsAndZoom));
        form.ZoomButtonPress();
        QCursor::setPos(far);
        form.QueryTimer();
        // With no panel open and the pointer away, the pad shrinks to the main button.
        QCOMPARE(form.regionType(), int(MainButtonOnly));
        // Moving the pointer over the main button expands the pad again.
        QCursor::setPos(form.mapToGlobal(padButtonRect(Main).center()));
        form.QueryTimer();
        QCOMPARE(form.regionType(), int(AllButtons));
    }

    void slidersPerModel_data()
    {
        QTest::addColumn<int>("model");
        QTest::addColumn<QStringList>("sent");
        QTest::addColumn<bool>("stored");
        // Each row gives the commands for zoom 9 and brightness 33 per model, and whether the
        // values are stored in the settings; model 1 sends nothing and only model 3 stores.
        QTest::newRow("1") << 1 << QStringList() << false;
        QTest::newRow("2") << 2 << QStringList{"PresenterV2_SDK_SetZoom(9)", "PresenterV2_SDK_SetBrightness(33)"}
                           << false;
        QTest::newRow("3") << 3 << QStringList{"DigitalZoom(9)", "SetBrightnessValue(33)"} << true;
        QTest::newRow("5") << 5 << QStringList{"ALC_WriteSensorRegister(35,9)", "ALC_WriteSensorRegister(37,33)"}
                           << false;
        QTest::newRow("7") << 7 << QStringList{"WriteToASIC_Egret(19,9)", "SetBrightnessValue(33)"} << false;
    }

    void slidersPerModel()
    {
        QFETCH(int, model);
        QFETCH(QStringList, sent);
        QFETCH(bool, stored);
        PadFixture fixture(model);
        MainForm &form = fixture.createLive();
        QCOMPARE(form.buttonState(Zoom), 1);
        // Read beforehand so the models that do not store can be checked for unchanged settings.
        const QString zoomBefore = SettingsStore::readKey(QStringLiteral("Zoom"));
        const QString brightnessBefore = SettingsStore::readKey(QStringLiteral("Brightness"));
        form.ZoomButtonPress();
        form.BrightnessButtonPress();
        // Drops the calls made while the stream started and the panels opened, leaving only the
        // two slider commands.
        fixture.camera.clearCalls();
        form.zoomSlider()->setValue(9);
        form.brightnessSlider()->setValue(33);
        // The zoom command comes first and brightness second, in the order the sliders were set.
        QCOMPARE(fixture.camera.calls(), sent);
        QCOMPARE(SettingsStore::readKey(QStringLiteral("Zoom")), stored ? QStringLiteral("9") : zoomBefore);
        QCOMPARE(SettingsStore::readKey(QStringLiteral("Brightness")),
                 stored ? QStringLiteral("33") : brightnessBefore);
    }

    void cameraCommandsPerModel_data()
    {
        QTest::addColumn<int>("model");
        QTest::addColumn<int>("lampStatus");
        QTest::addColumn<QStringList>("sent");
        // Each row lists what one AutoTune click and one Lamp click send; for models 3 and 6 the
        // lamp command depends on the lamp status read from the camera.
        QTest::newRow("1") << 1 << 0 << QStringList{"OldModel_AutoTune", "OldModel_ToggleLamp"};
        QTest::newRow("2") << 2 << 0 << QStringList{"PresenterV2_OneTrigger(49)", "PresenterV2_OneTrigger(48)"};
        QTest::newRow("3 lamp off") << 3 << 0 << QStringList{"WriteToASIC(2304,2)", "WriteToASIC(2305,3)"};
        QTest::newRow("3 lamp on") << 3 << 0x04 << QStringList{"WriteToASIC(2304,2)", "WriteToASIC(2305,1)"};
        QTest::newRow("5") << 5 << 0 << QStringList{"ALC_WriteSensorRegister(11,1)", "ALC_WriteSensorRegister(13,255)"};
        QTest::newRow("6 lamp on") << 6 << 2 << QStringList{"WriteToASIC_Heron(12,1)", "WriteToASIC_Heron(9,0)"};
        QTest::newRow("7") << 7 << 0 << QStringList{"WriteToASIC_Egret(16,1)", "WriteToASIC_Egret(10,1)"};
    }

    void cameraCommandsPerModel()
    {
        QFETCH(int, model);
        QFETCH(int, lampStatus);
        QFETCH(QStringList, sent);
        PadFixture fixture(model);
        MainForm &form = fixture.createLive();
        // The status is written both to generic register 0x902 and to Heron register 9, so one
        // setup covers every row.
        fixture.camera.setRegister(RegisterDialect::Generic, 0x902, lampStatus);
        fixture.camera.setRegister(RegisterDialect::Heron, 9, lampStatus);
        fixture.camera.clearCalls();
        QTest::mousePress(form.button(AutoTune), Qt::LeftButton);
        // While held, AutoTune shows 2 and has sent nothing yet.
        QCOMPARE(form.buttonState(AutoTune), 2);
        QVERIFY(fixture.camera.calls().isEmpty());      // the command goes on release
        QTest::mouseRelease(form.button(AutoTune), Qt::LeftButton);
        QTest::mouseClick(form.button(Lamp), Qt::LeftButton);
        QCOMPARE(fixture.camera.calls(), sent);
        QCOMPARE(form.buttonState(AutoTune), 1);
        // Both buttons return to 1 after release; neither latches.
        QCOMPARE(form.buttonState(Lamp), 1);
    }

    void storedSettingsAtStreamStart()
    {
        PadFixture fixture(PLEXO_MODEL_HERON);
        // Settings are set before createLive so the stream start sees them.
        SettingsRecord &settings = SettingsStore::record();
        settings.Zoom = 4;
        settings.PhotoText = 1;
        settings.Rotate = 1;
        settings.PowerFrequency = 0;
        settings.AutoExposure = 0;
        settings.AutoWhiteBalance = 1;
        settings.AnyTimeAF = 1;
        fixture.createLive();
        // The whole call list since construction is compared, so the stored settings go out in
        // this order and nothing else is sent.
        QCOMPARE(fixture.camera.calls(),
                 (QStringList{"DigitalZoom(4)", "WriteToASIC_Heron(15,1)", "WriteToASIC_Heron(8,3)",
                              "WriteToASIC_Heron(13,1)", "SetExposureValue(0,1)",
                              "SetWhiteBalanceValue(6500,1)", "SetFocusValue(0,1)"}));
    }

    void freezeAndModes()
    {
        PadFixture fixture(PLEXO_MODEL_REGISTER);
        MainForm &form = fixture.createLive();
        QSignalSpy freeze(&form, &MainForm::SignalForFreeze);
        QSignalSpy unfreeze(&form, &MainForm::SignalForUnFreeze);
        form.FreezeButtonPress();
        QCOMPARE(freeze.count(), 1);
        // Freezing disables Record and Property, and unfreezing brings Record back.
        QCOMPARE(form.buttonState(Record), 0);
        QCOMPARE(form.buttonState(Property), 0);
        form.FreezeButtonPress();
        QCOMPARE(unfreeze.count(), 1);
        QCOMPARE(form.buttonState(Record), 1);

        QSignalSpy mask(&form, &MainForm::MaskButtonClicked);
        QSignalSpy closeMask(&form, &MainForm::CloseMaskItem);
        QSignalSpy closeAnnotation(&form, &MainForm::CloseAnnotationForm);
        form.AnnotationButtonPress();
        QCOMPARE(form.buttonState(Annotation), 2);
        form.MaskButtonPress();
        // Annotation, mask and spotlight exclude one another: opening mask closes the annotation
        // window, and spotlight then closes the mask.
        QCOMPARE(closeAnnotation.count(), 1);
        QCOMPARE(mask.count(), 1);
        QCOMPARE(form.buttonState(Mask), 2);
        form.SpotLightButtonPress();
        QCOMPARE(closeMask.count(), 1);
        QCOMPARE(form.buttonState(Mask), 1);
        QCOMPARE(form.buttonState(SpotLight), 2);
        form.MaskItemClose();
        // Closing the mask item ends spotlight mode as well.
        QCOMPARE(form.buttonState(SpotLight), 1);
    }

    void menuQuitFinalisesRecording()
    {
        PadFixture fixture(PLEXO_MODEL_REGISTER);
        MainForm &form = fixture.createLive();
        const QList<QAction *> actions = form.mainMenu()->actions();
        // The menu begins with About and ends with Quit; the test triggers the last action.
        QCOMPARE(actions.first()->text(), QStringLiteral("About Kestrix"));
        QCOMPARE(actions.last()->text(), QStringLiteral("Quit Kestrix"));

        QStringList order;
        connect(&form, &MainForm::SignalToStopRecord, this, [&] { order << "stop record"; });
        connect(&form, &MainForm::StopPreviewVideo, this, [&] { order << "stop preview"; });
        // Calling StartRecord directly marks the pad as recording without the record window.
        form.StartRecord();
        actions.last()->trigger();
        // Quitting stops the recording before the stream and then ends with exit code 1.
        QCOMPARE(order, (QStringList{"stop record", "stop preview"}));
        QCOMPARE(fixture.exitCodes, QList<int>{1});
    }

    void cameraLossEndsTheProgram()
    {
        PadFixture fixture(PLEXO_MODEL_REGISTER);
        MainForm &form = fixture.createLive();
        form.StartRecord();
        QStringList order;
        connect(&form, &MainForm::SignalToStopRecord, this, [&] { order << "stop record"; });
        form.setWarning([&](const QString &text, bool ok) {
            order << text + (ok ? " [Ok]" : " [Yes]");
        });
        // The next poll finds no camera.
        fixture.camera.type = NoCamera;
        form.QueryTimer();
        // The recording is stopped before the warning, which has only an Ok answer.
        QCOMPARE(order, (QStringList{"stop record", "Connection has been terminated. [Ok]"}));
        QCOMPARE(fixture.exitCodes, QList<int>{1});
        form.QueryTimer();
        // A later poll does not end the program a second time.
        QCOMPARE(fixture.exitCodes, QList<int>{1});
    }

    void presence_data()
    {
        QTest::addColumn<int>("model");
        QTest::addColumn<bool>("live");
        QTest::addColumn<int>("type");
        QTest::addColumn<int>("deviceState");
        QTest::addColumn<QString>("drive");
        QTest::addColumn<bool>("ends");
        // Each row changes the camera type before one poll and expects a device state, a drive
        // name and whether the program ends. Only model 7 switching to mass storage with the live
        // view off reports a drive.
        QTest::newRow("7 to mass storage, live off") << 7 << false << 1 << 1 << "/dev/sdz" << false;
        QTest::newRow("7 unplugged, live off") << 7 << false << 0 << 0 << "" << false;
        QTest::newRow("7 unplugged, live on") << 7 << true << 0 << 2 << "" << true;
        QTest::newRow("2 unplugged, live off") << 2 << false << 0 << 0 << "" << false;
        // Model 6 ends on unplug even without the live view, unlike models 7 and 2, and its state
        // reads 1.
        QTest::newRow("6 unplugged, live off") << 6 << false << 0 << 1 << "" << true;
        // Model 3 switching to mass storage while live keeps state 2 and runs on.
        QTest::newRow("3 to mass storage") << 3 << true << 1 << 2 << "" << false;
    }

    void presence()
    {
        QFETCH(int, model);
        QFETCH(bool, live);
        QFETCH(int, type);
        QFETCH(int, deviceState);
        QFETCH(QString, drive);
        QFETCH(bool, ends);
        PadFixture fixture(model);
        MainForm &form = live ? fixture.createLive() : fixture.create();
        fixture.camera.type = type;
        form.QueryTimer();
        QCOMPARE(form.deviceState(), deviceState);
        QCOMPARE(form.driveName(), drive);
        QCOMPARE(fixture.exitCodes.size(), ends ? 1 : 0);
    }

    void cameraPluggedLaterIsAnnounced()
    {
        PadFixture fixture(PLEXO_MODEL_NONE, NoCamera);
        MainForm &form = fixture.create();
        QSignalSpy found(&form, &MainForm::CameraFound);
        // A poll with no camera announces nothing.
        form.QueryTimer();
        QCOMPARE(found.count(), 0);
        fixture.camera.model = PLEXO_MODEL_HERON;
        fixture.camera.type = CameraInVideo;
        form.QueryTimer();
        QCOMPARE(found.count(), 1);
        form.QueryTimer();
        // CameraFound fires only at the first poll that finds the camera, not at later polls.
        QCOMPARE(found.count(), 1);
    }

    void keypadStandbyStopsLiveView()
    {
        PadFixture fixture(PLEXO_MODEL_KEYPAD);
        MainForm &form = fixture.createLive();
        QCOMPARE(form.buttonState(Preview), 2);
        form.ZoomButtonPress();
        QSignalSpy stops(&form, &MainForm::StopPreviewVideo);
        // A sensor power of 255 on this model is treated as standby: the stream stops once, Power
        // shows pressed, Preview is disabled, the open zoom panel closes and the device state
        // drops to 1.
        fixture.camera.sensorPower = 255;
        form.QueryTimer();
        QCOMPARE(stops.count(), 1);
        QCOMPARE(form.buttonState(Power), 2);
        QCOMPARE(form.buttonState(Preview), 0);
        QVERIFY(form.zoomPanel()->isHidden());
        QCOMPARE(form.deviceState(), 1);
        // Power 1 brings the state back to 2 and re-enables Preview.
        fixture.camera.sensorPower = 1;
        form.QueryTimer();
        QCOMPARE(form.deviceState(), 2);
        QCOMPARE(form.buttonState(Preview), 1);
    }

    void powerPerModel_data()
    {
        QTest::addColumn<int>("model");
        QTest::addColumn<QStringList>("offThenOn");
        // Each row lists the power-off then power-on command; for model 7 the second press sends
        // ReleaseDirectXObject instead of a register write.
        QTest::newRow("2") << 2 << QStringList{"CAM_SetPower(0)", "CAM_SetPower(1)"};
        QTest::newRow("7") << 7 << QStringList{"WriteToASIC_Egret(9,1)", "ReleaseDirectXObject"};
        QTest::newRow("5") << 5 << QStringList{"ALC_WriteSensorRegister(9,255)", "ALC_WriteSensorRegister(9,1)"};
    }

    void powerPerModel()
    {
        QFETCH(int, model);
        QFETCH(QStringList, offThenOn);
        PadFixture fixture(model);
        MainForm &form = fixture.create();
        // Model 5's Power button is enabled only after a first poll.
        if (model == 5)
            form.QueryTimer();
        QCOMPARE(form.buttonState(Power), 1);
        fixture.camera.clearCalls();
        form.PowerButtonPress();
        // For model 5 the press leaves Power disabled until a poll reads sensor power 255 and
        // shows 2; the other models show 2 at once.
        QCOMPARE(form.buttonState(Power), model == 5 ? 0 : 2);
        if (model == 5) {
            fixture.camera.sensorPower = 255;
            form.QueryTimer();
            QCOMPARE(form.buttonState(Power), 2);
        }
        form.PowerButtonPress();
        QStringList calls = fixture.camera.calls();
        // Only the power commands: the poll looks for the camera between them.
        for (const char *poll : {"GetDirectXObject", "DetectCaptureDeviceEx_USB", "UninitializePreviewVideo"})
            calls.removeAll(QString::fromLatin1(poll));
        // What remains is exactly the off command followed by the on command.
        QCOMPARE(calls, offThenOn);
    }

    void recordingWatch()
    {
        PadFixture fixture(PLEXO_MODEL_REGISTER);
        MainForm &form = fixture.createLive();
        QSignalSpy visible(&form, &MainForm::SetRecordFormVisible);
        QSignalSpy stop(&form, &MainForm::SignalToStopRecord);
        form.RecordButtonPress();
        form.StartRecord();
        // The record window has opened exactly once; the press made while recording did not reopen
        // it.
        form.RecordButtonPress();                  // ignored while recording
        QCOMPARE(visible.count(), 1);
        // Polls that see these two event codes leave the recording running.
        fixture.camera.graphEvents = {int(0x80004005), int(0x80070005)};
        form.QueryTimer();
        form.QueryTimer();
        QCOMPARE(stop.count(), 0);
        QVERIFY(form.isRecording());
        // This code stops the recording: the stop signal fires, the window hides, Record and
        // Capture return to 1 and one disk-space warning appears.
        fixture.camera.graphEvents = {int(0x80070070)};
        form.QueryTimer();
        QCOMPARE(stop.count(), 1);
        QVERIFY(!form.isRecording());
        QCOMPARE(visible.last().first().toBool(), false);
        QCOMPARE(form.buttonState(Record), 1);
        QCOMPARE(form.buttonState(Capture), 1);
        QCOMPARE(fixture.warnings, QStringList{"There is not enough free disk space to save the file."});
    }

    void keyboardShortcuts()
    {
        PadFixture fixture(PLEXO_MODEL_REGISTER);
        fixture.camera.frame = QImage(64, 48, QImage::Format_RGB32);
        fixture.camera.frame.fill(Qt::blue);
        MainForm &form = fixture.createLive();
        QWidget pictureWindow;
        // Puts the same shortcut keys on a second window, the way the picture window gets them.
        form.addShortcutsTo(&pictureWindow);
        QCOMPARE(form.button(Freeze)->toolTip(), QStringLiteral("Freeze (Space)"));
        QCOMPARE(form.button(Capture)->toolTip(), QStringLiteral("Capture still images (C)"));

        QSignalSpy freeze(&form, &MainForm::SignalForFreeze);
        QSignalSpy fullScreen(&form, &MainForm::ToggleFullScreen);
        form.show();
        // Key clicks reach the shortcuts only once the window is active.
        QVERIFY(QTest::qWaitForWindowActive(&form));
        QTest::keyClick(&form, Qt::Key_Space);
        QCOMPARE(freeze.count(), 1);
        QTest::keyClick(&form, Qt::Key_F11);
        QCOMPARE(fullScreen.count(), 1);

        pictureWindow.show();
        QVERIFY(QTest::qWaitForWindowActive(&pictureWindow));
        QTest::keyClick(&pictureWindow, Qt::Key_Space);     // unfreeze
        QCOMPARE(form.buttonState(Freeze), 1);
        // C on the picture window saves one still, and Ctrl+Q quits with code 1.
        QTest::keyClick(&pictureWindow, Qt::Key_C);
        QCOMPARE(storedPictures(fixture.dir.path()).size(), 1);
        QTest::keyClick(&pictureWindow, Qt::Key_Q, Qt::ControlModifier);
        QCOMPARE(fixture.exitCodes, QList<int>{1});
    }

    void keypadKeysFreezeAndCapture()
    {
        PadFixture fixture(PLEXO_MODEL_HERON);
        MainForm &form = fixture.createLive();
        // On this model the keypad thread runs while the stream is live.
        QVERIFY(form.keypadThreadRunning());
        QSignalSpy freeze(&form, &MainForm::SignalForFreeze);
        // Register 10 latches the freeze key and register 11 the capture key; the thread reports
        // each one asynchronously, hence the QTRY waits.
        fixture.camera.setRegister(RegisterDialect::Heron, 10, 1);
        QTRY_COMPARE(freeze.count(), 1);
        // Unfreezes before the capture key is pressed.
        form.FreezeButtonPress();
        fixture.camera.setRegister(RegisterDialect::Heron, 11, 1);
        QTRY_COMPARE(storedPictures(fixture.dir.path()).size(), 1);
        // The capture made by the key plays the capture sound once.
        QCOMPARE(form.captureSound()->playCount(), 1);
        form.StopGrabFrameFromHeronX();
        // Stopping the grab also stops the keypad thread.
        QVERIFY(!form.keypadThreadRunning());
        QCOMPARE(freeze.count(), 1);
    }
};

QTEST_MAIN(TestMainForm)
#include "test_mainform.moc"
