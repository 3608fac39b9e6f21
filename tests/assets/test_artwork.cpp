// SPDX-License-Identifier: GPL-2.0-or-later
// The picture tree beside the program: every listed file is there and loads at
// the size its widget needs, and the list covers every name the windows build.
#include <QDirIterator>
#include <QFile>
#include <QImageReader>
#include <QRegularExpression>
#include <QSet>
#include <QTest>
#include <QtEndian>

namespace {

// KESTRIX_DATA_DIR is given by the build as a string, and every listed path is relative to it.
const QString dataDir = QStringLiteral(KESTRIX_DATA_DIR);

QStringList manifest()
{
    // Holds one trimmed entry per line, skipping blank lines and '#' comments. A file that cannot
    // be opened gives an empty list.
    QStringList entries;
    QFile file(QStringLiteral(KESTRIX_ARTWORK_MANIFEST));
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return entries;
    while (!file.atEnd()) {
        const QString line = QString::fromUtf8(file.readLine()).trimmed();
        if (!line.isEmpty() && !line.startsWith(QLatin1Char('#')))
            entries.append(line);
    }
    return entries;
}

// Widget sizes the windows give their pictures.
QSize expectedSize(const QString &path)
{
    // The first matching pattern gives the size. For example, BMP/RecWnd/Record_TB.bmp and
    // BMP/RecWnd/GER_Record_TB.bmp both get 124 by 25 from the optional prefix group, while
    // BMP/RecWnd/Record.bmp gets 86 by 36.
    static const std::pair<const char *, QSize> rules[] = {
        {R"(^BMP/MainWnd/.+\.bmp$)", {56, 56}},
        {R"(^BMP/(Kestrix|Halvex|Solvane)\.bmp$)", {56, 56}},
        {R"(^BMP/RecWnd/Rec_BK\.bmp$)", {124, 75}},
        {R"(^BMP/RecWnd/([A-Z]+_)?Record_TB\.bmp$)", {124, 25}},
        {R"(^BMP/RecWnd/Rec_(Record|Stop)_(Up|Down)\.bmp$)", {45, 45}},
        {R"(^BMP/RecWnd/Record\.bmp$)", {86, 36}},
        {R"(^BMP/ProcessWnd/([A-Z]+_)?TimeLapse_TB\.bmp$)", {165, 25}},
        {R"(^BMP/ProcessWnd/TimeLapse_up\.bmp$)", {45, 45}},
        {R"(^BMP/AnnotationWnd/ANT_BK\.bmp$)", {180, 471}},
        {R"(^BMP/AnnotationWnd/ANT_TB\.bmp$)", {180, 25}},
        {R"(^BMP/AnnotationWnd/ANT_Close_up\.bmp$)", {21, 23}},
        {R"(^BMP/AnnotationWnd/ANT_(Pointer|Draw\w+|Laser|Text|Pencil|Eraser|ClearAll)_(Up|Down)\.bmp$)", {45, 45}},
        {R"(^BMP/AnnotationWnd/(Undo|Redo|Delete)_(up|down)\.bmp$)", {45, 45}},
        {R"(^BMP/AnnotationWnd/ANT_CB\.bmp$)", {56, 44}},
        {R"(^BMP/AnnotationWnd/ANT_CB_[A-Z]+\.bmp$)", {28, 22}},
        {R"(^BMP/AnnotationWnd/[A-Z]+_LineWidth\.bmp$)", {117, 30}},
        {R"(^BMP/AnnotationWnd/ANT_Trans_[0-9_]+_(up|down)\.bmp$)", {35, 35}},
        {R"(^BMP/AnnotationWnd/TEXT_BK\.bmp$)", {570, 350}},
        {R"(^BMP/AnnotationWnd/TEXT_(OK|Cancel)_button_Up\.bmp$)", {61, 21}},
        {R"(^BMP/PreviewWnd/PropertyHandle\.bmp$)", {20, 20}},
        {R"(^BMP/PreviewWnd/MH_\w+\.bmp$)", {40, 40}},
        {R"(^BMP/ThumbnailWnd/Video\.png$)", {40, 40}},
    };
    for (const auto &[pattern, size] : rules) {
        if (QRegularExpression(QLatin1String(pattern)).match(path).hasMatch())
            return size;
    }
    // A path with no rule gets an invalid QSize, which fileLoads takes to mean there is no size to
    // check.
    return {};
}

// Icons laid on native widgets or composed over pictures must keep transparency.
bool needsAlpha(const QString &path)
{
    // Matches any .png or .ico file, everything under BMP/TimeLapseWnd/, and the two named overlay
    // bitmaps.
    static const QRegularExpression pattern(
        QStringLiteral(R"(\.png$|\.ico$|^BMP/TimeLapseWnd/|^BMP/PreviewWnd/(SelectAll|ClearAll)_up\.bmp$)"));
    return pattern.match(path).hasMatch();
}

double meanSaturation(const QImage &image)
{
    // Conversion to RGB32 drops alpha, so transparent pixels count with their colour values.
    const QImage rgb = image.convertToFormat(QImage::Format_RGB32);
    double sum = 0;
    for (int y = 0; y < rgb.height(); ++y)
        for (int x = 0; x < rgb.width(); ++x)
            sum += QColor(rgb.pixel(x, y)).hsvSaturationF();
    // The result is the mean of each pixel's saturation, from 0 to 1.
    return sum / (rgb.width() * rgb.height());
}

// Names the windows put together from their tables.
QStringList namesOfFamily(const QString &family)
{
    // Nineteen prefixes. The title families take mid(1), the eighteen after the first, plus one
    // unprefixed name; the line-width captions use all nineteen.
    static const QStringList prefixes = {
        "ANT", "CT", "CN", "GER", "FRE", "SPA", "RUS", "DUT", "FIN", "POL",
        "ITA", "POR", "SWE", "CZE", "DAN", "ARA", "JPN", "KOR", "GRE"};
    QStringList names;
    // Appends one name per suffix to names, which the lambda captures by reference.
    auto states = [&names](const QString &stem, const QStringList &suffixes) {
        for (const QString &suffix : suffixes)
            names.append(stem + suffix);
    };
    // Up, down and disabled faces.
    const QStringList updis = {"_up.bmp", "_down.bmp", "_dis.bmp"};
    // Family strings must match the data rows exactly. An unknown family returns an empty list,
    // which manifestCoversFamily fails.
    if (family == "main window") {
        for (const char *stem : {"Preview", "AutoTune", "Lamp", "Power", "ZOOM+", "BRT+", "Annotation",
                                 "Freeze", "MENU", "Mask", "Capture", "TimeLapse", "Highlight"})
            states(QStringLiteral("BMP/MainWnd/") + stem, updis);
        states("BMP/MainWnd/Option", {"_up.bmp", "_down.bmp"});
        // The Record button spells its up and down faces with capitals but its disabled face in
        // lower case.
        states("BMP/MainWnd/Record", {"_Up.bmp", "_Down.bmp", "_dis.bmp"});
    } else if (family == "brands") {
        for (const char *brand : {"Kestrix", "Halvex", "Solvane"})
            states(QStringLiteral("BMP/") + brand, {".bmp", ".ico"});
        names << "BMP/ThumbnailWnd/Solvane_Open.png" << "BMP/ThumbnailWnd/Solvane_Close.png";
    } else if (family == "recording titles") {
        names << "BMP/RecWnd/Record_TB.bmp";
        for (const QString &prefix : prefixes.mid(1))
            names << "BMP/RecWnd/" + prefix + "_Record_TB.bmp";
    } else if (family == "time-lapse titles") {
        names << "BMP/ProcessWnd/TimeLapse_TB.bmp";
        for (const QString &prefix : prefixes.mid(1))
            names << "BMP/ProcessWnd/" + prefix + "_TimeLapse_TB.bmp";
    } else if (family == "line-width captions") {
        for (const QString &prefix : prefixes)
            names << "BMP/AnnotationWnd/" + prefix + "_LineWidth.bmp";
    } else if (family == "annotation tools") {
        for (const char *stem : {"ANT_Pointer", "ANT_DrawRect", "ANT_DrawEllipse", "ANT_DrawLine",
                                 "ANT_Laser", "ANT_Text", "ANT_Pencil", "ANT_Eraser", "ANT_ClearAll"})
            states(QStringLiteral("BMP/AnnotationWnd/") + stem, {"_Up.bmp", "_Down.bmp"});
        for (const char *stem : {"Undo", "Redo", "Delete"})
            states(QStringLiteral("BMP/AnnotationWnd/") + stem, {"_up.bmp", "_down.bmp"});
        for (const char *code : {"R", "BK", "G", "P", "W", "B", "Y", "DB"})
            names << QStringLiteral("BMP/AnnotationWnd/ANT_CB_%1.bmp").arg(QLatin1String(code));
        for (const char *level : {"0", "14_25", "28_5", "42_75", "57", "71_25", "85_5"})
            states(QStringLiteral("BMP/AnnotationWnd/ANT_Trans_") + level, {"_up.bmp", "_down.bmp"});
    } else if (family == "setting keys") {
        for (const char *stem : {"AF", "Rotate", "PhotoText", "Mode", "Source", "PIP", "PAN", "SlideShow",
                                 "Playback", "Capture", "Record", "Delete", "Freeze"})
            states(QStringLiteral("BMP/SettingWnd/") + stem, updis);
        for (const char *stem : {"MENU", "UP", "DOWN", "LEFT", "RIGHT", "Enter"})
            states(QStringLiteral("BMP/SettingWnd/") + stem, {"_up.bmp", "_down.bmp"});
    } else if (family == "media browser") {
        for (const char *file : {"Save.png", "Saveas.png", "Directory.png", "Delete.png", "Email.png",
                                 "Close.png", "Open.png", "Video.png", "blank.jpg"})
            names << QStringLiteral("BMP/ThumbnailWnd/") + file;
        names << "BMP/Logo.jpg" << "BMP/RecWnd/Record_Logo.jpg" << "Capture.wav";
    } else if (family == "annotation overlay") {
        for (const char *file : {"PropertyHandle.bmp", "MH_Property_up.bmp", "MH_Property_down.bmp",
                                 "MH_Close_up.bmp", "BringToFront_up.png", "SendToBack_up.png",
                                 "BringToForward_up.png", "SendToBackward_up.png", "Delete_up.png",
                                 "Clone_up.png", "Cut_up.png", "Copy_up.png", "Paste_up.png",
                                 "SelectAll_up.bmp", "ClearAll_up.bmp", "Rectangle.png", "Ellipse.png"})
            names << QStringLiteral("BMP/PreviewWnd/") + file;
        names << "BMP/AnnotationWnd/Rotate.png";
    } else if (family == "window pictures") {
        for (const char *file : {"ANT_BK.bmp", "ANT_TB.bmp", "ANT_Close_up.bmp", "ANT_CB.bmp",
                                 "TEXT_BK.bmp", "TEXT_OK_button_Up.bmp", "TEXT_Cancel_button_Up.bmp"})
            names << QStringLiteral("BMP/AnnotationWnd/") + file;
        for (const char *file : {"Rec_BK.bmp", "Rec_Record_Up.bmp", "Rec_Record_Down.bmp",
                                 "Rec_Stop_Up.bmp", "Rec_Stop_Down.bmp", "Record.bmp"})
            names << QStringLiteral("BMP/RecWnd/") + file;
        names << "BMP/ProcessWnd/TimeLapse_up.bmp" << "BMP/TimeLapseWnd/Folder.bmp"
              << "BMP/TimeLapseWnd/Ok.bmp" << "BMP/TimeLapseWnd/Cancel.bmp";
    }
    return names;
}

} // namespace

