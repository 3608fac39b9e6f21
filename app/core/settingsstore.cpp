// SPDX-License-Identifier: GPL-2.0-or-later
// The settings file "PLEXO.ini" (group "BASIC_INFO") and the record loaded from it.
#include "core/settingsstore.h"

#include "core/brand.h"
#include "core/log.h"

#include <QDir>
#include <QFileInfo>
#include <QSaveFile>
#include <QSettings>
#include <QStandardPaths>
#include <QStringList>

#include <array>
#include <climits>

namespace {

enum class Parse {
    Hex,            // flags: "1", "0"; other text as base 16
    Decimal,        // the whole text as base 10, else 0
    LeadingDecimal, // optional sign and the digits before the first non-digit
    Text,           // copied, cut at the field's size
};

struct KeyEntry {
    const char *name;
    Parse parse;
    const char *defaultValue; // nullptr: no default, the key stays missing
    int SettingsRecord::*intField;
    QString SettingsRecord::*textField;
    int maxBytes;
};

constexpr const char *CapturePathKey = "CapturePath";
constexpr const char *ResolutionKey = "Resolution";
constexpr int ResolutionLimit = 101;

// Load order; the defaults file lists the keys that have a default in this order.
// CapturePath's default depends on the user's documents folder and is filled in later.
const std::array<KeyEntry, 24> keyTable{{
    {"EnableVideoCodec", Parse::Hex, "1", &SettingsRecord::EnableVideoCodec, nullptr, 0},
    {"VideoCodec", Parse::Text, "Microsoft Video 1", nullptr, &SettingsRecord::VideoCodec, 63},
    {"EnableAudioRecorder", Parse::Hex, "0", &SettingsRecord::EnableAudioRecorder, nullptr, 0},
    {"AudioName", Parse::Text, nullptr, nullptr, &SettingsRecord::AudioName, 63},
    {CapturePathKey, Parse::Text, "", nullptr, &SettingsRecord::CapturePath, 511},
    {"SimpleMode", Parse::Hex, "0", &SettingsRecord::SimpleMode, nullptr, 0},
    {"AutoExposure", Parse::Hex, "0", &SettingsRecord::AutoExposure, nullptr, 0},
    {"AutoWhiteBalance", Parse::Hex, "1", &SettingsRecord::AutoWhiteBalance, nullptr, 0},
    {"PhotoText", Parse::Hex, "0", &SettingsRecord::PhotoText, nullptr, 0},
    {"Rotate", Parse::Hex, "0", &SettingsRecord::Rotate, nullptr, 0},
    {"PowerFrequency", Parse::Hex, "1", &SettingsRecord::PowerFrequency, nullptr, 0},
    {"Brightness", Parse::LeadingDecimal, "0", &SettingsRecord::Brightness, nullptr, 0},
    {"Zoom", Parse::LeadingDecimal, "0", &SettingsRecord::Zoom, nullptr, 0},
    {ResolutionKey, Parse::Decimal, "0", &SettingsRecord::Resolution, nullptr, 0},
    {"Resolution2", Parse::Text, "MJPG,1024x768", nullptr, &SettingsRecord::Resolution2, 255},
    {"Count", Parse::Decimal, "0", &SettingsRecord::Count, nullptr, 0},
    {"Language", Parse::Decimal, "0", &SettingsRecord::Language, nullptr, 0},
    {"AnyTimeAF", Parse::Decimal, "0", &SettingsRecord::AnyTimeAF, nullptr, 0},
    {"DeviceModel", Parse::Decimal, "0", &SettingsRecord::DeviceModel, nullptr, 0},
    {"FrameRate", Parse::Decimal, "20", &SettingsRecord::FrameRate, nullptr, 0},
    {"TimeLapseInterval", Parse::Decimal, "5", &SettingsRecord::TimeLapseInterval, nullptr, 0},
    {"TimeLapseFrame", Parse::Decimal, "100", &SettingsRecord::TimeLapseFrame, nullptr, 0},
    {"TimeLapseTime", Parse::Decimal, "1", &SettingsRecord::TimeLapseTime, nullptr, 0},
    {"TimeLapseFileName", Parse::Text, "Ostrel", nullptr, &SettingsRecord::TimeLapseFileName, 63},
}};

QString defaultValueOf(const KeyEntry &entry)
{
    if (qstrcmp(entry.name, CapturePathKey) == 0)
        return SettingsStore::defaultCapturePath();
    return QString::fromUtf8(entry.defaultValue);
}

int parseLeadingDecimal(const QString &text)
{
    qsizetype i = 0;
    while (i < text.size() && text.at(i).isSpace())
        ++i;
    bool negative = false;
    if (i < text.size() && (text.at(i) == u'-' || text.at(i) == u'+'))
        negative = text.at(i++) == u'-';
    long long value = 0;
    for (; i < text.size() && text.at(i) >= u'0' && text.at(i) <= u'9'; ++i) {
        value = value * 10 + (text.at(i).unicode() - u'0');
        if (value > INT_MAX)
            return negative ? INT_MIN : INT_MAX;
    }
    return int(negative ? -value : value);
}

int parseInt(Parse parse, const QString &text)
{
    switch (parse) {
    case Parse::Hex:
        return text.trimmed().toInt(nullptr, 16);
    case Parse::Decimal:
        return text.trimmed().toInt(nullptr, 10);
    case Parse::LeadingDecimal:
        return parseLeadingDecimal(text);
    case Parse::Text:
        break;
    }
    return 0;
}

// A value as QSettings reads it back: quoted unless plainly safe, '@' doubled.
QByteArray iniValue(const QString &value)
{
    QString text = value.startsWith(u'@') ? u'@' + value : value;
    bool plain = !text.isEmpty() && !text.front().isSpace() && !text.back().isSpace();
    for (QChar c : text)
        plain = plain && (c.isLetterOrNumber() || QStringLiteral(" ._-+/:@").contains(c));
    if (plain)
        return text.toUtf8();
    QString out = QStringLiteral("\"");
    bool escapeHexDigit = false;
    for (QChar c : text) {
        const char16_t u = c.unicode();
        const bool hexDigit = (u >= u'0' && u <= u'9') || (u >= u'a' && u <= u'f') || (u >= u'A' && u <= u'F');
        if (u == u'"' || u == u'\\') {
            out += u'\\';
            out += c;
        } else if (u == u'\n') {
            out += QStringLiteral("\\n");
        } else if (u == u'\t') {
            out += QStringLiteral("\\t");
        } else if (u < 0x20 || (escapeHexDigit && hexDigit)) {
            // A \x escape swallows the hex digits after it, so those are escaped too.
            out += QStringLiteral("\\x") + QString::number(u, 16);
            escapeHexDigit = true;
            continue;
        } else {
            out += c; // surrogate pairs stay together and become UTF-8 below
        }
        escapeHexDigit = false;
    }
    return (out + u'"').toUtf8();
}

// The defaults file of a first start, written in load order (QSettings would sort it).
void writeDefaultsFile(const QString &path)
{
    QByteArray text = QByteArray("[") + SettingsStore::Group + "]\n";
    for (const KeyEntry &entry : keyTable) {
        if (entry.defaultValue)
            text += QByteArray(entry.name) + '=' + iniValue(defaultValueOf(entry)) + '\n';
    }
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(text) != text.size() || !file.commit())
        logLine("SettingsStore::initialise -> cannot write " + path + ": " + file.errorString());
}

