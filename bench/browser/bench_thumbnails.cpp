// SPDX-License-Identifier: GPL-2.0-or-later
// The thumbnail worker's first pass over a big capture folder, against decoding
// every picture in full and scaling it, one after the other.
// Usage: bench-thumbnails [pictures (1000)] [videos (20)]
#include "browser/thumbnailmaker.h"
#include "browser/thumbthread.h"

#include <QApplication>
#include <QBuffer>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QTimer>
#include <QFile>
#include <QImage>
#include <QListWidget>
#include <QPainter>
#include <QTemporaryDir>

#include <opencv2/videoio.hpp>

#include <cstdio>
#include <ctime>

namespace {
double cpuSeconds()
{
    // Process CPU time counts every thread, so the thumbnail worker's own thread is included.
    timespec now{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
    return double(now.tv_sec) + now.tv_nsec / 1e9;
}

// A camera-sized page with enough detail to make the JPEG decoder work.
QByteArray pagePicture()
{
    // A 2048 x 1536 page with grid lines, 40 lines of text and coloured squares.
    QImage page(2048, 1536, QImage::Format_RGB32);
    page.fill(QColor(235, 232, 225));
    QPainter painter(&page);
    painter.setPen(QColor(150, 170, 200));
    for (int x = 0; x < page.width(); x += 64)
        painter.drawLine(x, 0, x, page.height());
    for (int y = 0; y < page.height(); y += 64)
        painter.drawLine(0, y, page.width(), y);
    painter.setPen(Qt::black);
    QFont font = painter.font();
    font.setPixelSize(28);
    painter.setFont(font);
    for (int line = 0; line < 40; ++line)
        painter.drawText(80, 100 + line * 34,
                         QStringLiteral("Line %1: the quick brown fox jumps over the lazy dog 0123456789")
                             .arg(line));
    for (int i = 0; i < 24; ++i)
        painter.fillRect(1200 + (i % 6) * 120, 900 + (i / 6) * 120, 110, 110,
                         QColor::fromHsv(i * 15, 160, 180));
    painter.end();
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    page.save(&buffer, "JPG"); // the quality still captures are written with
    return bytes;
}

void writeVideo(const QString &path)
{
    // OpenCV's built-in MJPEG writer needs no external codec. The result is 30 frames at 30 fps,
    // one second of 1280 x 720.
    cv::VideoWriter writer(path.toLocal8Bit().toStdString(), cv::CAP_OPENCV_MJPEG,
                           cv::VideoWriter::fourcc('M', 'J', 'P', 'G'), 30, cv::Size(1280, 720));
    for (int i = 0; i < 30; ++i)
        writer.write(cv::Mat(720, 1280, CV_8UC3, cv::Scalar(40 + i, 120, 200)));
}

// Decodes each picture in full and scales it to the size ThumbnailMaker::pictureIconSize gives for
// that full size, then builds the video icons. Everything runs on this thread and is timed by the
// wall clock.
double naivePass(const QStringList &pictures, const QStringList &videos, const ThumbnailMaker &maker)
{
    QElapsedTimer clock;
    clock.start();
    for (const QString &path : pictures) {
        const QImage full(path);
        const QImage icon = full.scaled(ThumbnailMaker::pictureIconSize(full.size()),
                                        Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        // A failed decode is reported but does not stop the pass.
        if (icon.isNull())
            std::fprintf(stderr, "naive decode failed: %s\n", qPrintable(path));
    }
    for (const QString &path : videos)
        maker.videoIcon(path);
    return clock.nsecsElapsed() / 1e9;
}
} // namespace

int main(int argc, char **argv)
{
    // Set unconditionally, so the benchmark never needs a display.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    // atoi yields 0 for non-numeric input, which means that kind of file is skipped.
    const int pictureCount = argc > 1 ? atoi(argv[1]) : 1000;
    const int videoCount = argc > 2 ? atoi(argv[2]) : 20;

    QTemporaryDir folder;
    const QByteArray picture = pagePicture();
    QStringList pictures, videos;
    for (int i = 0; i < pictureCount; ++i) {
        // Zero-padded names: page-0000.jpg, page-0001.jpg and so on. Every file holds the same
        // JPEG bytes.
        const QString path = folder.filePath(QStringLiteral("page-%1.jpg").arg(i, 4, 10, QLatin1Char('0')));
        QFile file(path);
        // Any failed or short write aborts with exit code 1.
        if (!file.open(QIODevice::WriteOnly) || file.write(picture) != picture.size())
            return 1;
        pictures << path;
    }
    for (int i = 0; i < videoCount; ++i) {
        const QString path = folder.filePath(QStringLiteral("clip-%1.avi").arg(i));
        writeVideo(path);
        videos << path;
    }
    const ThumbnailMaker maker = ThumbnailMaker::fromArtwork();

    // Warm the file cache so both passes read from memory.
    naivePass(pictures.mid(0, 20), videos.mid(0, 2), maker);

    QListWidget list;
    QElapsedTimer clock;
    // Both clocks start before the worker is created, so its setup is part of the first pass.
    const double cpuBefore = cpuSeconds();
    clock.start();
    ThumbThread worker(&list, folder.path());
    worker.start();
    const int expected = pictureCount + videoCount;
    QEventLoop loop;
    // Each row insertion checks the list size, and the loop quits once every picture and video has
    // an entry.
    QObject::connect(list.model(), &QAbstractItemModel::rowsInserted, &loop, [&] {
        if (list.count() >= expected)
            loop.quit();
    });
    // A 600000 ms (ten-minute) limit stops the wait; the count check below then reports the
    // shortfall.
    QTimer::singleShot(600000, &loop, &QEventLoop::quit);
    // With nothing expected no row ever arrives, so the loop is not entered.
    if (expected > 0)
        loop.exec();
    const double firstPass = clock.nsecsElapsed() / 1e9;
    const double firstPassCpu = cpuSeconds() - cpuBefore;
    const int listed = list.count();
    // The worker is stopped and joined before the naive pass, so it does not compete with that
    // pass for the CPU.
    worker.stop();
    worker.wait();
    if (listed < expected) {
        std::fprintf(stderr, "only %d of %d entries listed\n", listed, expected);
        return 1;
    }

    const double naiveCpuBefore = cpuSeconds();
    const double naive = naivePass(pictures, videos, maker);
    const double naiveCpu = cpuSeconds() - naiveCpuBefore;
    // CPU seconds tell the work apart from what a busy machine adds to the wall clock.
    std::printf("first_pass %.3f s\n", firstPass);
    std::printf("first_pass_cpu %.3f s\n", firstPassCpu);
    std::printf("naive %.3f s\n", naive);
    std::printf("naive_cpu %.3f s\n", naiveCpu);
    // Values above 1 mean the worker's first pass beat the naive decode, measured by the wall
    // clock.
    std::printf("speedup %.2f x\n", naive / firstPass);
    return 0;
}
