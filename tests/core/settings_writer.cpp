// SPDX-License-Identifier: GPL-2.0-or-later
// Helper process for the settings tests: a first start or one key write, then exit.
#include "core/settingsstore.h"

#include <QCoreApplication>

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    if (argc == 2 && qstrcmp(argv[1], "init") == 0)
        return SettingsStore::initialise();
    if (argc == 4 && qstrcmp(argv[1], "write") == 0)
        return SettingsStore::writeKey(QString::fromLocal8Bit(argv[2]), QString::fromLocal8Bit(argv[3])) ? 0 : 1;
    return 2;
}
