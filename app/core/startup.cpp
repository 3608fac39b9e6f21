// SPDX-License-Identifier: GPL-2.0-or-later
// The program's entry: guard, settings, translation, windows, wiring, event loop.
#include "core/startup.h"

#include "core/applicationwindows.h"
#include "core/brand.h"
#include "core/instanceguard.h"
#include "core/instanceraiser.h"
#include "core/language.h"
#include "core/log.h"
#include "core/resources.h"
#include "core/settingsstore.h"

#include <QApplication>
#include <QIcon>
#include <QMessageBox>
#include <QTranslator>

// Logs the text, then blocks in a modal box until it is answered; it runs before the main event
// loop starts.
void showWarningBox(const QString &text)
{
    logLine(logcat::Core, LogLevel::Warning, text);
    QMessageBox box(QMessageBox::Warning, QCoreApplication::translate("Startup", "Warning"), text,
                    QMessageBox::Yes);
    box.setDefaultButton(QMessageBox::Yes);
    box.exec();
}

int runApplication(int argc, char **argv, const StartupHooks &hooks)
{
    // Added before the QApplication exists, so the library path is in place when plug-ins are
    // loaded; the data folder is found without an application instance.
    QCoreApplication::addLibraryPath(resourcePath(QStringLiteral("plugins")));
    QApplication app(argc, argv);
    QApplication::setApplicationName(currentBrand().title);
    QApplication::setApplicationVersion(QStringLiteral(KESTRIX_VERSION));
    QApplication::setQuitOnLastWindowClosed(true);

    // Tests can replace the blocking warning box through hooks.warn.
    const auto warn = hooks.warn ? hooks.warn : showWarningBox;
    // The guard lives until the function returns, so the lock is held for the whole event loop.
    InstanceGuard guard;
    switch (guard.acquire()) {
    case InstanceGuard::Result::Acquired:
        break;
    case InstanceGuard::Result::AnotherInstance:
        warn(QStringLiteral("Existing more than one application instance."));
        // The second start only asks the first one to raise its windows, then exits with 0 whether
        // or not the request got through.
        InstanceRaiser::askRunningInstance();
        return 0;
    case InstanceGuard::Result::Failed:
        warn(QStringLiteral("[01] Please restart the computer"));
        return 0;
    }

    SettingsStore::initialise();
    const int language = SettingsStore::record().Language;
    QTranslator translator;
    if (loadTranslation(translator, language))
        logLine(logcat::Core, LogLevel::Info, "runApplication -> translation " + translator.filePath());
    else if (!translationFileName(language).isEmpty())
        logLine(logcat::Core, LogLevel::Info, "runApplication -> no translation " + translationFileName(language) + ", English stays");
    QApplication::installTranslator(&translator);
    QApplication::setFont(applicationFont(language));
    QApplication::setWindowIcon(QIcon(imagePath(currentBrand().icon)));

    // Declared after the translator and the application: destroyed before them.
    ApplicationWindows windows;
    createWindows(windows);
    wireWindows(windows);
    showMainWindow(windows);
    // The raiser listens only after the windows exist, so a raise request always has windows to
    // bring forward.
    InstanceRaiser raiser;
    QObject::connect(&raiser, &InstanceRaiser::raiseRequested, [&windows] { raiseWindows(windows); });
    raiser.listen();
    // Tests receive the built windows just before the event loop starts.
    if (hooks.beforeEventLoop)
        hooks.beforeEventLoop(windows);
    return QApplication::exec();
}
