// SPDX-License-Identifier: GPL-2.0-or-later
// The program's entry: guard, settings, translation, windows, wiring, event loop.
#pragma once

#include <QString>

#include <functional>

struct ApplicationWindows;

// What the program does at its two points of contact with the outside; tests replace them.
struct StartupHooks {
    // Shows a refusal to start; empty: a modal "Warning" box with the single button Yes.
    std::function<void(const QString &text)> warn;
    // Runs once the windows are created, wired and shown, just before the event loop.
    std::function<void(ApplicationWindows &windows)> beforeEventLoop;
};

int runApplication(int argc, char **argv, const StartupHooks &hooks = {});

// The modal warning box without parent: title "Warning", text, the single button Yes.
void showWarningBox(const QString &text);
