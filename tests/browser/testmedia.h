// SPDX-License-Identifier: GPL-2.0-or-later
// Picture and video files for the media browser tests.
#pragma once

#include <QColor>
#include <QSize>
#include <QString>

// A JPEG of one colour; ageSeconds moves its modification time into the past.
QString writeJpeg(const QString &folder, const QString &name, QSize size, QColor colour,
                  int ageSeconds = 0);
// A short MJPEG AVI of one colour.
QString writeAvi(const QString &folder, const QString &name, QColor colour, int ageSeconds = 0,
                 QSize size = {320, 240});
// Arbitrary bytes under the given name.
QString writeBytes(const QString &folder, const QString &name, const QByteArray &bytes,
                   int ageSeconds = 0);
