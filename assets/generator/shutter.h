// SPDX-License-Identifier: GPL-2.0-or-later
// The capture key's shutter sound, synthesised.
#pragma once

#include <QByteArray>

namespace art {

// A mono 16-bit PCM WAV file of a two-click camera shutter, about 0.2 s long.
QByteArray shutterSound();

} // namespace art
