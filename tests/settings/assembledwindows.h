// SPDX-License-Identifier: GPL-2.0-or-later
// The program's windows as start-up builds and wires them, with the live picture up.
#pragma once

#include "core/applicationwindows.h"

#include <QTest>

// The picture window's close would end the process through the pad; it is cut here
// so that tests can close windows. Fails the test when the picture never comes.
inline void startAssembledLiveView(ApplicationWindows &windows)
{
    createWindows(windows);
    wireWindows(windows);
    QVERIFY(QObject::disconnect(windows.previewForm.get(), &PreviewForm::PreviewFormCloseTrigger,
                                windows.mainForm.get(), &MainForm::CloseMainForm));
    windows.previewForm->setWaitScale(0.2);
    windows.previewForm->DisplayForm();
    windows.previewForm->StartPreview();
    QTRY_VERIFY_WITH_TIMEOUT(!windows.previewForm->isLogoShown(), 10000);
}
