// SPDX-License-Identifier: GPL-2.0-or-later
// Feeds arbitrary text to the clipboard record parser and checks that what it accepts
// survives being written and read again.
#include "annotation/clipboardrecord.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {

void check(const QString &text)
{
    for (const ClipboardRecord &record : ClipboardFormat::parse(text)) {
        const QString written = ClipboardFormat::format(record);
        const QList<ClipboardRecord> again = ClipboardFormat::parse(written);
        if (again.size() != 1 || ClipboardFormat::format(again.first()) != written) {
            fprintf(stderr, "record does not survive a round trip: %s\n",
                    written.toUtf8().constData());
            abort();
        }
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const auto *chars = reinterpret_cast<const char *>(data);
    check(QString::fromUtf8(chars, qsizetype(size)));
    // The clipboard hands over UTF-16; odd code units (lone surrogates) must not hurt either.
    QString wide(qsizetype(size / 2), Qt::Uninitialized);
    memcpy(wide.data(), data, size / 2 * sizeof(QChar)); // the input need not be aligned
    check(wide);
    return 0;
}
