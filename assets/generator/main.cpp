// SPDX-License-Identifier: GPL-2.0-or-later
// Generates the program's whole picture tree and shutter sound from our sources.
//   kestrix-artgen <assets folder> <output folder>
// The assets folder holds icons/, captions/ and manifest.txt; the run fails when
// what it wrote differs from the manifest or a font or source is missing.
#include "captions.h"
#include "families.h"
#include "iconset.h"
#include "output.h"
#include "shutter.h"

#include <QFile>
#include <QFontDatabase>
#include <QGuiApplication>
#include <QSet>
#include <QTextStream>
#include <cstdio>

namespace {

QStringList readManifest(const QString &path)
{
    QStringList entries;
    QFile file(path);
    // An unreadable file gives an empty list, which main reports as "no manifest".
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return entries;
    QTextStream in(&file);
    while (!in.atEnd()) {
        const QString line = in.readLine().trimmed();
        // Lines are trimmed first, so blank lines and lines starting with '#' after leading spaces
        // are skipped too.
        if (!line.isEmpty() && !line.startsWith(QLatin1Char('#')))
            entries.append(line);
    }
    return entries;
}

// Captions drawn in a substitute font would be committed as tofu; refuse.
bool fontsPresent(const art::Captions &captions)
{
    // "Noto Sans" is always required because several pictures set it directly. Each language's
    // font from the fonts table is required as well.
    const QStringList installed = QFontDatabase::families();
    bool ok = true;
    QSet<QString> wanted{QStringLiteral("Noto Sans")};
    for (const QString &prefix : art::languagePrefixes())
        wanted.insert(captions.fontFamily(prefix));
    for (const QString &family : wanted) {
        if (!installed.contains(family)) {
            std::fprintf(stderr, "artgen: font \"%s\" is not installed\n", qPrintable(family));
            ok = false;
        }
    }
    return ok;
}

int compare(const QStringList &manifest, const QStringList &written)
{
    // Sets make membership tests cheap, but both loops walk the original lists. A path listed or
    // written twice, and unmatched, is counted once per occurrence.
    const QSet<QString> want(manifest.begin(), manifest.end());
    const QSet<QString> have(written.begin(), written.end());
    int problems = 0;
    for (const QString &path : manifest) {
        if (!have.contains(path)) {
            std::fprintf(stderr, "artgen: manifest names %s but nothing drew it\n", qPrintable(path));
            ++problems;
        }
    }
    for (const QString &path : written) {
        if (!want.contains(path)) {
            std::fprintf(stderr, "artgen: drew %s which the manifest does not name\n", qPrintable(path));
            ++problems;
        }
    }
    return problems;
}

} // namespace

int main(int argc, char **argv)
{
    // The QGuiApplication is created before anything else, because QFontDatabase and text drawing
    // with QPainter need a GUI application object.
    QGuiApplication app(argc, argv);
    if (argc != 3) {
        std::fprintf(stderr, "usage: %s <assets folder> <output folder>\n", argv[0]);
        // Exit code 2 marks a usage error. Every other failure returns 1.
        return 2;
    }
    const QString assets = QString::fromLocal8Bit(argv[1]);
    const QString target = QString::fromLocal8Bit(argv[2]);

    const QStringList manifest = readManifest(assets + QStringLiteral("/manifest.txt"));
    // A manifest with only comments or blank lines counts as empty too and stops the run before
    // anything is drawn.
    if (manifest.isEmpty()) {
        std::fprintf(stderr, "artgen: no manifest in %s\n", qPrintable(assets));
        return 1;
    }
    art::IconSet icons(assets + QStringLiteral("/icons"));
    art::Captions captions(assets + QStringLiteral("/captions"));
    // Fonts are checked before drawing, so no caption is rendered in a substitute font.
    if (!fontsPresent(captions))
        return 1;

    art::Output out(target);
    art::Context context{icons, captions, out};
    // All families draw into the same Output, which keeps the list of written paths that is
    // compared with the manifest afterwards.
    art::drawBrands(context);
    art::drawMainWindow(context);
    art::drawSmallWindows(context);
    art::drawSettingKeys(context);
    art::drawAnnotationPalette(context);
    art::drawOverlayControls(context);
    art::drawMediaBrowser(context);
    out.raw(QStringLiteral("Capture.wav"), art::shutterSound());

    // The problem count adds manifest mismatches, each caption problem, and one more if any icon
    // was missing or any write failed. Icon problems were already printed as they happened.
    int problems = compare(manifest, out.written());
    for (const QString &problem : captions.problems()) {
        std::fprintf(stderr, "artgen: %s\n", qPrintable(problem));
        ++problems;
    }
    // A missing icon or a failed write adds only one to the count, however many there were.
    if (!icons.complete() || out.failed())
        ++problems;
    if (problems) {
        std::fprintf(stderr, "artgen: %d problem(s)\n", problems);
        return 1;
    }
    std::printf("artgen: wrote %lld files to %s\n", qlonglong(out.written().size()), qPrintable(target));
    return 0;
}