class TestArtwork : public QObject {
    Q_OBJECT

private slots:
    void manifestIsReadable()
    {
        const QStringList entries = manifest();
        // An empty list means the manifest is missing or holds no entries, and the macro's path is
        // printed.
        QVERIFY2(!entries.isEmpty(), KESTRIX_ARTWORK_MANIFEST);
        // A set of the entries has the same size as the list only when no line repeats.
        QCOMPARE(QSet<QString>(entries.begin(), entries.end()).size(), entries.size());
    }

    void fileLoads_data()
    {
        QTest::addColumn<QString>("path");
        // There is one data row per entry. An empty manifest gives no rows, which
        // manifestIsReadable reports.
        for (const QString &path : manifest())
            QTest::newRow(qPrintable(path)) << path;
    }

    void fileLoads()
    {
        QFETCH(QString, path);
        const QString full = dataDir + QLatin1Char('/') + path;
        QVERIFY2(QFile::exists(full), qPrintable(full));
        if (path.endsWith(QLatin1String(".wav")))
            return;  // checked by shutterSoundIsPlayable
        QImageReader reader(full);
        const QImage image = reader.read();
        QVERIFY2(!image.isNull(), qPrintable(reader.errorString()));
        const QSize want = expectedSize(path);
        // Only paths with a size rule get their size checked.
        if (want.isValid())
            QCOMPARE(image.size(), want);
        if (path.endsWith(QLatin1String(".ico"))) {
            // Window managers pick a size; each must be there and readable.
            QCOMPARE(reader.imageCount(), 5);
            // Image 0 was already read above, so the loop starts at 1.
            for (int i = 1; i < reader.imageCount(); ++i) {
                QVERIFY(reader.jumpToImage(i));
                QVERIFY2(!reader.read().isNull(), qPrintable(reader.errorString()));
            }
        }
        if (needsAlpha(path)) {
            QVERIFY(image.hasAlphaChannel());
            // The top-left pixel must be fully transparent; a format able to hold alpha is not
            // enough.
            QCOMPARE(qAlpha(image.pixel(0, 0)), 0);
        }
    }

