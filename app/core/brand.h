// SPDX-License-Identifier: GPL-2.0-or-later
// The brand variant the program was built as: names and images, never behaviour.
#pragma once

#include <QString>

struct BrandInfo {
    int variant;              // 1 Kestrix, 2 Halvex, 3 Solvane
    QString title;            // title of every window
    QString icon;             // resource path of the window icon
    QString logo;             // resource path of the main window's logo
    QString settingsFolder;   // sub-folder of the settings directory
    QString captureFolder;    // name of the default capture folder
    QString website;          // opened from the about box
    QString supportMail;      // support contact shown in the about box
};

// The brand of the given variant (1 to 3); any other value yields variant 1.
const BrandInfo &brandInfo(int variant);

// The brand this program was built as.
const BrandInfo &currentBrand();
