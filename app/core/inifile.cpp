// SPDX-License-Identifier: GPL-2.0-or-later
// The settings file's plain INI text.
#include "core/inifile.h"

#include <QFile>
#include <QList>

#include <cerrno>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace IniFile {
namespace {

// Far above any real settings file; a bigger "PLEXO.ini" is not one.
constexpr qint64 MaxFileBytes = 1 << 20;

// For the line "[ Camera ]" the name is "Camera", trimmed inside the brackets. "[]" gives an empty
// name. *name is written only when true is returned.
bool isGroupLine(const QByteArray &line, QByteArray *name)
{
    const QByteArray trimmed = line.trimmed();
    if (!trimmed.startsWith('[') || !trimmed.endsWith(']'))
        return false;
    *name = trimmed.mid(1, trimmed.size() - 2).trimmed();
    return true;
}

// The key and raw value of "key=value"; false for comments and other lines.
bool splitEntry(const QByteArray &line, QByteArray *key, QByteArray *raw)
{
    // Comment lines start with ';' or '#' after trimming. Such markers later in a line stay part
    // of the value.
    const QByteArray trimmed = line.trimmed();
    if (trimmed.isEmpty() || trimmed.startsWith(';') || trimmed.startsWith('#'))
        return false;
    const qsizetype equals = trimmed.indexOf('=');
    // This rejects lines with no '=' (indexOf gives −1) and lines with an empty key such as "=x".
    // Only the first '=' splits, so "a=b=c" gives key "a" and value "b=c".
    if (equals <= 0)
        return false;
    *key = trimmed.left(equals).trimmed();
    *raw = trimmed.mid(equals + 1).trimmed();
    return true;
}

// Files written by earlier versions quote some values with backslash escapes; a
// value wholly in quotes is read that way, any other value exactly as written.
QString decode(const QByteArray &raw)
{
    if (raw.size() < 2 || !raw.startsWith('"') || !raw.endsWith('"'))
        return QString::fromUtf8(raw);
    const QString quoted = QString::fromUtf8(raw.mid(1, raw.size() - 2));
    QString out;
    for (qsizetype i = 0; i < quoted.size(); ++i) {
        const QChar c = quoted.at(i);
        // A lone backslash at the very end is kept literally.
        if (c != u'\\' || i + 1 == quoted.size()) {
            out += c;
            continue;
        }
        const QChar next = quoted.at(++i);
        if (next == u'n') {
            out += u'\n';
        } else if (next == u't') {
            out += u'\t';
        } else if (next == u'x') {
            // At most four hex digits are taken after \x, so "\x000d" gives U+000D, the form
            // encode writes for '\r'. If no hex digit follows, the empty text converts to 0.
            qsizetype end = i + 1;
            while (end < quoted.size() && end - i <= 4 && QStringLiteral("0123456789abcdefABCDEF").contains(quoted.at(end)))
                ++end;
            out += QChar(char16_t(quoted.mid(i + 1, end - i - 1).toUShort(nullptr, 16)));
            // Setting i to end − 1 makes the loop's ++i land on the first character after the
            // digits.
            i = end - 1;
        } else {
            out += next;
        }
    }
    return out;
}

// Dropping the empty piece after a final newline keeps rewrites from adding a blank line each
// time. Stripping '\r' lets CRLF files be read, and withValue joins the lines back with '\n' only.
QList<QByteArray> linesOf(const QByteArray &content)
{
    QList<QByteArray> lines = content.split('\n');
    if (!lines.isEmpty() && lines.last().isEmpty())
        lines.removeLast();
    for (QByteArray &line : lines)
        if (line.endsWith('\r'))
            line.chop(1);
    return lines;
}

} // namespace

Status load(const QString &path, QByteArray *content)
{
    content->clear();
    const QByteArray name = QFile::encodeName(path);
    // Non-blocking: opening a FIFO for reading would otherwise wait for a writer.
    const int fd = ::open(name.constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0)
        return errno == ENOENT ? Status::Missing : Status::Unreadable;
    struct stat info {};
    // fstat checks the descriptor already opened, so the file checked is the file read. The size
    // limit is 1 << 20, that is 1,048,576 bytes.
    if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode) || info.st_size > MaxFileBytes) {
        ::close(fd);
        return Status::NotRegular;
    }
    QFile file;
    // With AutoCloseHandle, QFile closes the descriptor once it has opened it, so only this
    // failure path closes it by hand.
    if (!file.open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        ::close(fd);
        return Status::Unreadable;
    }
    *content = file.read(MaxFileBytes);
    return Status::Ok;
}

// Lines before any group header have an empty current group, so an empty group name finds them.
// Groups and keys are compared byte for byte, so case matters.
QString value(const QByteArray &content, const QString &group, const QString &key, bool *found)
{
    const QByteArray wantedGroup = group.toUtf8();
    const QByteArray wantedKey = key.toUtf8();
    QByteArray current;
    QByteArray entryKey, raw;
    QString result;
    bool seen = false;
    for (const QByteArray &line : linesOf(content)) {
        if (isGroupLine(line, &current))
            continue;
        // The last of repeated keys wins, as in other INI readers.
        if (current == wantedGroup && splitEntry(line, &entryKey, &raw) && entryKey == wantedKey) {
            result = decode(raw);
            seen = true;
        }
    }
    if (found)
        *found = seen;
    return result;
}

// If [group] appears more than once, the entry goes after the last non-blank line of the last
// block, while a key in any block is replaced. For example, setting y in [a] of
// "[a]\nx=1\n\n[b]\n" inserts "y=…" right after "x=1".
QByteArray withValue(const QByteArray &content, const QString &group, const QString &key,
                     const QString &value)
{
    const QByteArray wantedGroup = group.toUtf8();
    const QByteArray entry = key.toUtf8() + '=' + encode(value);
    QList<QByteArray> lines = linesOf(content);
    QByteArray current, entryKey, raw;
    qsizetype replaced = -1;
    qsizetype lastInGroup = -1;
    for (qsizetype i = 0; i < lines.size(); ++i) {
        if (isGroupLine(lines[i], &current)) {
            if (current == wantedGroup)
                lastInGroup = i;
            continue;
        }
        if (current != wantedGroup)
            continue;
        if (!lines[i].trimmed().isEmpty())
            lastInGroup = i;
        if (splitEntry(lines[i], &entryKey, &raw) && entryKey == key.toUtf8())
            replaced = i;
    }
    if (replaced >= 0)
        lines[replaced] = entry;
    else if (lastInGroup >= 0)
        lines.insert(lastInGroup + 1, entry);
    else
        lines << '[' + wantedGroup + ']' << entry;
    // The result always ends in one newline. For empty content it is "[group]\nkey=value\n".
    return lines.join('\n') + '\n';
}

QByteArray encode(const QString &value)
{
    // A value stays plain only if reading it back gives it unchanged. Line breaks would split it,
    // edge spaces would be trimmed, and a value wholly in quotes would be decoded. For example, "
    // a" is written as "\" a\"".
    const bool plain = !value.contains(u'\n') && !value.contains(u'\r')
        && value.trimmed() == value && !(value.startsWith(u'"') && value.endsWith(u'"') && value.size() > 1);
    if (plain)
        return value.toUtf8();
    QString out = QStringLiteral("\"");
    for (QChar c : value) {
        if (c == u'"' || c == u'\\')
            out += u'\\';
        if (c == u'\n')
            out += QStringLiteral("\\n");
        else if (c == u'\r')
            out += QStringLiteral("\\x000d");
        else
            out += c;
    }
    return (out + u'"').toUtf8();
}

} // namespace IniFile