    void manifestCoversFamily_data()
    {
        QTest::addColumn<QString>("family");
        for (const char *family : {"main window", "brands", "recording titles", "time-lapse titles",
                                   "line-width captions", "annotation tools", "setting keys",
                                   "media browser", "annotation overlay", "window pictures"})
            QTest::newRow(family) << QString::fromLatin1(family);
    }

    void manifestCoversFamily()
    {
        QFETCH(QString, family);
        const QStringList entries = manifest();
        const QStringList names = namesOfFamily(family);
        QVERIFY(!names.isEmpty());
        // Each name must appear in the manifest exactly as spelled, case included.
        for (const QString &name : names)
            QVERIFY2(entries.contains(name), qPrintable(name));
    }

    // A file in the tree under a name nobody asks for is usually a misspelt one.
    void treeHoldsOnlyListedFiles()
    {
        const QStringList entries = manifest();
        const QSet<QString> listed(entries.begin(), entries.end());
        // Only BMP is walked, so files at the top of the data directory, such as Capture.wav, are
        // not checked here.
        QDirIterator it(dataDir + QStringLiteral("/BMP"), QDir::Files, QDirIterator::Subdirectories);
        int seen = 0;
        while (it.hasNext()) {
            // mid strips the data directory and its slash, leaving the manifest form, such as
            // BMP/RecWnd/Record.bmp.
            const QString relative = it.next().mid(dataDir.size() + 1);
            QVERIFY2(listed.contains(relative), qPrintable(relative));
            ++seen;
        }
        // Zero files would mean the directory is missing, which would otherwise pass.
        QVERIFY(seen > 0);
    }

