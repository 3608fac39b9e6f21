// SPDX-License-Identifier: GPL-2.0-or-later
// The options dialog's entry for recording without compression.
#include "mainwindow/uncompressedentry.h"

#include <QCoreApplication>
#include <QRegularExpression>

#include <cmath>

namespace {
// Bytes per pixel times two, by the formats cameras send raw.
int halfBytesPerPixel(const QString &fourcc)
{
    // Each entry is bytes per pixel doubled, so the 12-bit 4:2:0 formats (1.5 bytes) stay whole as
    // 3.
    static const struct {
        const char *fourcc;
        int halfBytes;
    } formats[] = {
        {"YUY2", 4}, {"YUYV", 4}, {"UYVY", 4}, {"YVYU", 4}, {"NV12", 3}, {"NV21", 3},
        {"I420", 3}, {"YV12", 3}, {"RGB3", 6}, {"BGR3", 6}, {"RGB4", 8}, {"BGR4", 8},
        {"GREY", 2},
    };
    // Case-insensitive lookup; a format not listed gives 0, which callers treat as unknown.
    for (const auto &format : formats)
        if (fourcc.compare(QLatin1String(format.fourcc), Qt::CaseInsensitive) == 0)
            return format.halfBytes;
    return 0;
}

bool isMjpeg(const QString &fourcc)
{
    return fourcc.compare(QLatin1String("MJPG"), Qt::CaseInsensitive) == 0;
}

bool isKnownRate(double fps)
{
    // NaN, infinity, zero and negative rates all count as unknown.
    return std::isfinite(fps) && fps > 0;
}
} // namespace

qint64 RecordingWithoutCompression::bytesPerMinute() const
{
    // MJPG is not in the table, so it yields 0 through the multiplication below; an unknown rate
    // returns 0 here.
    if (!isKnownRate(fps))
        return 0;
    // Computed in double so the product cannot overflow an int: 1920 x 1080 x 4 / 2 x 30 x 60 =
    // 7,464,960,000 bytes.
    return qRound64(double(width) * height * halfBytesPerPixel(fourcc) / 2 * fps * 60);
}

RecordingWithoutCompression recordingWithoutCompression(const QString &resolutionText, double fps)
{
    // Four word characters, a comma, then a width and height of up to five digits each, as in
    // YUY2,1920x1080; surrounding spaces are trimmed before matching.
    static const QRegularExpression pattern(QStringLiteral("^(\\w{4}),(\\d{1,5})x(\\d{1,5})$"));
    const QRegularExpressionMatch match = pattern.match(resolutionText.trimmed());
    RecordingWithoutCompression recording;
    // The rate is kept even when the text fails to parse, so the default format still gets a size
    // estimate.
    recording.fps = isKnownRate(fps) ? fps : 0;
    if (!match.hasMatch())
        return recording;
    const QString fourcc = match.captured(1);
    const int width = match.captured(2).toInt();
    const int height = match.captured(3).toInt();
    // A zero size, or a format neither MJPEG nor in the table, keeps every default, not only the
    // parts that parsed.
    if (width <= 0 || height <= 0 || (!isMjpeg(fourcc) && halfBytesPerPixel(fourcc) == 0))
        return recording;
    recording.fourcc = fourcc;
    recording.width = width;
    recording.height = height;
    return recording;
}

QString uncompressedEntryText(const RecordingWithoutCompression &recording)
{
    const QString size = QStringLiteral("%1x%2").arg(recording.width).arg(recording.height);
    // MJPEG is checked before the rate, so its text never shows a size per minute.
    if (isMjpeg(recording.fourcc))
        return QCoreApplication::translate("OptionsForm",
                                           "No compression: the camera's MJPEG frames as sent (%1)")
            .arg(size);
    if (!isKnownRate(recording.fps))
        return QCoreApplication::translate("OptionsForm", "Uncompressed (%1)").arg(size);
    const double bytes = double(recording.bytesPerMinute());
    // From 1e9 bytes up, gigabytes to one decimal (7,464,960,000 gives 7.5 GB); below that, whole
    // megabytes.
    const QString amount = bytes >= 1e9 ? QStringLiteral("%1 GB").arg(bytes / 1e9, 0, 'f', 1)
                                        : QStringLiteral("%1 MB").arg(qRound64(bytes / 1e6));
    return QCoreApplication::translate("OptionsForm",
                                       "Uncompressed (about %1 per minute at %2, %3 fps)")
        .arg(amount, size, QString::number(recording.fps, 'g', 4)); // 7.5, 29.97
}