// read, else write the default and read again; the default when the file stays silent
QString loadValue(const KeyEntry &entry)
{
    QString value = SettingsStore::readKey(QString::fromUtf8(entry.name));
    if (!value.isEmpty() || !entry.defaultValue)
        return value;
    const QString fallback = defaultValueOf(entry);
    SettingsStore::writeKey(QString::fromUtf8(entry.name), fallback);
    value = SettingsStore::readKey(QString::fromUtf8(entry.name));
    return value.isEmpty() ? fallback : value;
}

// An unquoted value with commas reads as a list; it was meant as one text.
QString textOf(const QVariant &value)
{
    if (value.typeId() == QMetaType::QStringList)
        return value.toStringList().join(u',');
    return value.toString();
}

} // namespace

QString SettingsStore::folder()
{
    QString base = qEnvironmentVariable("XDG_CONFIG_HOME");
    if (base.isEmpty() || QDir::isRelativePath(base))
        base = QDir::homePath() + QStringLiteral("/.config");
    return QDir::cleanPath(base + u'/' + currentBrand().settingsFolder);
}

QString SettingsStore::filePath()
{
    return folder() + u'/' + QString::fromUtf8(FileName);
}

QString SettingsStore::defaultCapturePath()
{
    QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    if (documents.isEmpty())
        documents = QDir::homePath() + QStringLiteral("/Documents");
    return QDir::cleanPath(documents + u'/' + currentBrand().captureFolder);
}

SettingsRecord &SettingsStore::record()
{
    static SettingsRecord settings;
    return settings;
}

QString SettingsStore::cutToUtf8Bytes(const QString &text, int maxBytes)
{
    const QByteArray utf8 = text.toUtf8();
    if (utf8.size() <= maxBytes)
        return text;
    qsizetype end = maxBytes;
    while (end > 0 && (uchar(utf8.at(end)) & 0xC0) == 0x80)
        --end; // utf8[end] continues a character that started before the cut
    return QString::fromUtf8(utf8.left(end));
}

QString SettingsStore::readKey(const QString &key)
{
    QSettings file(filePath(), QSettings::IniFormat);
    return textOf(file.value(QString::fromUtf8(Group) + u'/' + key));
}

bool SettingsStore::writeKey(const QString &key, const QString &value)
{
    QSettings file(filePath(), QSettings::IniFormat);
    const QString name = QString::fromUtf8(Group) + u'/' + key;
    // Rewriting an unchanged value would only reorder the file.
    if (file.contains(name) && textOf(file.value(name)) == value && file.status() == QSettings::NoError)
        return true;
    file.setValue(name, value);
    file.sync();
    if (file.status() == QSettings::AccessError) {
        logLine("SettingsStore::writeKey -> cannot write " + key + " to " + filePath());
        return false;
    }
    return true;
}

bool SettingsStore::writeCapturePath(const QString &path)
{
    return writeKey(QString::fromUtf8(CapturePathKey), path);
}

int SettingsStore::initialise()
{
    SettingsRecord &settings = record();
    settings = SettingsRecord{};

    QDir().mkpath(folder());
    if (!QFileInfo::exists(filePath()))
        writeDefaultsFile(filePath());

    for (const KeyEntry &entry : keyTable) {
        const QString key = QString::fromUtf8(entry.name);
        QString value = loadValue(entry);
        if (key == ResolutionKey && value.trimmed().toInt(nullptr, 10) >= ResolutionLimit) {
            writeKey(key, QStringLiteral("0"));
            value = readKey(key);
            if (value.trimmed().toInt(nullptr, 10) >= ResolutionLimit)
                value = QStringLiteral("0");
        }
        if (key == CapturePathKey && !QFileInfo(cutToUtf8Bytes(value, entry.maxBytes)).isDir()) {
            value = defaultValueOf(entry);
            writeCapturePath(value);
        }
        if (entry.textField)
            settings.*entry.textField = cutToUtf8Bytes(value, entry.maxBytes);
        else
            settings.*entry.intField = parseInt(entry.parse, value);
    }
    return 0;
}