    // Each face of a button must look different, and the disabled one grey.
    void buttonStatesDiffer()
    {
        // Matches both the _up and _Up spellings of .bmp files. The capture is the stem shared by
        // the other faces.
        static const QRegularExpression upFace(QStringLiteral(R"(^(.+)_(up|Up)\.bmp$)"));
        int checked = 0;
        for (const QString &path : manifest()) {
            const auto match = upFace.match(path);
            if (!match.hasMatch())
                continue;
            const QString stem = dataDir + QLatin1Char('/') + match.captured(1);
            const QImage up(dataDir + QLatin1Char('/') + path);
            // Both spellings of the down face are tried. A missing file loads as a null image and
            // is skipped.
            for (const char *face : {"_down.bmp", "_Down.bmp"}) {
                const QImage down(stem + QLatin1String(face));
                if (!down.isNull())
                    QVERIFY2(down != up, qPrintable(stem + QLatin1String(face)));
            }
            const QImage disabled(stem + QStringLiteral("_dis.bmp"));
            if (!disabled.isNull()) {
                QVERIFY2(disabled != up, qPrintable(stem));
                // The disabled face must be less saturated on average than the up face.
                QVERIFY2(meanSaturation(disabled) < meanSaturation(up), qPrintable(stem + "_dis.bmp"));
            }
            ++checked;
        }
        // More than 50 up faces must be found, so a broken pattern or an empty manifest cannot
        // pass.
        QVERIFY(checked > 50);
    }

    void shutterSoundIsPlayable()
    {
        QFile file(dataDir + QStringLiteral("/Capture.wav"));
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QByteArray wav = file.readAll();
        // The checks below read fields from the standard 44-byte RIFF/WAVE header, so the file
        // must be longer than that.
        QVERIFY(wav.size() > 44);
        QCOMPARE(wav.left(4), QByteArray("RIFF"));
        QCOMPARE(wav.mid(8, 8), QByteArray("WAVEfmt "));
        // These read little-endian fields at fixed header offsets.
        const auto u16 = [&wav](int at) { return qFromLittleEndian<quint16>(wav.constData() + at); };
        const auto u32 = [&wav](int at) { return qFromLittleEndian<quint32>(wav.constData() + at); };
        QCOMPARE(u16(20), quint16(1));  // PCM
        // Offset 34 holds bits per sample, which must be 16.
        QCOMPARE(u16(34), quint16(16));
        QCOMPARE(wav.mid(36, 4), QByteArray("data"));
        const quint32 bytes = u32(40);
        // Offset 40 holds the data size. Header plus data must make up the whole file, so no other
        // chunks are allowed.
        QCOMPARE(qsizetype(bytes) + 44, wav.size());
        // Offset 28 holds the byte rate, so seconds = data bytes / bytes per second; 22050 bytes
        // at 44100 bytes per second is 0.5 s.
        const double seconds = double(bytes) / u32(28);
        QVERIFY2(seconds > 0.05 && seconds < 1.0, qPrintable(QString::number(seconds)));
        int loud = 0;
        // Walks the 16-bit samples from byte 44. The condition i + 1 below the size keeps both
        // bytes of each sample in range.
        for (quint32 i = 44; i + 1 < quint32(wav.size()); i += 2)
            loud += qAbs(qFromLittleEndian<qint16>(wav.constData() + i)) > 3000;
        // More than 100 samples above 3000 in magnitude show the file holds sound rather than
        // silence.
        QVERIFY(loud > 100);
    }
};

// QTEST_GUILESS_MAIN needs no windowing system, since these checks only read files and images.
QTEST_GUILESS_MAIN(TestArtwork)
#include "test_artwork.moc"
