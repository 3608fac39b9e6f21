// SPDX-License-Identifier: GPL-2.0-or-later
// The per-language captions of the pictures that carry text.
#include "captions.h"

#include <QFile>
#include <QTextStream>

namespace art {

const QStringList &languagePrefixes()
{
    // Order matters: a prefix's index matches the Language setting, and localisedName gives the
    // first entry unprefixed file names.
    static const QStringList prefixes = {
        QStringLiteral("ANT"), QStringLiteral("CT"),  QStringLiteral("CN"),  QStringLiteral("GER"),
        QStringLiteral("FRE"), QStringLiteral("SPA"), QStringLiteral("RUS"), QStringLiteral("DUT"),
        QStringLiteral("FIN"), QStringLiteral("POL"), QStringLiteral("ITA"), QStringLiteral("POR"),
        QStringLiteral("SWE"), QStringLiteral("CZE"), QStringLiteral("DAN"), QStringLiteral("ARA"),
        QStringLiteral("JPN"), QStringLiteral("KOR"), QStringLiteral("GRE"),
    };
    return prefixes;
}

// Nothing is read here. Each family's table loads on its first use and is then kept in tables_.
Captions::Captions(QString directory) : directory_(std::move(directory)) {}

QHash<QString, QString> Captions::load(const QString &family) const
{
    QHash<QString, QString> table;
    // The table path is "<directory>/<family>.tsv", for example ".../captions/record.tsv", read as
    // UTF-8.
    QFile file(directory_ + QLatin1Char('/') + family + QStringLiteral(".tsv"));
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) {
        // A missing table is recorded once here. The empty table is still cached by the caller, so
        // every later lookup in that family reports a missing caption.
        problems_.append(QStringLiteral("no caption table ") + file.fileName());
        return table;
    }
    QTextStream in(&file);
    in.setEncoding(QStringConverter::Utf8);
    while (!in.atEnd()) {
        const QString line = in.readLine();
        const int tab = line.indexOf(QLatin1Char('\t'));
        // tab > 0 skips lines with no tab and lines whose key would be empty. Only the first tab
        // splits the line, and a repeated key replaces the earlier value.
        if (tab > 0)
            table.insert(line.left(tab), line.mid(tab + 1).trimmed());
    }
    return table;
}

QString Captions::text(const QString &family, const QString &prefix) const
{
    if (!tables_.contains(family))
        tables_.insert(family, load(family));
    const QString value = tables_.value(family).value(prefix);
    // A missing or empty caption is recorded on every call, so asking twice adds two problems.
    if (value.isEmpty())
        problems_.append(QStringLiteral("no %1 caption for %2").arg(family, prefix));
    return value;
}

QString Captions::fontFamily(const QString &prefix) const
{
    if (!tables_.contains(QStringLiteral("fonts")))
        tables_.insert(QStringLiteral("fonts"), load(QStringLiteral("fonts")));
    // A prefix absent from fonts.tsv falls back to "Noto Sans". A missing fonts.tsv is recorded by
    // load like any other table.
    return tables_.value(QStringLiteral("fonts")).value(prefix, QStringLiteral("Noto Sans"));
}

} // namespace art
