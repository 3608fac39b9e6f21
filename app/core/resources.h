// SPDX-License-Identifier: GPL-2.0-or-later
// Where the program's data files (images, translations, sounds, plug-ins) are found.
#pragma once

#include <QPixmap>
#include <QString>

// The program's data directory: share/<brand> beside the installation's bin folder when
// installed, else the folder of the executable (a build tree keeps BMP/ and lang/ there).
// Never the working directory.
QString dataDirectory();

// Tests and tools point the program at another data directory; empty restores the default.
void setDataDirectory(const QString &directory);

// The absolute path of a data file named relative to the data directory, such as
// "BMP/MainWnd/Capture_up.bmp", "./BMP/Kestrix.ico", ".\\BMP\\Logo.jpg" or "lang/de.qm".
QString resourcePath(const QString &relative);

// resourcePath() for an image, logging one line naming it when the file is missing.
QString imagePath(const QString &relative);

// The image itself; a null pixmap, with one logged line, when it is missing or unreadable.
QPixmap loadPixmap(const QString &relative);
