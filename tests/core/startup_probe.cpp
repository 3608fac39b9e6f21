// SPDX-License-Identifier: GPL-2.0-or-later
// The program's start-up with its outside contacts on stdout, for the start-up tests.
// "--quit" leaves the event loop as soon as it runs; without it the probe runs until killed.
#include "core/applicationwindows.h"
#include "core/log.h"
#include "core/resources.h"
#include "core/startup.h"

#include <QApplication>
#include <QTimer>

#include <cstdio>

namespace {
void print(const QString &line)
{
    std::printf("%s\n", line.toUtf8().constData());
    std::fflush(stdout);
}
} // namespace

int main(int argc, char **argv)
{
    const bool quit = argc > 1 && qstrcmp(argv[1], "--quit") == 0;
    setDataDirectory(QStringLiteral(KESTRIX_DATA_DIR));
    setLogSink([](const QString &line) { print("LOG " + line); });

    StartupHooks hooks;
    hooks.warn = [](const QString &text) { print("WARNING " + text); };
    hooks.beforeEventLoop = [quit](ApplicationWindows &windows) {
        const QFont font = QApplication::font();
        print(QStringLiteral("STARTED font=%1,%2 about=%3")
                  .arg(font.family())
                  .arg(font.pointSize())
                  .arg(windows.aboutForm ? windows.aboutForm->windowTitle() : QStringLiteral("none")));
        // exit(), not quit(): quit() closes the windows first, and closing the pad ends
        // the process with exit code 1.
        if (quit)
            QTimer::singleShot(0, qApp, [] { QCoreApplication::exit(0); });
    };
    return runApplication(argc, argv, hooks);
}
