// SPDX-License-Identifier: GPL-2.0-or-later
// The settings panels among the program's windows, on the simulated Heron: a new
// output size stops the picture window's stream, clears the drawing and, through the
// pad, brings the picture back at that size; closing the picture window closes the panels.
#include "panelfixture.h"

#include "assembledwindows.h"
#include "mainwindow/viewwidget.h"

#include <QUndoStack>
#include <QSignalSpy>

using namespace panels;

class TestSettingWiring : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir m_root;
    ApplicationWindows m_windows;

private slots:
    void initTestCase()
    {
        useFreshSettings(m_root);
        // The record is edited before the model query. Captures go under the temporary directory,
        // and model 6 is preset.
        SettingsRecord &settings = SettingsStore::record();
        settings.CapturePath = m_root.path() + "/captures";
        settings.DeviceModel = 6;
        int model = 0;
        Query_DeviceModel(&model);
        if (model != 6)
            QSKIP("needs PLEXO_PLATFORM=sim PLEXO_SIM=heron");
        startAssembledLiveView(m_windows);
        // startAssembledLiveView can fail the test from inside; returning here keeps the stream
        // check from running on half-built windows.
        if (QTest::currentTestFailed())
            return;
        QVERIFY(m_windows.previewForm->isStreamRunning());
    }

    void cleanupTestCase()
    {
        // previewForm is null when the case was skipped before the windows were built.
        if (m_windows.previewForm)
            m_windows.previewForm->StopPreview();
    }

    void newOutputSizeRestartsThePictureThroughThePad()
    {
        // One undo step is pushed, so a count of 0 afterwards shows that the size change cleared
        // the drawing.
        QUndoStack *edits = m_windows.paintForm->undoStack();
        edits->push(new QUndoCommand(QStringLiteral("a drawing step")));

        SettingForm *panel = m_windows.settingForm.get();
        MainForm *pad = m_windows.mainForm.get();
        // The spies must exist before the choice, because every signal they count fires during
        // setCurrentIndex.
        QSignalSpy chosen(panel, &SettingForm::SwitchResolutionTrigger);
        QSignalSpy stopped(m_windows.previewForm.get(), &PreviewForm::StopGrabFrameFromHeronX);
        QSignalSpy relayed(pad, &MainForm::SwitchResolutionTrigger);
        panel->SettingFormShow();
        auto *sizes = panel->findChild<QComboBox *>("Resolution_comboBox");
        const int index = sizes->findText("MJPG,800x600");
        // Setting the index is what fires the choice; no further confirmation step is needed.
        sizes->setCurrentIndex(index);
        QCOMPARE(chosen.count(), 1);
        QVERIFY(stopped.count() >= 1);
        QCOMPARE(edits->count(), 0);
        QVERIFY(!panel->isVisible());
        // The pad hands the choice on to the picture window.
        QCOMPARE(relayed.count(), 1);
        // The pad re-emits the chosen value as its second argument, while the panel sends it as
        // its first.
        QCOMPARE(relayed.at(0).at(1).toInt(), chosen.at(0).at(0).toInt());

        // The restart is asynchronous: the test waits up to 10 s for the view to report a native
        // width of 800.
        QTRY_VERIFY_WITH_TIMEOUT(m_windows.previewForm->viewWidget()->nativeWidth() == 800, 10000);
        QVERIFY(m_windows.previewForm->isStreamRunning());
    }

    void closingThePictureWindowClosesThePanels()
    {
        m_windows.settingForm->SettingFormShow();
        m_windows.v3SettingForm->show();
        QSignalSpy closed(m_windows.settingForm.get(), &SettingForm::SettingFormClose);
        // The close trigger is emitted directly, and the setting panel must announce its own close
        // exactly once.
        emit m_windows.previewForm->PreviewFormCloseTrigger();
        QCOMPARE(closed.count(), 1);
        QVERIFY(!m_windows.settingForm->isVisible());
        QVERIFY(!m_windows.v3SettingForm->isVisible());
    }
};

QTEST_MAIN(TestSettingWiring)
#include "test_settingwiring.moc"
