// SPDX-License-Identifier: GPL-2.0-or-later
// The program's diagnostic lines: plain lines on stderr when KESTRIX_DEBUG is set.
#pragma once

#include <QString>
#include <functional>

// Writes one diagnostic line, e.g. "Enter MainForm::QueryTimer -> Device is gone !!!".
void logLine(const QString &line);

// Tests capture the lines by installing a sink; an empty function restores stderr.
// The sink receives every line, whether or not KESTRIX_DEBUG is set.
using LogSink = std::function<void(const QString &)>;
void setLogSink(LogSink sink);
