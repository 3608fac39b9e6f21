// SPDX-License-Identifier: GPL-2.0-or-later
// The program's windows: created once at start-up, wired once, destroyed at exit.
#include "core/applicationwindows.h"

#include "annotation/annotationwiring.h"
#include "core/log.h"

void createWindows(ApplicationWindows &windows)
{
    windows.paintForm = std::make_unique<PaintForm>();
    windows.annotationForm = std::make_unique<AnnotationForm>();
    windows.aboutForm = std::make_unique<AboutForm>();
}

void wireWindows(ApplicationWindows &windows)
{
    connectPaletteToOverlay(windows.annotationForm.get(), windows.paintForm.get());
    // The main window's signals (ShowAboutForm() -> AboutFormShow() and the rest) are
    // connected here once MainForm is part of the program.
}

void showMainWindow([[maybe_unused]] ApplicationWindows &windows)
{
    // Until the main window is built, no window asks to be shown: the event loop runs
    // with the windows that exist, hidden, until the process is ended.
    logLine(QStringLiteral("showMainWindow -> no main window in this build, nothing to show"));
}
