// SPDX-License-Identifier: GPL-2.0-or-later
// The per-language captions of the pictures that carry text.
#pragma once

#include <QHash>
#include <QString>
#include <QStringList>

namespace art {

// Language prefixes in the order of the Language setting 0..18.
const QStringList &languagePrefixes();

class Captions {
public:
    explicit Captions(QString directory);

    // The caption of a family ("record", "timelapse", "linewidth") for a
    // language prefix; empty and remembered as missing when not in the table.
    QString text(const QString &family, const QString &prefix) const;
    QString fontFamily(const QString &prefix) const;
    static bool rightToLeft(const QString &prefix) { return prefix == QLatin1String("ARA"); }

    QStringList problems() const { return problems_; }

private:
    QHash<QString, QString> load(const QString &family) const;

    QString directory_;
    mutable QHash<QString, QHash<QString, QString>> tables_;
    mutable QStringList problems_;
};

} // namespace art
