// SPDX-License-Identifier: GPL-2.0-or-later
// Per-model stream rules of the picture window: frame-rate arguments, the recording
// warm-up and the recording file name.
#include "browser/recordingplan.h"

#include "plexo.h"

#include <QFileInfo>

bool isLogoModel(int model)
{
    return model == PLEXO_MODEL_REGISTER || model == PLEXO_MODEL_WREN || model == PLEXO_MODEL_HERON;
}

bool usesFrameCheck(int model)
{
    return model == PLEXO_MODEL_REGISTER || model == PLEXO_MODEL_HERON;
}

bool isMjpgResolution(const QString &resolution)
{
    return resolution.startsWith(QLatin1String("MJPG"), Qt::CaseInsensitive);
}

int previewFrameRateArgument(int model, bool wireless, const QString &resolution, int frameRate)
{
    // Wireless Wren asks for 15 at the 1920x1080 and 1280x720 MJPG sizes and 20 at any other.
    // Wired Wren asks for 30 at 640x480, 25 at 800x600 and 12 for the rest. Each size is compared
    // as exact text, such as "MJPG,640x480". Heron passes the chosen rate through unchanged.
    switch (model) {
    case PLEXO_MODEL_WREN:
        if (wireless)
            return resolution == QLatin1String("MJPG,1920x1080")
                           || resolution == QLatin1String("MJPG,1280x720")
                       ? 15
                       : 20;
        if (resolution == QLatin1String("MJPG,640x480"))
            return 30;
        if (resolution == QLatin1String("MJPG,800x600"))
            return 25;
        return 12;
    case PLEXO_MODEL_HERON:
        return frameRate;
    default:
        return 100;
    }
}

int recordingFrameRateArgument(int model, bool wireless, const QString &resolution, int frameRate)
{
    // Heron lowers only two combinations: 2048x1536 at 20 becomes 10, and 1920x1080 at 30 becomes
    // 15. Any other rate is kept.
    if (model == PLEXO_MODEL_HERON) {
        if (resolution == QLatin1String("MJPG,2048x1536") && frameRate == 20)
            return 10;
        if (resolution == QLatin1String("MJPG,1920x1080") && frameRate == 30)
            return 15;
        return frameRate;
    }
    // Wireless Wren differs from its preview here: at 1920x1080 it records at 20, where the
    // preview asks for 15. Every other case takes the preview's argument.
    if (model == PLEXO_MODEL_WREN && wireless)
        return resolution == QLatin1String("MJPG,1280x720") ? 15 : 20;
    return previewFrameRateArgument(model, wireless, resolution, frameRate);
}

RecordingWarmUp recordingWarmUp(int model, bool wireless, const QString &resolution, int frameRate,
                                int resolutionCode)
{
    // Register always waits 9000 ms. Wired Wren waits 12000 ms, and wireless Wren waits 16000 ms
    // at 1280x720 and 12000 ms otherwise. Other models get the default, with both fields zero.
    switch (model) {
    case PLEXO_MODEL_REGISTER:
        return {9000, 90};
    case PLEXO_MODEL_WREN:
        if (!wireless)
            return {12000, 90};
        return resolution == QLatin1String("MJPG,1280x720") ? RecordingWarmUp{16000, 160}
                                                            : RecordingWarmUp{12000, 120};
    case PLEXO_MODEL_HERON:
        // MJPG Heron is chosen by frame rate: 5 or 6 waits longest at 22000 ms, 10 or 15 waits
        // 15000 ms, and any other rate waits 12000 ms. Other formats are chosen by resolutionCode
        // below.
        if (isMjpgResolution(resolution)) {
            if (frameRate == 5 || frameRate == 6)
                return {22000, 230};
            if (frameRate == 10 || frameRate == 15)
                return {15000, 160};
            return {12000, 120};
        }
        switch (resolutionCode) {
        case 5:
        case 10:
            return {23000, 230};
        case 6: // 1280 x 800 and 1280 x 1024 warm up like their 1280 x 960 neighbour
        case 7:
        case 8:
        case 9:
            return {19000, 190};
        case 11:
            return {31000, 310};
        default: // 2, 3, 4 and codes of no known size
            return {16000, 160};
        }
    default:
        return {};
    }
}

QString recordingFileName(const QString &folder, const QDateTime &when)
{
    const QString stem = folder + QLatin1Char('/') + when.toString(QStringLiteral("MM-dd-yyyy-hh-mm-ss"));
    QString name = stem + QStringLiteral(".avi");
    // Counting starts at 2, so the first clash gives "-2". With stem.avi and stem-2.avi both
    // present, the result is stem-3.avi.
    for (int counter = 2; QFileInfo::exists(name); ++counter)
        name = stem + QLatin1Char('-') + QString::number(counter) + QStringLiteral(".avi");
    return name;
}
