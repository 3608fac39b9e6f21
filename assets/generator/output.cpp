// SPDX-License-Identifier: GPL-2.0-or-later
// Writes the generated files under one root and remembers what was written.
#include "output.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImageWriter>
#include <QtEndian>
#include <cstdio>

namespace art {

namespace {

// Converts the value to little-endian before appending its raw bytes, so each header field has the
// byte order the BMP and ICO formats require on any host.
template <typename T> void put(QByteArray &out, T value)
{
    value = qToLittleEndian(value);
    out.append(reinterpret_cast<const char *>(&value), sizeof value);
}

// A BITMAPV4HEADER file with bit-field masks, so readers keep the alpha.
QByteArray encodeBmp32(const QImage &source)
{
    // In ARGB32 each scan-line entry is a QRgb 0xAARRGGBB, which put() writes as the bytes B, G,
    // R, A; that is the layout the four masks below describe.
    const QImage image = source.convertToFormat(QImage::Format_ARGB32);
    // A 14-byte file header plus the 108-byte V4 info header; there is no palette, so pixel data
    // starts right after them.
    const quint32 headerSize = 14 + 108;
    // Each row takes 4 bytes per pixel, so rows never need padding to 4 bytes. For 16 x 16 that is
    // 1024 bytes, and the file is 1146 bytes.
    const quint32 pixelBytes = quint32(image.width()) * quint32(image.height()) * 4;
    QByteArray out;
    out.reserve(int(headerSize + pixelBytes));
    out.append("BM", 2);
    put<quint32>(out, headerSize + pixelBytes);
    // The two reserved 16-bit fields, written as one zero 32-bit value.
    put<quint32>(out, 0);
    put<quint32>(out, headerSize);
    // This info-header size is the value that marks the V4 layout, which carries the masks and
    // colour-space fields written below.
    put<quint32>(out, 108);
    put<qint32>(out, image.width());
    put<qint32>(out, image.height());  // positive: rows bottom-up
    put<quint16>(out, 1);
    put<quint16>(out, 32);
    put<quint32>(out, 3);  // BI_BITFIELDS
    put<quint32>(out, pixelBytes);
    put<qint32>(out, 2835);  // 72 dpi
    put<qint32>(out, 2835);
    put<quint32>(out, 0);
    put<quint32>(out, 0);
    // Red, green, blue and alpha masks, matching the byte order produced from QRgb above.
    put<quint32>(out, 0x00ff0000);
    put<quint32>(out, 0x0000ff00);
    put<quint32>(out, 0x000000ff);
    put<quint32>(out, 0xff000000);
    put<quint32>(out, 0x73524742);  // 'sRGB'
    out.append(QByteArray(36 + 12, '\0'));  // end points and gamma, unused for sRGB
    // The last scan line is written first because the positive height declares bottom-up rows.
    for (int y = image.height() - 1; y >= 0; --y) {
        const auto *line = reinterpret_cast<const QRgb *>(image.constScanLine(y));
        for (int x = 0; x < image.width(); ++x)
            put<quint32>(out, line[x]);
    }
    return out;
}

// An icon directory of 32-bit DIB entries. Written by hand so that every byte
// is set (the toolkit's writer leaves mask padding uninitialised, which makes
// each run differ) and so that one file carries all sizes.
QByteArray encodeIcon(const QList<QImage> &sizes)
{
    QByteArray directory;
    QByteArray payload;
    // A 6-byte icon header plus one 16-byte directory entry per image, so the first image's data
    // starts here. With three sizes that is offset 54.
    const quint32 dataStart = 6 + 16 * quint32(sizes.size());
    for (const QImage &source : sizes) {
        const QImage image = source.convertToFormat(QImage::Format_ARGB32);
        const int w = image.width();
        const int h = image.height();
        // Mask rows hold one bit per pixel, padded to a 4-byte boundary. For example, w = 16 gives
        // 4 bytes and w = 48 gives 8.
        const int maskStride = ((w + 31) / 32) * 4;
        QByteArray entry;
        // The size fields are one byte each; any side of 256 or more is written as 0, which the
        // format reads as 256.
        entry.append(char(w >= 256 ? 0 : w));
        entry.append(char(h >= 256 ? 0 : h));
        entry.append('\0');  // no palette
        entry.append('\0');
        put<quint16>(entry, 1);   // planes
        put<quint16>(entry, 32);  // bits per pixel
        QByteArray dib;
        put<quint32>(dib, 40);
        put<qint32>(dib, w);
        // The DIB height counts the colour rows and the mask rows together, so it is twice the
        // image height.
        put<qint32>(dib, h * 2);  // colour rows and mask rows
        put<quint16>(dib, 1);
        put<quint16>(dib, 32);
        // Compression 0 means uncompressed RGB.
        put<quint32>(dib, 0);
        // The colour bytes plus the mask bytes. For 32 x 32: 4096 + 4 * 32 = 4224.
        put<quint32>(dib, quint32(w * h * 4 + maskStride * h));
        put<qint32>(dib, 0);
        put<qint32>(dib, 0);
        put<quint32>(dib, 0);
        put<quint32>(dib, 0);
        // Colour rows are bottom-up, like the BMP above.
        for (int y = h - 1; y >= 0; --y) {
            const auto *line = reinterpret_cast<const QRgb *>(image.constScanLine(y));
            for (int x = 0; x < w; ++x)
                put<quint32>(dib, line[x]);
        }
        // The mask marks fully transparent pixels for readers without alpha.
        for (int y = h - 1; y >= 0; --y) {
            // Each mask row starts at zero, so every pixel is opaque unless its bit is set below,
            // and the padding bytes are always zero.
            QByteArray row(maskStride, '\0');
            const auto *line = reinterpret_cast<const QRgb *>(image.constScanLine(y));
            // Bits run from the most significant bit down. For x = 10 the bit goes in byte 1 with
            // value 0x80 >> 2 = 0x20.
            for (int x = 0; x < w; ++x)
                if (qAlpha(line[x]) == 0)
                    row[x / 8] = char(row[x / 8] | (0x80 >> (x % 8)));
            dib.append(row);
        }
        put<quint32>(entry, quint32(dib.size()));
        // The offset is the directory's end plus the images already queued, so each entry points
        // at its own DIB in list order.
        put<quint32>(entry, dataStart + quint32(payload.size()));
        directory.append(entry);
        payload.append(dib);
    }
    QByteArray file;
    // Reserved field, then type 1 (icon), then the image count.
    put<quint16>(file, 0);
    put<quint16>(file, 1);  // icon
    put<quint16>(file, quint16(sizes.size()));
    // Header, directory and payload follow each other in this order, which is the order the
    // offsets computed above assume.
    return file + directory + payload;
}

} // namespace

Output::Output(QString root) : root_(std::move(root)) {}

QString Output::prepare(const QString &path)
{
    // Joins the root and the relative path with '/', then creates any missing parent folders. A
    // folder that cannot be made shows up later as a failed write.
    const QString full = root_ + QLatin1Char('/') + path;
    QDir().mkpath(QFileInfo(full).absolutePath());
    return full;
}

void Output::record(const QString &path, bool ok)
{
    // A failure sets failed_, which no later success clears, and the path is not added to
    // written_.
    if (!ok) {
        failed_ = true;
        std::fprintf(stderr, "artgen: cannot write %s\n", qPrintable(path));
        return;
    }
    // Stores the relative path rather than the full one. Writing the same path twice lists it
    // twice.
    written_.append(path);
}

void Output::bmp(const QString &path, const QImage &image)
{
    QImageWriter writer(prepare(path), "bmp");
    // Converting to RGB888 makes the writer emit a 24-bit file and drops any alpha.
    record(path, writer.write(image.convertToFormat(QImage::Format_RGB888)));
}

void Output::bmpWithAlpha(const QString &path, const QImage &image)
{
    // Uses the hand-written encoder because the 24-bit route above would lose the alpha channel.
    raw(path, encodeBmp32(image));
}

void Output::png(const QString &path, const QImage &image)
{
    QImageWriter writer(prepare(path), "png");
    // 9 is the highest compression level; PNG stays lossless, so this changes only file size and
    // write time.
    writer.setCompression(9);
    record(path, writer.write(image.convertToFormat(QImage::Format_ARGB32)));
}

void Output::jpeg(const QString &path, const QImage &image)
{
    QImageWriter writer(prepare(path), "jpeg");
    writer.setQuality(88);
    // RGB32 drops the alpha channel, which JPEG cannot store.
    record(path, writer.write(image.convertToFormat(QImage::Format_RGB32)));
}

void Output::icon(const QString &path, const QList<QImage> &sizes)
{
    raw(path, encodeIcon(sizes));
}

void Output::raw(const QString &path, const QByteArray &bytes)
{
    QFile file(prepare(path));
    // Truncate replaces any earlier file. A short write counts as a failure just like a failed
    // open.
    const bool ok = file.open(QIODevice::WriteOnly | QIODevice::Truncate)
        && file.write(bytes) == bytes.size();
    record(path, ok);
}

} // namespace art
