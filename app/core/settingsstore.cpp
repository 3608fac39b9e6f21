// SPDX-License-Identifier: GPL-2.0-or-later
// The settings file "PLEXO.ini" (group "BASIC_INFO") and the record loaded from it.
#include "core/settingsstore.h"

#include "core/brand.h"
#include "core/inifile.h"
#include "core/log.h"

#include <QDir>
#include <QFileInfo>
#include <QSaveFile>
#include <QStandardPaths>
#include <QStringList>

#include <array>
#include <climits>

namespace {

// How a stored text becomes a record field; parseInt applies the three number forms, and Text goes
// to a string field unparsed.
enum class Parse {
    Hex,            // flags: "1", "0"; other text as base 16
    // Under Decimal, "12abc" gives 0, while LeadingDecimal gives 12; Hex reads "10" as 16.
    Decimal,        // the whole text as base 10, else 0
    LeadingDecimal, // optional sign and the digits before the first non-digit
    Text,           // copied, cut at the field's size
};

// Each entry sets exactly one of intField and textField; maxBytes matters only for text fields and
// is 0 otherwise.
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
// Stored Resolution values of 101 or more are reset to 0 at load.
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

// CapturePath's table default is an empty placeholder; its real default is computed here from the
// documents folder.
QString defaultValueOf(const KeyEntry &entry)
{
    if (qstrcmp(entry.name, CapturePathKey) == 0)
        return SettingsStore::defaultCapturePath();
    return QString::fromUtf8(entry.defaultValue);
}

// Leading spaces and one sign are skipped, then digits are read until the first other character: "
// -12abc" gives -12, and "abc" gives 0.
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
        // Checked after each digit, so value never exceeds INT_MAX before the next multiply;
        // "-2147483649" clamps to INT_MIN.
        if (value > INT_MAX)
            return negative ? INT_MIN : INT_MAX;
    }
    return int(negative ? -value : value);
}

