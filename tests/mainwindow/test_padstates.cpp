// SPDX-License-Identifier: GPL-2.0-or-later
// Which pad buttons each camera allows, the record rules by format, and the pad's shapes.
#include "mainwindow/padlayout.h"
#include "mainwindow/padstates.h"

#include <QtTest>

namespace {
// One digit per button in PadButton order: Preview AutoTune Lamp Power / Zoom Main
// Brightness Options / Annotation Freeze Property Mask / Capture Record TimeLapse SpotLight.
QString digits(const PadStates &states)
{
    QString text;
    // Appends one digit per state in container order. A state of 10 or more would add two
    // characters and shift every later position.
    for (int state : states)
        text += QString::number(state);
    return text;
}
} // namespace

class TestPadStates : public QObject
{
    Q_OBJECT

private slots:
    void refresh_data()
    {
        QTest::addColumn<int>("model");
        QTest::addColumn<int>("deviceState");
        QTest::addColumn<int>("powerFlag");
        QTest::addColumn<bool>("playback");
        QTest::addColumn<bool>("live");
        QTest::addColumn<QString>("resolution");
        QTest::addColumn<QString>("expected");

        const QString xga = QStringLiteral("MJPG,1024x768");
        // With no camera, only Main (position 5) and Options (position 7) are 1. Every "gone" row
        // expects this same string, whatever the power flag or playback.
        QTest::newRow("none") << 0 << 0 << 0 << false << false << xga << "0000010100000000";
        QTest::newRow("3 streaming") << 3 << 2 << 0 << false << true << xga << "2110111111111111";
        QTest::newRow("3 streaming at 1280x800") << 3 << 2 << 0 << false << true
                                                 << "YUY2,1280x800" << "2110111111111011";
        QTest::newRow("3 ready") << 3 << 1 << 0 << false << false << xga << "1000010100000000";
        // Playback alone turns on Options, Annotation, Property and SpotLight (positions 7, 8, 11
        // and 15) while the camera is ready but not streaming.
        QTest::newRow("3 ready, picture shown") << 3 << 1 << 0 << true << false << xga
                                                << "1000010110010001";
        QTest::newRow("3 gone") << 3 << 0 << 0 << false << false << xga << "0000010100000000";
        QTest::newRow("4 streaming") << 4 << 2 << 0 << false << true << xga << "2110111111111111";
        QTest::newRow("6 gone") << 6 << 0 << 1 << true << false << xga << "0000010100000000";
        QTest::newRow("5 on") << 5 << 2 << 1 << false << false << xga << "1111111100100000";
        QTest::newRow("5 on, live") << 5 << 2 << 1 << false << true << xga << "2111111111111111";
        // Here Power (position 3) takes the value 2, and every other button follows the no-camera
        // pattern.
        QTest::newRow("5 standby") << 5 << 2 << 0 << false << false << xga << "0002010100000000";
        QTest::newRow("5 switching on") << 5 << 1 << 1 << false << false << xga << "0002010100000000";
        QTest::newRow("5 gone") << 5 << 0 << 0 << false << false << xga << "0000010100000000";
        QTest::newRow("7 on") << 7 << 2 << 1 << false << false << xga << "1111111100100000";
        // Unlike "7 storage, off", Options (position 7) is 0 here.
        QTest::newRow("7 camera, off") << 7 << 2 << 0 << false << false << xga << "0002010000000000";
        QTest::newRow("7 storage, off") << 7 << 1 << 0 << false << false << xga << "0002010100000000";
        QTest::newRow("2 storage, on") << 2 << 1 << 1 << false << false << xga << "0001010100000000";
        QTest::newRow("2 on, live") << 2 << 2 << 1 << false << true << xga << "2111111111111111";
        QTest::newRow("1 gone") << 1 << 0 << 1 << false << false << xga << "0000010100000000";
    }

    void refresh()
    {
        QFETCH(int, model);
        QFETCH(int, deviceState);
        QFETCH(int, powerFlag);
        QFETCH(bool, playback);
        QFETCH(bool, live);
        QFETCH(QString, resolution);
        QFETCH(QString, expected);
        PadDevice device;
        device.model = model;
        device.deviceState = deviceState;
        device.powerFlag = powerFlag;
        device.playback = playback;
        device.liveViewRunning = live;
        device.resolution = resolution;
        QCOMPARE(digits(refreshPadStates(device)), expected);
    }

