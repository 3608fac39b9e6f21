// SPDX-License-Identifier: GPL-2.0-or-later
// Picture and video files for the media browser tests.
#include "testmedia.h"

#include <QDateTime>
#include <QFile>
#include <QImage>

#include <opencv2/videoio.hpp>

namespace {
// Writes test media into a folder and then moves its modification time ageSeconds into the past. A
// picture is a one-colour JPEG saved through QImage, a video is a five-frame one-colour MJPEG AVI
// at 10 fps written through OpenCV, and writeBytes stores raw bytes. age reopens the file
// read-write to set the time and does nothing if the file cannot be opened. Every writer returns
// the path whether or not the write succeeded.
void age(const QString &path, int ageSeconds)
{
    QFile file(path);
    if (file.open(QIODevice::ReadWrite))
        file.setFileTime(QDateTime::currentDateTime().addSecs(-ageSeconds),
                         QFileDevice::FileModificationTime);
}
} // namespace

QString writeJpeg(const QString &folder, const QString &name, QSize size, QColor colour,
                  int ageSeconds)
{
    QImage image(size, QImage::Format_RGB32);
    image.fill(colour);
    const QString path = folder + '/' + name;
    image.save(path, "JPG");
    age(path, ageSeconds);
    return path;
}

QString writeAvi(const QString &folder, const QString &name, QColor colour, int ageSeconds,
                 QSize size)
{
    const QString path = folder + '/' + name;
    cv::VideoWriter writer(path.toLocal8Bit().toStdString(), cv::CAP_OPENCV_MJPEG,
                           cv::VideoWriter::fourcc('M', 'J', 'P', 'G'), 10,
                           cv::Size(size.width(), size.height()));
    // OpenCV frames are blue, green, red, so the Scalar takes the colour's channels in reverse
    // order.
    cv::Mat frame(size.height(), size.width(), CV_8UC3,
                  cv::Scalar(colour.blue(), colour.green(), colour.red()));
    for (int i = 0; i < 5; ++i)
        writer.write(frame);
    writer.release();
    age(path, ageSeconds);
    return path;
}

QString writeBytes(const QString &folder, const QString &name, const QByteArray &bytes,
                   int ageSeconds)
{
    const QString path = folder + '/' + name;
    QFile file(path);
    if (file.open(QIODevice::WriteOnly))
        file.write(bytes);
    file.close();
    age(path, ageSeconds);
    return path;
}
