// SPDX-License-Identifier: GPL-2.0-or-later
// The Language setting: translation file, image prefix and application font.
#pragma once

#include <QFont>
#include <QString>

class QTranslator;

// 0 is English (built in); 1 to 18 are the translations.
constexpr int LanguageCount = 19;

// The translation's file name without suffix ("zh" ... "el"); empty for English and
// any value outside 1 to 18.
QString translationFileName(int language);

// The prefix of images that carry text ("ANT" for English ... "GRE"); English's for
// values outside the table.
QString languageImagePrefix(int language);

// Loads lang/<name>.qm from the data directory into translator. False, silently, for
// English, unknown values and missing files: the built-in English texts stay.
bool loadTranslation(QTranslator &translator, int language);

// "Arial" 12 point for Arabic (15) and Korean (17), "Arial" 10 point otherwise.
QFont applicationFont(int language);
