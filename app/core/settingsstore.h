// SPDX-License-Identifier: GPL-2.0-or-later
// The settings file "PLEXO.ini" (group "BASIC_INFO") and the record loaded from it.
#pragma once

#include "core/settingsrecord.h"

#include <QString>

// Every read and write opens the file anew; nothing is cached but the record.
// Writes replace the file atomically, so a crash never leaves half a file behind.
class SettingsStore {
public:
    static constexpr const char *Group = "BASIC_INFO";
    static constexpr const char *FileName = "PLEXO.ini";

    // Builds the settings folder, writes the defaults file on a first start and loads
    // every key into record(), writing back defaults for missing or invalid values.
    // Never fails: whatever cannot be read loads as its default. Returns 0.
    static int initialise();

    // The process-wide record.
    static SettingsRecord &record();

    // The value of a key, or an empty text when the key is missing.
    static QString readKey(const QString &key);

    // Writes one key; false when the file could not be written.
    static bool writeKey(const QString &key, const QString &value);
    static bool writeCapturePath(const QString &path);

    // $XDG_CONFIG_HOME (else ~/.config), then the brand's settings sub-folder.
    static QString folder();
    static QString filePath();

    // The XDG documents folder, then the brand's capture folder name.
    static QString defaultCapturePath();

    // The longest prefix of text that fits maxBytes of UTF-8 without splitting a character.
    static QString cutToUtf8Bytes(const QString &text, int maxBytes);
};
