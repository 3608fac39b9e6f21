// SPDX-License-Identifier: GPL-2.0-or-later
// The program's entry: guard, settings, translation, windows, wiring, event loop.
#pragma once

int runApplication(int argc, char **argv);
