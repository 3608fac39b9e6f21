// SPDX-License-Identifier: GPL-2.0-or-later
// Pictures taken from the camera: the annotation scene over a camera frame, saved as JPEG.
#include "mainwindow/picturecomposer.h"

#include "core/log.h"
#include "mainwindow/capturebackend.h"
#include "mainwindow/jpegencoder.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPainter>

#include <algorithm>
#include <cstring>
#include <vector>

#include <sys/statvfs.h>

namespace {
// Far beyond what a person or a timer takes in one second; only a folder full of
// look-alike names ends the search.
constexpr int LastCounter = 100000;

// The fourth byte is padding the stream may leave at 0; Qt reads it as alpha when
// composing, which would make the camera picture vanish.
constexpr QRgb OpaqueAlpha = 0xff000000u;
constexpr QRgb UnwrittenMark = 0x5a17c0deu;

// The scene is looked at in tiles of this many pixels: wide enough that few drawing
// calls remain, small enough to step around most annotations.
constexpr int TileWidth = 128;
constexpr int TileRows = 32;

// Whether any of the pixels (at most TileWidth) differs from 0, fully transparent in
// both ARGB32 formats. The C library's comparison is vectorised, a loop here is not.
bool anyPixelSet(const uchar *pixels, int count)
{
    static const quint32 clear[TileWidth] = {};
    return std::memcmp(pixels, clear, size_t(count) * 4) != 0;
}

QString candidateName(const QString &folder, const QString &stem, const QString &extension,
                      int counter)
{
    const QString name = counter == 1 ? stem + extension
                                      : QStringLiteral("%1-%2%3").arg(stem).arg(counter).arg(extension);
    return QDir(folder).filePath(name);
}

bool nameTaken(const QString &path)
{
    const QFileInfo info(path);
    return info.exists() || info.isSymLink();
}

// A stem comes partly from the user (the time-lapse prefix): it never leaves the folder.
QString plainStem(QString stem)
{
    stem.replace(QLatin1Char('/'), QLatin1Char('_'));
    stem.remove(QChar(0));
    if (stem == QLatin1String(".") || stem == QLatin1String(".."))
        stem.replace(QLatin1Char('.'), QLatin1Char('_'));
    return stem;
}
} // namespace

QImage frameFromBottomUpPixels(const unsigned char *pixels, int width, int height)
{
    if (!pixels || width <= 0 || height <= 0)
        return {};
    QImage upright(width, height, QImage::Format_RGB32);
    if (upright.isNull())
        return {};
    for (int y = 0; y < height; ++y) {
        const auto *source = reinterpret_cast<const QRgb *>(pixels) + qsizetype(height - 1 - y) * width;
        auto *line = reinterpret_cast<QRgb *>(upright.scanLine(y));
        for (int x = 0; x < width; ++x)
            line[x] = source[x] | OpaqueAlpha;
    }
    return upright;
}

QImage grabCameraFrame(CaptureBackend *capture)
{
    if (!capture)
        return {};
    const NativeVideoSize size = nativeVideoSize(capture);
    if (size.width <= 0 || size.height <= 0)
        return {};
    // The library writes straight into the picture, which is then turned upright in
    // place: one buffer of the frame's size instead of three.
    QImage frame(size.width, size.height, QImage::Format_RGB32);
    if (frame.isNull())
        return {};
    // The library copies nothing before the first frame, and less than the picture when the
    // stream has just changed size; the picture is black where it copies nothing. A frame
    // copied whole overwrites both marks, so the picture is only cleared, and copied again,
    // when one survives.
    auto *first = reinterpret_cast<QRgb *>(frame.bits());
    QRgb *last = first + qsizetype(size.width) * size.height - 1;
    *first = *last = UnwrittenMark;
    capture->CaptureStillImageToFile(frame.bits());
    if (*first == UnwrittenMark || *last == UnwrittenMark) {
        frame.fill(0);
        capture->CaptureStillImageToFile(frame.bits());
    }
    const int width = size.width;
    for (int top = 0, bottom = size.height - 1; top <= bottom; ++top, --bottom) {
        auto *upper = reinterpret_cast<QRgb *>(frame.scanLine(top));
        auto *lower = reinterpret_cast<QRgb *>(frame.scanLine(bottom));
        for (int x = 0; x < width; ++x) {
            const QRgb swapped = upper[x];
            upper[x] = lower[x] | OpaqueAlpha;
            lower[x] = swapped | OpaqueAlpha;
        }
    }
    return frame;
}

