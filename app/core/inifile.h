// SPDX-License-Identifier: GPL-2.0-or-later
// The settings file's plain INI text: values are the text after '=' as any INI writer
// writes it (commas, quotes and semicolons are part of the value), so hand-written
// files and ours read the same and a rewrite changes only the key written.
#pragma once

#include <QByteArray>
#include <QString>

namespace IniFile {

enum class Status { Ok, Missing, NotRegular, Unreadable };

// Reads a regular file (after links are resolved) without blocking; anything else
// (a FIFO, a device, a folder, a file larger than a settings file can be) is refused.
Status load(const QString &path, QByteArray *content);

// The value of key in [group]; *found tells a missing key from an empty value.
QString value(const QByteArray &content, const QString &group, const QString &key,
              bool *found = nullptr);

// The content with key set in [group]: replaced in place, else appended to the group,
// else a new group at the end. Every other line stays as it was.
QByteArray withValue(const QByteArray &content, const QString &group, const QString &key,
                     const QString &value);

// One value as it is written: plain when it reads back the same, else quoted.
QByteArray encode(const QString &value);

} // namespace IniFile
