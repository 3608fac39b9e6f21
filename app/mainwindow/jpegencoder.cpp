// SPDX-License-Identifier: GPL-2.0-or-later
// The JPEG bytes of a picture, through libjpeg-turbo's own interface.
#include "mainwindow/jpegencoder.h"

#include <QScopeGuard>

#include <turbojpeg.h>

#include <algorithm>
#include <cmath>

namespace {
constexpr int Quality = 75; // Qt's default
// RGB32 in memory: blue first on little-endian machines.
constexpr int PixelFormat = Q_BYTE_ORDER == Q_LITTLE_ENDIAN ? TJPF_BGRX : TJPF_XRGB;

// The encoder leaves the density at 1:1 without a unit; the picture's own, in dots per
// inch, goes where Qt would write it: SOI, then APP0 "JFIF\0" 1.1, unit, x, y.
void writeDensity(QByteArray &jpeg, const QImage &picture)
{
    static const char jfifStart[] = "\xff\xd8\xff\xe0\x00\x10JFIF";
    if (jpeg.size() < 18 || !jpeg.startsWith(QByteArray::fromRawData(jfifStart, 11)))
        return;
    const auto dpi = [](int dotsPerMeter) {
        return std::clamp(int(std::lround(dotsPerMeter * 0.0254)), 1, 65535);
    };
    const int x = dpi(picture.dotsPerMeterX());
    const int y = dpi(picture.dotsPerMeterY());
    jpeg[13] = 1;
    jpeg[14] = char(x >> 8);
    jpeg[15] = char(x & 0xff);
    jpeg[16] = char(y >> 8);
    jpeg[17] = char(y & 0xff);
}
} // namespace

QByteArray encodeJpeg(const QImage &picture, QString *error)
{
    if (picture.isNull()) {
        *error = QStringLiteral("no picture");
        return {};
    }
    // No copy for the camera's own pixels, which are already RGB32.
    const QImage pixels = picture.convertToFormat(QImage::Format_RGB32);
    tjhandle encoder = tjInitCompress();
    if (!encoder) {
        *error = QString::fromLocal8Bit(tjGetErrorStr2(nullptr));
        return {};
    }
    unsigned char *jpeg = nullptr;
    unsigned long size = 0;
    const auto release = qScopeGuard([&] {
        tjFree(jpeg);
        tjDestroy(encoder);
    });
    if (tjCompress2(encoder, pixels.constBits(), pixels.width(), int(pixels.bytesPerLine()),
                    pixels.height(), PixelFormat, &jpeg, &size, TJSAMP_420, Quality,
                    TJFLAG_ACCURATEDCT) != 0) {
        *error = QString::fromLocal8Bit(tjGetErrorStr2(encoder));
        return {};
    }
    QByteArray bytes(reinterpret_cast<const char *>(jpeg), qsizetype(size));
    writeDensity(bytes, pixels);
    return bytes;
}