void drawSceneOver(QImage &picture, const QImage &scene)
{
    if (scene.isNull() || picture.isNull())
        return;
    QPainter painter(&picture);
    const QImage::Format format = scene.format();
    if (format != QImage::Format_ARGB32 && format != QImage::Format_ARGB32_Premultiplied) {
        painter.drawImage(0, 0, scene);
        return;
    }
    // Drawing a transparent pixel over another leaves it as it was: only the tiles that
    // hold something are drawn, the rest of the scene is only read.
    const QRect area = scene.rect() & picture.rect();
    const int tiles = (area.width() + TileWidth - 1) / TileWidth;
    std::vector<char> used(static_cast<size_t>(tiles));
    for (int top = 0; top < area.height(); top += TileRows) {
        const int rows = std::min(TileRows, area.height() - top);
        std::fill(used.begin(), used.end(), 0);
        for (int y = top; y < top + rows; ++y) {
            const uchar *line = scene.constScanLine(y);
            for (int tile = 0; tile < tiles; ++tile) {
                const int left = tile * TileWidth;
                if (!used[size_t(tile)])
                    used[size_t(tile)] = anyPixelSet(line + qsizetype(left) * 4,
                                                     std::min(TileWidth, area.width() - left));
            }
        }
        for (int tile = 0; tile < tiles;) {
            if (!used[size_t(tile)]) {
                ++tile;
                continue;
            }
            int end = tile + 1;
            while (end < tiles && used[size_t(end)])
                ++end;
            const int left = tile * TileWidth;
            const QRect part(left, top, std::min(end * TileWidth, area.width()) - left, rows);
            painter.drawImage(part.topLeft(), scene, part);
            tile = end;
        }
    }
}

QImage composePicture(const QImage &frame, const QImage &scene, QSize size)
{
    if (size.isEmpty())
        return {};
    // A camera frame is opaque: the scene drawn over a copy of it gives the same pixels as
    // the frame drawn behind the scene, with two fewer passes over the picture.
    if (!frame.isNull() && !frame.hasAlphaChannel() && frame.size() == size) {
        QImage picture = frame.convertToFormat(QImage::Format_RGB32);
        drawSceneOver(picture, scene);
        return picture;
    }
    QImage picture(size, QImage::Format_ARGB32_Premultiplied);
    picture.fill(Qt::transparent);
    QPainter painter(&picture);
    if (!scene.isNull())
        painter.drawImage(0, 0, scene);
    if (!frame.isNull()) {
        painter.setCompositionMode(QPainter::CompositionMode_DestinationOver);
        painter.drawImage(0, 0, frame);
    }
    return picture;
}

QString uniquePictureName(const QString &folder, const QString &stem, const QString &extension)
{
    const QString plain = plainStem(stem);
    for (int counter = 1; counter <= LastCounter; ++counter) {
        const QString candidate = candidateName(folder, plain, extension, counter);
        if (!nameTaken(candidate))
            return candidate;
    }
    return {};
}

QString savePictureJpeg(const QImage &picture, const QString &folder, const QString &stem)
{
    static const QString extension = QStringLiteral(".jpg");
    QString reason;
    const QByteArray jpeg = encodeJpeg(picture, &reason);
    if (jpeg.isEmpty()) {
        logLine(QStringLiteral("savePictureJpeg -> cannot encode %1: %2").arg(stem, reason));
        return {};
    }
    const QString plain = plainStem(stem);
    for (int counter = 1; counter <= LastCounter; ++counter) {
        const QString path = candidateName(folder, plain, extension, counter);
        if (nameTaken(path))
            continue;
        QFile file(path);
        // Created only if still free: a picture saved meanwhile is never replaced.
        if (!file.open(QIODevice::WriteOnly | QIODevice::NewOnly)) {
            if (nameTaken(path))
                continue;
            logLine(QStringLiteral("savePictureJpeg -> cannot create %1: %2")
                        .arg(path, file.errorString()));
            return {};
        }
        const bool written = file.write(jpeg) == jpeg.size() && file.flush();
        file.close();
        if (!written || file.error() != QFileDevice::NoError) {
            logLine(QStringLiteral("savePictureJpeg -> cannot write %1: %2")
                        .arg(path, file.errorString()));
            QFile::remove(path);
            return {};
        }
        return path;
    }
    logLine(QStringLiteral("savePictureJpeg -> no free name for %1 in %2").arg(plain, folder));
    return {};
}

qint64 freeMebibytes(const QString &folder)
{
    // A folder not made yet lives on the volume of its nearest existing parent.
    QFileInfo info(folder);
    while (!info.exists() && !info.isRoot() && info.absolutePath() != info.absoluteFilePath())
        info = QFileInfo(info.absolutePath());
    // The volume's own figure, as QStorageInfo gives it, without reading the mount table
    // on every capture.
    struct statvfs volume {};
    if (statvfs(QFile::encodeName(info.absoluteFilePath()).constData(), &volume) != 0)
        return 0;
    return qint64((quint64(volume.f_bavail) * quint64(volume.f_frsize)) >> 20);
}
