// SPDX-License-Identifier: GPL-2.0-or-later
// UTF-32 to UTF-8 for the paths of the recording and video-file exports.
#include "wide_text.h"

#include <cstdint>

namespace plexo {

std::string wideToUtf8(const wchar_t *text, size_t maxCharacters)
{
    std::string out;
    for (size_t i = 0; text && text[i] && i < maxCharacters; ++i) {
        uint32_t c = uint32_t(text[i]);
        if (c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF))
            c = 0xFFFD; // not a character: the replacement mark
        if (c < 0x80) {
            out += char(c);
        } else if (c < 0x800) {
            out += char(0xC0 | (c >> 6));
            out += char(0x80 | (c & 0x3F));
        } else if (c < 0x10000) {
            out += char(0xE0 | (c >> 12));
            out += char(0x80 | ((c >> 6) & 0x3F));
            out += char(0x80 | (c & 0x3F));
        } else {
            out += char(0xF0 | (c >> 18));
            out += char(0x80 | ((c >> 12) & 0x3F));
            out += char(0x80 | ((c >> 6) & 0x3F));
            out += char(0x80 | (c & 0x3F));
        }
    }
    return out;
}

} // namespace plexo
