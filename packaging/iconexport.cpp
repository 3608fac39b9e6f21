// SPDX-License-Identifier: GPL-2.0-or-later
// Writes each size of a brand's window icon as a hicolor theme PNG.
#include <QDir>
#include <QGuiApplication>
#include <QImage>
#include <QImageReader>

#include <cstdio>

// Reads each image of the icon file named by the first argument and saves each square one under
// OUTDIR as WxW/apps/NAME.png, the hicolor theme layout; a 32x32 frame becomes
// OUTDIR/32x32/apps/NAME.png. Non-square frames are skipped, and reading stops at the first image
// that fails to load. A wrong argument count exits with 2; a failed write, or a file that gives no
// square image, exits with 1 and a message.
int main(int argc, char **argv)
{
    QGuiApplication app(argc, argv);
    if (argc != 4) {
        std::fprintf(stderr, "usage: kestrix-iconexport ICON.ico OUTDIR NAME\n");
        return 2;
    }
    QImageReader reader(QString::fromLocal8Bit(argv[1]));
    const QString outDir = QString::fromLocal8Bit(argv[2]);
    const QString name = QString::fromLocal8Bit(argv[3]);
    int written = 0;
    do {
        const QImage image = reader.read();
        if (image.isNull())
            break;
        if (image.width() != image.height())
            continue;
        const QString dir = QStringLiteral("%1/%2x%2/apps").arg(outDir).arg(image.width());
        if (!QDir().mkpath(dir) || !image.save(dir + u'/' + name + QStringLiteral(".png"))) {
            std::fprintf(stderr, "kestrix-iconexport: cannot write %s\n", qPrintable(dir));
            return 1;
        }
        ++written;
    } while (reader.jumpToNextImage());
    if (written == 0) {
        std::fprintf(stderr, "kestrix-iconexport: no icon in %s: %s\n", argv[1],
                     qPrintable(reader.errorString()));
        return 1;
    }
    return 0;
}
