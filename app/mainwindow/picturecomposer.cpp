// SPDX-License-Identifier: GPL-2.0-or-later
// Pictures taken from the camera: the annotation scene over a camera frame, saved as JPEG.
#include "mainwindow/picturecomposer.h"

#include "core/log.h"
#include "mainwindow/capturebackend.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImageWriter>
#include <QPainter>
#include <QStorageInfo>

#include <cstring>
#include <vector>

namespace {
// Far beyond what a person or a timer takes in one second; only a folder full of
// look-alike names ends the search.
constexpr int LastCounter = 100000;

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
    const QImage view(pixels, width, height, qsizetype(width) * 4, QImage::Format_RGB32);
    QImage upright = view.mirrored(false, true); // a deep copy
    // The fourth byte is padding the stream may leave at 0; Qt reads it as alpha
    // when composing, which would make the camera picture vanish.
    for (int y = 0; y < height; ++y) {
        auto *line = reinterpret_cast<QRgb *>(upright.scanLine(y));
        for (int x = 0; x < width; ++x)
            line[x] |= 0xff000000u;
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
    std::vector<unsigned char> buffer(size_t(size.width) * size_t(size.height) * 4, 0);
    capture->CaptureStillImageToFile(buffer.data());
    return frameFromBottomUpPixels(buffer.data(), size.width, size.height);
}

QImage composePicture(const QImage &frame, const QImage &scene, QSize size)
{
    if (size.isEmpty())
        return {};
    // A camera frame is opaque: the scene drawn over a copy of it gives the same pixels as
    // the frame drawn behind the scene, with two fewer passes over the picture.
    if (!frame.isNull() && !frame.hasAlphaChannel() && frame.size() == size) {
        QImage picture = frame.convertToFormat(QImage::Format_RGB32);
        if (!scene.isNull()) {
            QPainter painter(&picture);
            painter.drawImage(0, 0, scene);
        }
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
    if (picture.isNull()) {
        logLine(QStringLiteral("savePictureJpeg -> no picture for %1").arg(stem));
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
        QImageWriter writer(&file, "jpg");
        const bool written = writer.write(picture.convertToFormat(QImage::Format_RGB32))
            && file.flush();
        file.close();
        if (!written || file.error() != QFileDevice::NoError) {
            logLine(QStringLiteral("savePictureJpeg -> cannot write %1: %2")
                        .arg(path, writer.error() != QImageWriter::UnknownError
                                       ? writer.errorString()
                                       : file.errorString()));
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
    QStorageInfo storage(info.absoluteFilePath());
    if (!storage.isValid() || !storage.isReady())
        return 0;
    return storage.bytesAvailable() >> 20;
}
