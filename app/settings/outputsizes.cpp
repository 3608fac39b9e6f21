// SPDX-License-Identifier: GPL-2.0-or-later
// The output-size list of the UVC settings panel, built from the camera's formats.
#include "settings/outputsizes.h"

#include "plexo.h"

#include <QCoreApplication>

namespace {

// These are only marked for translation extraction; rateText translates them when used, in the
// same SettingForm context, so the pointers stay the untranslated source strings.
const char *const highRate = QT_TRANSLATE_NOOP("SettingForm", "High frame rate");
const char *const middleRate = QT_TRANSLATE_NOOP("SettingForm", "Middle frame rate");
const char *const lowRate = QT_TRANSLATE_NOOP("SettingForm", "Low frame rate");

bool isInvalid(const QString &format)
{
    // Compares the first six characters without regard to case, so both "Invalid" and "INVALID,…"
    // are dropped.
    return format.left(6).compare(QLatin1String("Invali"), Qt::CaseInsensitive) == 0;
}

bool listed(const QList<OutputSizeItem> &items, const QString &text)
{
    // Linear scan by displayed text; model 4 uses it so that the first capability index of a
    // repeated format wins.
    for (const OutputSizeItem &item : items)
        if (item.text == text)
            return true;
    return false;
}

QString rateText(const char *rate)
{
    return QCoreApplication::translate("SettingForm", rate);
}

// Model 6: the frame-rate choices of a size, or one plain item at 20 fps.
void addHeronItems(QList<OutputSizeItem> &items, int index, const QString &format)
{
    struct Choice {
        const char *rate;
        int fps;
    };
    QList<Choice> choices;
    // Each choice becomes its own item sharing the capability index: "MJPG,1280x720" at index 4
    // gives (4, 30, "MJPG,1280x720,High frame rate") and (4, 15, "…,Middle frame rate"), with the
    // rate text in the current language.
    if (format == QLatin1String("MJPG,1024x768") || format == QLatin1String("MJPG,1280x960")) {
        choices = {{highRate, 20}, {middleRate, 10}};
    } else if (format == QLatin1String("MJPG,1600x1200") || format == QLatin1String("MJPG,2048x1536")) {
        choices = {{highRate, 20}, {middleRate, 10}, {lowRate, 6}};
    } else if (format == QLatin1String("MJPG,1280x720")) {
        choices = {{highRate, 30}, {middleRate, 15}};
    } else if (format == QLatin1String("MJPG,1920x1080")) {
        choices = {{highRate, 30}, {middleRate, 15}, {lowRate, 5}};
    } else {
        // Other sizes keep their plain text and a 20 fps rate; currentOutputSizeItem selects them
        // because they are the only item of their index.
        items.append({index, 20, format});
        return;
    }
    for (const Choice &choice : choices)
        items.append({index, choice.fps, format + QLatin1Char(',') + rateText(choice.rate)});
}

} // namespace

QList<OutputSizeItem> outputSizeItems(int model, bool plover, const QStringList &formats)
{
    static const QStringList skipModel4 = {"MJPG,2048x1536", "MJPG,1920x1080", "MJPG,1280x720",
                                           "MJPG,320x240"};
    static const QStringList skipPlover = {"MJPG,2048x1536", "MJPG,1280x800", "MJPG,320x240"};
    static const QStringList skipHeron = {"MJPG,320x240", "YUY2,320x240"};

    QList<OutputSizeItem> items;
    for (int index = 0; index < formats.size(); ++index) {
        const QString &format = formats.at(index);
        if (isInvalid(format))
            continue;
        // Model 3 keeps every valid format, repeats included, each with fps 0. Models other than
        // 3, 4 and 6 get no items.
        if (model == PLEXO_MODEL_REGISTER) {
            items.append({index, 0, format});
        } else if (model == PLEXO_MODEL_WREN) {
            const QStringList &skip = plover ? skipPlover : skipModel4;
            if (!skip.contains(format) && !listed(items, format))
                items.append({index, 0, format});
        } else if (model == PLEXO_MODEL_HERON) {
            if (!skipHeron.contains(format))
                addHeronItems(items, index, format);
        }
    }
    // The list is trimmed after it is built, so the formats that come last in capability order are
    // the ones lost.
    if (items.size() > MaxOutputSizeItems)
        items.resize(MaxOutputSizeItems);
    return items;
}

int currentOutputSizeItem(const QList<OutputSizeItem> &items, int model, int currentCapability,
                          int storedFrameRate)
{
    int first = -1;
    int count = 0;
    for (int i = 0; i < items.size(); ++i) {
        if (items.at(i).capabilityIndex != currentCapability)
            continue;
        // Models other than 6 take the first item of the capability. For model 4, a capability
        // dropped as a repeat or by its skip list has no item and yields -1.
        if (model != PLEXO_MODEL_HERON || items.at(i).fps == storedFrameRate)
            return i;
        // Example: a stored rate of 25 with "MJPG,1280x720", which offers 30 and 15, counts two
        // items and matches neither, so the result is -1.
        if (first < 0)
            first = i;
        ++count;
    }
    // A size of model 6 without rate choices has one item: any stored rate selects it.
    return count == 1 ? first : -1;
}
