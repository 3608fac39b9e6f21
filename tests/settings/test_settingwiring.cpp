// SPDX-License-Identifier: GPL-2.0-or-later
// The settings panels among the program's windows, on the simulated Heron: a new
// output size stops the picture window's stream and clears the drawing; closing the
// picture window closes the panels.
#include "panelfixture.h"

#include "core/applicationwindows.h"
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
        SettingsRecord &settings = SettingsStore::record();
        settings.CapturePath = m_root.path() + "/captures";
        settings.DeviceModel = 6;
        int model = 0;
        Query_DeviceModel(&model);
        if (model != 6)
            QSKIP("needs PLEXO_PLATFORM=sim PLEXO_SIM=heron");
        createWindows(m_windows);
        wireWindows(m_windows);
        m_windows.previewForm->setWaitScale(0.2);
        m_windows.previewForm->DisplayForm();
        m_windows.previewForm->StartPreview();
        QTRY_VERIFY_WITH_TIMEOUT(!m_windows.previewForm->isLogoShown(), 10000);
        QVERIFY(m_windows.previewForm->isStreamRunning());
    }

    void cleanupTestCase()
    {
        if (m_windows.previewForm)
            m_windows.previewForm->StopPreview();
    }

    void newOutputSizeStopsThePictureAndClearsTheDrawing()
    {
        QUndoStack *edits = m_windows.paintForm->undoStack();
        edits->push(new QUndoCommand(QStringLiteral("a drawing step")));

        SettingForm *panel = m_windows.settingForm.get();
        QSignalSpy chosen(panel, &SettingForm::SwitchResolutionTrigger);
        panel->SettingFormShow();
        auto *sizes = panel->findChild<QComboBox *>("Resolution_comboBox");
        sizes->setCurrentIndex(sizes->findText("MJPG,800x600"));
        QCOMPARE(chosen.count(), 1);
        QVERIFY(!m_windows.previewForm->isStreamRunning());
        QCOMPARE(edits->count(), 0);
        QVERIFY(!panel->isVisible());

        // What the main window does with the choice: the picture comes back at that size.
        m_windows.previewForm->SwitchResolutionSlot(1, chosen.at(0).at(0).toInt());
        QTRY_VERIFY_WITH_TIMEOUT(m_windows.previewForm->viewWidget()->nativeWidth() == 800, 10000);
    }

    void closingThePictureWindowClosesThePanels()
    {
        m_windows.settingForm->SettingFormShow();
        m_windows.v3SettingForm->show();
        QSignalSpy closed(m_windows.settingForm.get(), &SettingForm::SettingFormClose);
        emit m_windows.previewForm->PreviewFormCloseTrigger();
        QCOMPARE(closed.count(), 1);
        QVERIFY(!m_windows.settingForm->isVisible());
        QVERIFY(!m_windows.v3SettingForm->isVisible());
    }
};

QTEST_MAIN(TestSettingWiring)
#include "test_settingwiring.moc"