int parseInt(Parse parse, const QString &text)
{
    switch (parse) {
    case Parse::Hex:
        // Hex reads "1" and "0" as themselves and "ff" as 255; text that does not parse gives 0.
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

// The defaults file of a first start, written in load order.
void writeDefaultsFile(const QString &path)
{
    // Keys without a default (AudioName) are left out, so the first load finds them missing and
    // keeps them empty.
    QByteArray text = QByteArray("[") + SettingsStore::Group + "]\n";
    for (const KeyEntry &entry : keyTable) {
        if (entry.defaultValue)
            text += QByteArray(entry.name) + '=' + IniFile::encode(defaultValueOf(entry)) + '\n';
    }
    QSaveFile file(path);
    // A failed write is only logged: the load that follows still falls back to each default.
    if (!file.open(QIODevice::WriteOnly) || file.write(text) != text.size() || !file.commit())
        logLine(logcat::Settings, LogLevel::Warning, "SettingsStore::initialise -> cannot write " + path + ": " + file.errorString());
}

// read, else write the default and read again; the default when the file stays silent
QString loadValue(const KeyEntry &entry)
{
    QString value = SettingsStore::readKey(QString::fromUtf8(entry.name));
    // An empty value counts as missing; a key with no default returns empty as it is.
    if (!value.isEmpty() || !entry.defaultValue)
        return value;
    const QString fallback = defaultValueOf(entry);
    // Writing and then reading back makes the record match the file; when the write fails, the
    // read stays empty and the fallback is used.
    SettingsStore::writeKey(QString::fromUtf8(entry.name), fallback);
    value = SettingsStore::readKey(QString::fromUtf8(entry.name));
    return value.isEmpty() ? fallback : value;
}

// Say once why the settings stay in memory: one line, not one per key.
void reportUnusableFile(IniFile::Status status, const QString &path)
{
    static QString reportedPath;
    // Ok and Missing stay silent; any other status is logged once, and again only for a path
    // different from the last one reported.
    if (reportedPath == path || status == IniFile::Status::Ok || status == IniFile::Status::Missing)
        return;
    reportedPath = path;
    logLine(logcat::Settings, LogLevel::Warning, "SettingsStore -> " + path
            + (status == IniFile::Status::NotRegular
                   ? QStringLiteral(" is not a regular file; settings are kept in memory")
                   : QStringLiteral(" cannot be read; settings are kept in memory")));
}

} // namespace

QString SettingsStore::folder()
{
    QString base = qEnvironmentVariable("XDG_CONFIG_HOME");
    // A relative XDG_CONFIG_HOME is ignored like an unset one: "cfg" gives ~/.config.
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
    // When no documents location is known, ~/Documents is assumed.
    if (documents.isEmpty())
        documents = QDir::homePath() + QStringLiteral("/Documents");
    return QDir::cleanPath(documents + u'/' + currentBrand().captureFolder);
}

SettingsRecord &SettingsStore::record()
{
    // Created at the first call and shared by the whole process; initialise() resets it.
    static SettingsRecord settings;
    return settings;
}

QString SettingsStore::cutToUtf8Bytes(const QString &text, int maxBytes)
{
    const QByteArray utf8 = text.toUtf8();
    if (utf8.size() <= maxBytes)
        return text;
    qsizetype end = maxBytes;
    // Example: "aé" is the bytes 61 C3 A9; with maxBytes 2, byte 2 is a continuation byte, so end
    // moves back to 1 and "a" is returned.
    while (end > 0 && (uchar(utf8.at(end)) & 0xC0) == 0x80)
        --end; // utf8[end] continues a character that started before the cut
    return QString::fromUtf8(utf8.left(end));
}

QString SettingsStore::readKey(const QString &key)
{
    QByteArray content;
    // The whole file is loaded on every call; nothing is cached between reads.
    const IniFile::Status status = IniFile::load(filePath(), &content);
    reportUnusableFile(status, filePath());
    return IniFile::value(content, QString::fromUtf8(Group), key);
}

bool SettingsStore::writeKey(const QString &key, const QString &value)
{
    const QString path = filePath();
    QByteArray content;
    const IniFile::Status status = IniFile::load(path, &content);
    reportUnusableFile(status, path);
    // Only a regular file (or none yet) is replaced: never a FIFO or device in its place.
    if (status != IniFile::Status::Ok && status != IniFile::Status::Missing)
        return false;
    const QString group = QString::fromUtf8(Group);
    bool found = false;
    // An identical value already present skips the write; found keeps an empty value from counting
    // as present when the key is absent.
    if (IniFile::value(content, group, key, &found) == value && found)
        return true;
    // The new content is built in memory, and QSaveFile swaps it in only at commit, so a failed
    // write leaves the old file.
    const QByteArray text = IniFile::withValue(content, group, key, value);
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(text) != text.size() || !file.commit()) {
        logLine(logcat::Settings, LogLevel::Warning, "SettingsStore::writeKey -> cannot write " + key + " to " + path);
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
    // Resets every field to its built-in default before loading, so a second call starts fresh.
    settings = SettingsRecord{};

    QDir().mkpath(folder());
    // A dangling symlink is not treated as absent, so the defaults file never replaces a link.
    if (!QFileInfo(filePath()).exists() && !QFileInfo(filePath()).isSymLink())
        writeDefaultsFile(filePath());

    for (const KeyEntry &entry : keyTable) {
        const QString key = QString::fromUtf8(entry.name);
        QString value = loadValue(entry);
        // For example, a stored "150" is rewritten as "0" and read back; if the write did not
        // take, "0" is used anyway.
        if (key == ResolutionKey && value.trimmed().toInt(nullptr, 10) >= ResolutionLimit) {
            writeKey(key, QStringLiteral("0"));
            value = readKey(key);
            if (value.trimmed().toInt(nullptr, 10) >= ResolutionLimit)
                value = QStringLiteral("0");
        }
        // The folder test uses the value cut to 511 bytes, the same text the record will hold.
        if (key == CapturePathKey && !QFileInfo(cutToUtf8Bytes(value, entry.maxBytes)).isDir()) {
            value = defaultValueOf(entry);
            writeCapturePath(value);
        }
        // Text fields are cut to their byte limit; number fields are parsed by their entry's Parse
        // form.
        if (entry.textField)
            settings.*entry.textField = cutToUtf8Bytes(value, entry.maxBytes);
        else
            settings.*entry.intField = parseInt(entry.parse, value);
    }
    // Always 0: every failure above has already fallen back to a default.
    return 0;
}