    void recordRules_data()
    {
        QTest::addColumn<int>("model");
        QTest::addColumn<bool>("plover");
        QTest::addColumn<QString>("resolution");
        QTest::addColumn<bool>("allowed");
        QTest::newRow("3 YUY2 1280x800") << 3 << false << "YUY2,1280x800" << false;
        QTest::newRow("3 MJPG 1024x768") << 3 << false << "MJPG,1024x768" << true;
        QTest::newRow("3 MJPG 1600x1200") << 3 << false << "MJPG,1600x1200" << false;
        QTest::newRow("3 MJPG 2048x1536") << 3 << false << "MJPG,2048x1536" << true;
        // The plover flag changes the answer only in this table's model 4 rows: 1280x720 MJPG is
        // allowed both ways, and YUY2 640x480 is refused both ways.
        QTest::newRow("4 dock MJPG 1280x720") << 4 << true << "MJPG,1280x720" << true;
        QTest::newRow("4 dock MJPG 1600x1200") << 4 << true << "MJPG,1600x1200" << false;
        QTest::newRow("4 dock YUY2 640x480") << 4 << true << "YUY2,640x480" << false;
        QTest::newRow("4 wired YUY2 640x480") << 4 << false << "YUY2,640x480" << false;
        QTest::newRow("4 wired MJPG 1280x720") << 4 << false << "MJPG,1280x720" << true;
        QTest::newRow("4 wired MJPG 1280x960") << 4 << false << "MJPG,1280x960" << false;
        QTest::newRow("6 MJPG 1280x800") << 6 << false << "MJPG,1280x800" << false;
        QTest::newRow("6 MJPG 1600x1200") << 6 << false << "MJPG,1600x1200" << true;
        // For model 2, the resolution does not matter.
        QTest::newRow("2 anything") << 2 << false << "YUY2,1280x800" << true;
    }

    void recordRules()
    {
        QFETCH(int, model);
        QFETCH(bool, plover);
        QFETCH(QString, resolution);
        QFETCH(bool, allowed);
        QCOMPARE(recordAllowed(model, plover, resolution), allowed);
    }

    void shapes()
    {
        const QPoint mainCentre = padButtonRect(Main).center();
        const QPoint previewCentre = padButtonRect(Preview).center();
        const QPoint zoomCentre = zoomPanelRect().center();
        const QPoint brightnessCentre = brightnessPanelRect().center();

        QVERIFY(padRegion(MainButtonOnly).contains(mainCentre));
        QVERIFY(!padRegion(MainButtonOnly).contains(previewCentre));
        QVERIFY(padRegion(AllButtons).contains(previewCentre));
        QVERIFY(!padRegion(AllButtons).contains(zoomCentre));
        QVERIFY(padRegion(ButtonsAndBrightness).contains(brightnessCentre));
        QVERIFY(!padRegion(ButtonsAndBrightness).contains(zoomCentre));
        QVERIFY(padRegion(ButtonsAndZoom).contains(zoomCentre));
        QVERIFY(padRegion(ButtonsAndBothPanels).contains(zoomCentre));
        QVERIFY(padRegion(ButtonsAndBothPanels).contains(brightnessCentre));
        // Rounded corners: the very corner of a button is cut away.
        QVERIFY(!padRegion(AllButtons).contains(padButtonPosition(Preview) + QPoint(1, 1)));

        // The first argument adds the zoom panel and the second adds the brightness panel. With
        // neither, the shape is AllButtons.
        QCOMPARE(regionTypeForPanels(true, true), int(ButtonsAndBothPanels));
        QCOMPARE(regionTypeForPanels(false, true), int(ButtonsAndBrightness));
        QCOMPARE(regionTypeForPanels(true, false), int(ButtonsAndZoom));
        QCOMPARE(regionTypeForPanels(false, false), int(AllButtons));
    }
};

QTEST_GUILESS_MAIN(TestPadStates)
#include "test_padstates.moc"
