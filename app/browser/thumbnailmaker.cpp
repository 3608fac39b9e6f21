// SPDX-License-Identifier: GPL-2.0-or-later
// Builds the list icons of the media browser from picture and video files.
#include "browser/thumbnailmaker.h"

#include "browser/videoframe_plugin.h"
#include "core/log.h"
#include "core/resources.h"
#include "plexo.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QFile>
#include <QScopeGuard>
#include <QImageReader>
#include <QPainter>
#include <QPainterPath>

#include <dlfcn.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <turbojpeg.h>

#include <array>
#include <mutex>

namespace {

constexpr int VideoFrameWidth = 160;
constexpr int BadgeInset = 40;

bool isCameraSize(const QSize &size)
{
    static constexpr std::array<std::pair<int, int>, 11> sizes{{
        {320, 240}, {640, 480}, {800, 600}, {1024, 768}, {1280, 720}, {1280, 800},
        {1280, 960}, {1280, 1024}, {1600, 1200}, {1920, 1080}, {2048, 1536},
    }};
    for (const auto &[w, h] : sizes)
        if (size.width() == w && size.height() == h)
            return true;
    return false;
}

// Far above any camera picture; what is bigger is not read for a thumbnail.
constexpr qint64 MaxPictureBytes = 64 * 1024 * 1024;

// A descriptor of a regular file (links resolved), opened without blocking: a name
// in the capture folder may lead to a FIFO or a device, which would block the
// worker or never end. -1 otherwise; *size is the file's real size.
int openRegularFile(const QString &path, qint64 *size)
{
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0)
        return -1;
    struct stat info {};
    if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
        ::close(fd);
        return -1;
    }
    *size = info.st_size;
    return fd;
}

// The whole of a regular picture file, or nothing.
QByteArray readPictureFile(const QString &path)
{
    qint64 size = 0;
    const int fd = openRegularFile(path, &size);
    if (fd < 0)
        return {};
    QFile file;
    if (size > MaxPictureBytes || !file.open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        ::close(fd);
        return {};
    }
    return file.read(size);
}

// The plug-in lies beside the capture library, in the build tree as when installed.
// Its folder is asked of the loader: a search by bare name would depend on who
// calls dlopen (a sanitizer's interceptor has no library path of its own).
QByteArray videoFramePluginPath()
{
    Dl_info info{};
    if (!dladdr(reinterpret_cast<void *>(&TestDLL), &info) || !info.dli_fname)
        return KESTRIX_VIDEOFRAME_FILE;
    const QByteArray library(info.dli_fname);
    return library.left(library.lastIndexOf('/') + 1) + KESTRIX_VIDEOFRAME_FILE;
}

// The plug-in's reader, loaded on the first video; null when it cannot be loaded.
kestrix_read_video_frame_fn videoFrameReader()
{
    static kestrix_read_video_frame_fn reader = [] {
        // Never closed: the decoder's libraries stay for the program's life.
        void *plugin = dlopen(videoFramePluginPath().constData(), RTLD_NOW | RTLD_LOCAL);
        void *entry = plugin ? dlsym(plugin, KESTRIX_VIDEOFRAME_ENTRY) : nullptr;
        if (!entry)
            logLine(logcat::Browser, LogLevel::Warning,
                    QStringLiteral("ThumbnailMaker -> no video thumbnails: %1").arg(QString::fromLocal8Bit(dlerror())));
        return reinterpret_cast<kestrix_read_video_frame_fn>(entry);
    }();
    return reader;
}

// The second frame of the video (the first is often dark), or a null image.
QImage readVideoFrame(const QString &path)
{
    qint64 size = 0;
    const int fd = openRegularFile(path, &size);
    if (fd < 0)
        return {};
    // The decoder opens the very file checked above, whatever the name points to now.
    const auto closeFile = qScopeGuard([fd] { ::close(fd); });
    const kestrix_read_video_frame_fn reader = videoFrameReader();
    if (!reader)
        return {};
    const QByteArray checkedPath = QStringLiteral("/proc/self/fd/%1").arg(fd).toLocal8Bit();
    QImage scaled;
    const auto sink = [](void *context, const unsigned char *bgr, int width, int height,
                         int bytesPerLine) {
        const QImage wrapped(bgr, width, height, bytesPerLine, QImage::Format_BGR888);
        // A frame already at the icon's width would come back sharing the plug-in's
        // pixels, which go when this returns.
        *static_cast<QImage *>(context) = width == VideoFrameWidth
            ? wrapped.copy()
            : wrapped.scaledToWidth(VideoFrameWidth, Qt::FastTransformation);
    };
    if (!reader(checkedPath.constData(), sink, &scaled))
        return {};
    return scaled;
}

