// SPDX-License-Identifier: GPL-2.0-or-later
// Feeds arbitrary bytes as a file to the AVI chunk walker: it must end, stay inside
// the file, and describe only chunks that are there.
#include "avi_chunks.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {

[[noreturn]] void fail(const char *what)
{
    std::fprintf(stderr, "%s\n", what);
    std::abort();
}

uint32_t le32(const uint8_t *p)
{
    return uint32_t(p[0]) | uint32_t(p[1]) << 8 | uint32_t(p[2]) << 16 | uint32_t(p[3]) << 24;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const plexo::ReadAt read = [&](uint64_t offset, uint8_t *out, size_t count) {
        if (offset > size || size - offset < count)
            return false;
        std::memcpy(out, data + offset, count);
        return true;
    };
    plexo::AviLayout layout;
    if (!plexo::walkAvi(read, size, &layout))
        return 0;
    if (layout.moviOffset + 12 > size || layout.framesEnd > size
        || layout.framesEnd < layout.moviOffset + 12)
        fail("movie list outside the file");
    if (layout.index.size() % 16)
        fail("torn index entry");
    uint64_t chunks = 0;
    for (const plexo::AviStream &stream : layout.streams) {
        if (stream.strhOffset && stream.strhOffset + 4 > size)
            fail("stream header outside the file");
        chunks += stream.chunks;
    }
    if (chunks * 16 != layout.index.size())
        fail("index does not list every counted chunk");
    // Every indexed chunk lies whole inside the kept movie list.
    for (size_t at = 0; at < layout.index.size(); at += 16) {
        const uint64_t offset = layout.moviOffset + 8 + le32(&layout.index[at + 8]);
        const uint64_t length = le32(&layout.index[at + 12]);
        if (offset + 8 + length > layout.framesEnd)
            fail("indexed chunk beyond the kept frames");
        if (std::memcmp(data + offset, &layout.index[at], 4))
            fail("index entry names another chunk");
    }
    plexo::aviIsWhole(layout, size);
    return 0;
}
