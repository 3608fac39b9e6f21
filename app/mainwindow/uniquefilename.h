// SPDX-License-Identifier: GPL-2.0-or-later
// File names that never replace an existing file.
#pragma once

#include <QString>

// folder/base + suffix, or with "-2", "-3", ... after base when that name is taken.
QString uniqueFileName(const QString &folder, const QString &base, const QString &suffix);
