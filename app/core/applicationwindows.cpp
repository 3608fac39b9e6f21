// SPDX-License-Identifier: GPL-2.0-or-later
// The program's windows: created once at start-up, wired once, destroyed at exit.
#include "core/applicationwindows.h"

#include "browser/plexocapture.h"
#include "core/log.h"

void createWindows(ApplicationWindows &windows)
{
    windows.previewForm = std::make_unique<PreviewForm>(&plexoCapture());
    windows.aboutForm = std::make_unique<AboutForm>();
}

void wireWindows([[maybe_unused]] ApplicationWindows &windows)
{
    // The main window's signals (ShowAboutForm() -> AboutFormShow(), the picture
    // window's stream, freeze and recording slots and the rest) and the picture
    // window's signals to the overlay, status, record and settings windows are
    // connected here once those windows are part of the program.
}

void showMainWindow([[maybe_unused]] ApplicationWindows &windows)
{
    // Until the main window is built, no window asks to be shown: the event loop runs
    // with the windows that exist, hidden, until the process is ended.
    logLine(QStringLiteral("showMainWindow -> no main window in this build, nothing to show"));
}
