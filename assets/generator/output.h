// SPDX-License-Identifier: GPL-2.0-or-later
// Writes the generated files under one root and remembers what was written.
#pragma once

#include <QByteArray>
#include <QImage>
#include <QList>
#include <QString>
#include <QStringList>

namespace art {

class Output {
public:
    explicit Output(QString root);

    // 24-bit BMP: the buttons and backgrounds.
    void bmp(const QString &path, const QImage &image);
    // 32-bit BMP with an alpha channel, for icons shown on native widgets.
    void bmpWithAlpha(const QString &path, const QImage &image);
    void png(const QString &path, const QImage &image);
    void jpeg(const QString &path, const QImage &image);
    // One icon file holding every given size, each drawn for its size.
    void icon(const QString &path, const QList<QImage> &sizes);
    void raw(const QString &path, const QByteArray &bytes);

    QStringList written() const { return written_; }
    bool failed() const { return failed_; }

private:
    QString prepare(const QString &path);
    void record(const QString &path, bool ok);

    QString root_;
    QStringList written_;
    bool failed_ = false;
};

} // namespace art