// The icon of a JPEG file, decoded at the smallest of the decoder's own scales
// that still covers the icon: the inverse transform then runs on a fraction of
// the coefficients, and only a small picture is left to scale. A null image when
// the decoder cannot turn the file into BGRX (no JPEG, or CMYK).
QImage reducedJpegIcon(const QByteArray &bytes)
{
    if (bytes.isEmpty())
        return {};
    const auto *data = reinterpret_cast<const unsigned char *>(bytes.constData());

    const tjhandle decoder = tjInitDecompress();
    if (!decoder)
        return {};
    const auto release = qScopeGuard([decoder] { tjDestroy(decoder); });
    int width = 0, height = 0, subsampling = 0, colourspace = 0;
    if (tjDecompressHeader3(decoder, data, bytes.size(), &width, &height, &subsampling,
                            &colourspace) != 0)
        return {};
    const QSize icon = ThumbnailMaker::pictureIconSize({width, height});

    int factorCount = 0;
    const tjscalingfactor *factors = tjGetScalingFactors(&factorCount);
    QSize scaled(width, height);
    for (int i = 0; i < factorCount; ++i) {
        const QSize candidate(TJSCALED(width, factors[i]), TJSCALED(height, factors[i]));
        if (candidate.width() >= icon.width() && candidate.height() >= icon.height()
            && candidate.width() < scaled.width())
            scaled = candidate;
    }
    // A forged header must not cost a huge buffer: such a file goes to Qt's
    // readers, which have their own allocation limit.
    constexpr qint64 MaxDecodedPixels = 16 * 1024 * 1024;
    if (qint64(scaled.width()) * scaled.height() > MaxDecodedPixels)
        return {};
    QImage picture(scaled, QImage::Format_RGB32);
    if (picture.isNull())
        return {};
    // A cut file still gives its upper part, as a viewer shows it; only a hard
    // error counts as unreadable.
    if (tjDecompress2(decoder, data, bytes.size(), picture.bits(), scaled.width(),
                      int(picture.bytesPerLine()), scaled.height(), TJPF_BGRX,
                      TJFLAG_FASTDCT | TJFLAG_FASTUPSAMPLE) != 0
        && tjGetErrorCode(decoder) != TJERR_WARNING)
        return {};
    return picture.scaled(icon, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}

} // namespace

ThumbnailMaker::ThumbnailMaker(QImage blank, QImage badge)
    : m_blank(std::move(blank)), m_badge(std::move(badge))
{
}

ThumbnailMaker ThumbnailMaker::fromArtwork()
{
    return ThumbnailMaker(cannotReadImage(),
                          QImage(imagePath(QStringLiteral("BMP/ThumbnailWnd/Video.png"))));
}

// A torn page on grey with "Cannot read": nothing like a picture or a film strip.
QImage ThumbnailMaker::cannotReadImage()
{
    QImage image(200, 150, QImage::Format_RGB32);
    image.fill(QColor(0x5a, 0x5f, 0x66));
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    QPainterPath page;
    page.moveTo(70, 22);
    page.lineTo(130, 22);
    page.lineTo(130, 62);
    page.lineTo(118, 70);
    page.lineTo(104, 60);
    page.lineTo(90, 72);
    page.lineTo(78, 62);
    page.lineTo(70, 70);
    page.closeSubpath();
    painter.fillPath(page, QColor(0xe8, 0xe8, 0xe8));
    QPen cross(QColor(0xd0, 0x3b, 0x3b), 7, Qt::SolidLine, Qt::RoundCap);
    painter.setPen(cross);
    painter.drawLine(88, 32, 112, 56);
    painter.drawLine(112, 32, 88, 56);
    QFont font = painter.font();
    font.setPixelSize(22);
    font.setBold(true);
    painter.setFont(font);
    painter.setPen(Qt::white);
    painter.drawText(QRect(0, 88, 200, 50), Qt::AlignCenter,
                     QCoreApplication::translate("ThumbnailMaker", "Cannot read"));
    return image;
}

QSize ThumbnailMaker::pictureIconSize(const QSize &pictureSize)
{
    if (!isCameraSize(pictureSize))
        return {IconWidth, StretchedHeight};
    // Rounded as the toolkit's scale-to-width rounds.
    const double factor = double(IconWidth) / pictureSize.width();
    return {IconWidth, int(pictureSize.height() * factor + 0.9999)};
}

QImage ThumbnailMaker::pictureIcon(const QImage &picture) const
{
    const QImage &source = picture.isNull() ? m_blank : picture;
    if (source.isNull())
        return {};
    return source.scaled(pictureIconSize(source.size()), Qt::IgnoreAspectRatio,
                         Qt::SmoothTransformation);
}

QImage ThumbnailMaker::pictureIcon(const QString &path) const
{
    QByteArray bytes = readPictureFile(path);
    QImage icon = reducedJpegIcon(bytes);
    if (!icon.isNull())
        return icon;
    // What the JPEG decoder refuses (CMYK, another format behind the name) Qt's
    // readers may still know.
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer);
    const QSize size = reader.size();
    if (size.isValid()) {
        reader.setScaledSize(pictureIconSize(size));
        icon = reader.read();
        if (!icon.isNull())
            return icon;
    }
    return pictureIcon(QImage());
}

QImage ThumbnailMaker::videoIcon(const QString &path) const
{
    QImage frame = readVideoFrame(path);
    if (frame.isNull() && !m_blank.isNull())
        frame = m_blank.scaledToWidth(VideoFrameWidth, Qt::FastTransformation);
    if (frame.isNull())
        return {};

    QImage composite(frame.size(), QImage::Format_ARGB32_Premultiplied);
    composite.fill(Qt::transparent);
    {
        QPainter painter(&composite);
        painter.drawImage(composite.width() - BadgeInset, composite.height() - BadgeInset, m_badge);
        painter.setCompositionMode(QPainter::CompositionMode_DestinationOver);
        painter.drawImage(0, 0, frame);
    }
    return composite.scaledToWidth(IconWidth, Qt::SmoothTransformation);
}
