// SPDX-License-Identifier: GPL-2.0-or-later
// ShowCameraPropertyDialog in a widget program: the dialog lists the controls and applies them live.
#include "plexo.h"

#include <QApplication>
#include <QCheckBox>
#include <QDialog>
#include <QSlider>
#include <QTest>
#include <QTimer>

class PropertyDialogTest : public QObject
{
    Q_OBJECT

private slots:
    void appliesControlsWhileOpen()
    {
        QStringList sliders;
        bool sawAuto = false;
        // The dialog is modal: inspect and close it from the event loop it runs.
        QTimer poll;
        QObject::connect(&poll, &QTimer::timeout, [&] {
            auto *dialog = qobject_cast<QDialog *>(QApplication::activeModalWidget());
            if (!dialog)
                return;
            for (QSlider *slider : dialog->findChildren<QSlider *>())
                sliders << slider->objectName();
            if (auto *brightness = dialog->findChild<QSlider *>("Brightness_Slider"))
                brightness->setValue(20);
            if (auto *focusAuto = dialog->findChild<QCheckBox *>("Focus_Auto")) {
                sawAuto = true;
                focusAuto->setChecked(!focusAuto->isChecked());
            }
            dialog->reject();
        });
        poll.start(20);
        QCOMPARE(ShowCameraPropertyDialog(0), PLEXO_S_OK);
        poll.stop();
        QVERIFY(sliders.contains("Brightness_Slider"));
        QVERIFY(sliders.contains("Focus_Slider"));
        QVERIFY(!sliders.contains("ColorEnable_Slider")); // the camera has no such control
        QVERIFY(sawAuto);

        QCOMPARE(GetDirectXObject(0, 0), PLEXO_S_OK);
        int value = 0, minimum = 0, maximum = 0, def = 0, flags = 0;
        QCOMPARE(QueryBrightnessRange(&value, &minimum, &maximum, &def), PLEXO_S_OK);
        QCOMPARE(value, 20);
        QCOMPARE(QueryFocusRange(&value, &minimum, &maximum, &def, &flags), PLEXO_S_OK);
        QCOMPARE(flags, 2); // the scenario's focus starts automatic; the box switched it off
        ReleaseDirectXObject();
    }
};

QTEST_MAIN(PropertyDialogTest)
#include "test_property_dialog.moc"
