// SPDX-License-Identifier: GPL-2.0-or-later
// The firmware text of a UVC model as the settings panel shows it.
#include "settings/firmwaretext.h"

#include "plexo.h"

#include <QByteArray>

namespace {

constexpr unsigned char signature[] = {0x7D, 0xA2, 0x97, 0x47}; // registers 0x90A-0x90D

// Register bytes as characters; the text ends at the first zero byte.
QString asText(const QByteArray &bytes)
{
    const int end = bytes.indexOf('\0');
    return QString::fromLatin1(end < 0 ? bytes : bytes.left(end));
}

QString genericText()
{
    bool signed_ = true;
    for (int i = 0; i < 4; ++i) {
        unsigned char value = 0;
        if (ReadFromASIC(0x90A + i, &value) != 0 || value != signature[i])
            signed_ = false;
    }
    if (!signed_) {
        char text[36] = {};
        GetFWVersion(text);
        return QString::fromLatin1(text);
    }
    QByteArray bytes;
    for (int address = 0x903; address <= 0x908; ++address) {
        unsigned char value = 0;
        ReadFromASIC(address, &value);
        bytes.append(char(value));
    }
    return asText(bytes);
}

QString heronText()
{
    QByteArray bytes;
    for (int address = 1; address <= 7; ++address) {
        char value = 0;
        ReadFromASIC_Heron(address, &value);
        bytes.append(value);
    }
    return asText(bytes);
}

} // namespace

QString firmwareText(int model)
{
    if (model == PLEXO_MODEL_REGISTER)
        return genericText();
    if (model == PLEXO_MODEL_HERON)
        return heronText();
    return {};
}
