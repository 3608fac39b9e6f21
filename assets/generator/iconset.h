// SPDX-License-Identifier: GPL-2.0-or-later
// The pictograms: SVG drawings of our own, rendered in any ink and accent.
#pragma once

#include <QByteArray>
#include <QColor>
#include <QHash>
#include <QImage>
#include <QString>

namespace art {

class IconSet {
public:
    explicit IconSet(QString directory);

    // The named icon rendered at size × size pixels on transparency.
    // "currentColor" strokes take ink, the accent strokes take accent.
    QImage render(const QString &name, int size, const QColor &ink,
                  const QColor &accent) const;

    // False once an icon was asked for that has no source file.
    bool complete() const { return missing_.isEmpty(); }
    QStringList missing() const { return missing_; }

private:
    QByteArray source(const QString &name) const;

    QString directory_;
    mutable QHash<QString, QByteArray> cache_;
    mutable QStringList missing_;
};

} // namespace art
