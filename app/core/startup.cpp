// SPDX-License-Identifier: GPL-2.0-or-later
// The program's entry: guard, settings, translation, windows, wiring, event loop.
#include "core/startup.h"

#include <QApplication>

int runApplication(int argc, char **argv)
{
    QApplication app(argc, argv);
    return app.exec();
}
