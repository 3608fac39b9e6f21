// SPDX-License-Identifier: GPL-2.0-or-later
// The Language setting: translation file, image prefix and application font.
#include "core/language.h"

#include "core/resources.h"

#include <QCoreApplication>
#include <QTranslator>

#include <array>

namespace {
struct LanguageEntry {
    const char *file;
    const char *imagePrefix;
};

const std::array<LanguageEntry, LanguageCount> languages{{
    {"", "ANT"},  {"zh", "CT"}, {"cn", "CN"}, {"de", "GER"}, {"fr", "FRE"}, {"es", "SPA"},
    {"ru", "RUS"}, {"nl", "DUT"}, {"fi", "FIN"}, {"pl", "POL"}, {"it", "ITA"}, {"pt", "POR"},
    {"sv", "SWE"}, {"cs", "CZE"}, {"da", "DAN"}, {"ar", "ARA"}, {"ja", "JPN"}, {"ko", "KOR"},
    {"el", "GRE"},
}};

// Qt lays the windows out right to left when the installed translation answers "RTL"
// here (Arabic); listed so lupdate keeps the entry in every translation.
[[maybe_unused]] const char *const layoutDirectionKey[2] = QT_TRANSLATE_NOOP3(
    "QGuiApplication", "QT_LAYOUT_DIRECTION",
    "Translate this string to the string 'LTR' in left-to-right languages or to 'RTL' in "
    "right-to-left languages (such as Hebrew and Arabic) to get proper widget layout.");

bool known(int language)
{
    return language >= 0 && language < LanguageCount;
}
} // namespace

QString translationFileName(int language)
{
    return known(language) ? QString::fromLatin1(languages[language].file) : QString();
}

QString languageImagePrefix(int language)
{
    return QString::fromLatin1(languages[known(language) ? language : 0].imagePrefix);
}

bool loadTranslation(QTranslator &translator, int language)
{
    const QString name = translationFileName(language);
    if (name.isEmpty())
        return false;
    return translator.load(name, resourcePath(QStringLiteral("lang")));
}

QFont applicationFont(int language)
{
    const int pointSize = (language == 15 || language == 17) ? 12 : 10;
    return QFont(QStringLiteral("Arial"), pointSize, QFont::Normal, false);
}
