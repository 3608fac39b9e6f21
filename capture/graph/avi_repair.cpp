// SPDX-License-Identifier: GPL-2.0-or-later
// RIFF walk over an interrupted AVI: sizes, counts and index rewritten in place.
#include "avi_repair.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <unistd.h>
#include <vector>

namespace plexo {

namespace {

uint32_t le32(const uint8_t *p)
{
    return uint32_t(p[0]) | uint32_t(p[1]) << 8 | uint32_t(p[2]) << 16 | uint32_t(p[3]) << 24;
}

void put32(uint8_t *p, uint32_t v)
{
    p[0] = uint8_t(v);
    p[1] = uint8_t(v >> 8);
    p[2] = uint8_t(v >> 16);
    p[3] = uint8_t(v >> 24);
}

struct Stream {
    size_t strhOffset = 0; // file offset of the strh data
    bool video = false;
    uint32_t blockAlign = 1;
    uint32_t chunks = 0;
    uint64_t bytes = 0;
};

} // namespace

bool repairAvi(const std::string &path)
{
    FILE *file = std::fopen(path.c_str(), "r+b");
    if (!file)
        return false;
    std::vector<uint8_t> data;
    uint8_t block[65536];
    size_t n;
    while ((n = std::fread(block, 1, sizeof block, file)) > 0)
        data.insert(data.end(), block, block + n);
    if (data.size() < 12 || std::memcmp(data.data(), "RIFF", 4) || std::memcmp(&data[8], "AVI ", 4)) {
        std::fclose(file);
        return false;
    }

    // Top-level lists: the header list with its streams, then the movie list.
    std::vector<Stream> streams;
    size_t avihOffset = 0, moviOffset = 0;
    for (size_t pos = 12; pos + 8 <= data.size() && !moviOffset;) {
        const uint32_t size = le32(&data[pos + 4]);
        const bool isList = !std::memcmp(&data[pos], "LIST", 4) && pos + 12 <= data.size();
        if (isList && !std::memcmp(&data[pos + 8], "movi", 4)) {
            moviOffset = pos;
            break;
        }
        if (isList && !std::memcmp(&data[pos + 8], "hdrl", 4)) {
            const size_t end = std::min(data.size(), size_t(pos) + 8 + size);
            for (size_t p = pos + 12; p + 8 <= end;) {
                const uint32_t s = le32(&data[p + 4]);
                if (!std::memcmp(&data[p], "avih", 4)) {
                    avihOffset = p + 8;
                } else if (!std::memcmp(&data[p], "LIST", 4) && !std::memcmp(&data[p + 8], "strl", 4)) {
                    Stream stream;
                    for (size_t q = p + 12; q + 8 <= p + 8 + s && q + 8 <= end;) {
                        const uint32_t qs = le32(&data[q + 4]);
                        if (!std::memcmp(&data[q], "strh", 4) && q + 12 <= end) {
                            stream.strhOffset = q + 8;
                            stream.video = !std::memcmp(&data[q + 8], "vids", 4);
                        } else if (!std::memcmp(&data[q], "strf", 4) && !stream.video
                                   && q + 8 + 14 <= end) {
                            stream.blockAlign = std::max<uint32_t>(1, data[q + 8 + 12]
                                                                       | data[q + 8 + 13] << 8);
                        }
                        q += 8 + qs + (qs & 1);
                    }
                    streams.push_back(stream);
                    p += 8 + s + (s & 1);
                    continue;
                }
                p += 8 + s + (s & 1);
            }
        }
        pos += 8 + size + (size & 1);
    }
    if (!moviOffset) {
        std::fclose(file);
        return false;
    }

    // Complete chunks of the movie list; a torn one ends it.
    std::vector<uint8_t> index;
    size_t end = moviOffset + 12;
    while (end + 8 <= data.size()) {
        const uint32_t size = le32(&data[end + 4]);
        const size_t next = end + 8 + size + (size & 1);
        if (next > data.size() || !std::memcmp(&data[end], "idx1", 4))
            break;
        const bool streamChunk = data[end] >= '0' && data[end] <= '9' && data[end + 1] >= '0'
                                 && data[end + 1] <= '9';
        const unsigned streamNumber = (data[end] - '0') * 10 + (data[end + 1] - '0');
        if (!streamChunk || streamNumber >= streams.size()) {
            end = next; // padding or list chunks carry no frames
            continue;
        }
        streams[streamNumber].chunks++;
        streams[streamNumber].bytes += size;
        uint8_t entry[16];
        std::memcpy(entry, &data[end], 4);
        put32(entry + 4, 0x10); // key frame
        put32(entry + 8, uint32_t(end - (moviOffset + 8)));
        put32(entry + 12, size);
        index.insert(index.end(), entry, entry + 16);
        end = next;
    }

    // Headers first: they rewrite bytes the file already has.
    uint8_t word[4];
    auto writeAt = [&](size_t offset, uint32_t value) {
        put32(word, value);
        return std::fseek(file, long(offset), SEEK_SET) == 0 && std::fwrite(word, 1, 4, file) == 4;
    };
    bool ok = writeAt(moviOffset + 4, uint32_t(end - moviOffset - 8));
    for (const Stream &stream : streams) {
        if (!stream.strhOffset)
            continue;
        const uint32_t length = stream.video ? stream.chunks : uint32_t(stream.bytes / stream.blockAlign);
        ok = writeAt(stream.strhOffset + 32, length) && ok;
        if (stream.video && avihOffset)
            ok = writeAt(avihOffset + 16, stream.chunks) && ok;
    }
    std::fflush(file);
    ok = ftruncate(fileno(file), off_t(end)) == 0 && ok;

    // The index only when it fits; without it players scan the movie list.
    bool indexed = false;
    if (std::fseek(file, long(end), SEEK_SET) == 0) {
        uint8_t header[8] = {'i', 'd', 'x', '1'};
        put32(header + 4, uint32_t(index.size()));
        indexed = std::fwrite(header, 1, 8, file) == 8
                  && std::fwrite(index.data(), 1, index.size(), file) == index.size()
                  && std::fflush(file) == 0;
    }
    const size_t total = indexed ? end + 8 + index.size() : end;
    if (!indexed) {
        std::clearerr(file);
        ok = ftruncate(fileno(file), off_t(end)) == 0 && ok;
    }
    if (avihOffset) {
        const uint32_t flags = le32(&data[avihOffset + 12]);
        ok = writeAt(avihOffset + 12, indexed ? flags | 0x10 : flags & ~0x30u) && ok;
    }
    ok = writeAt(4, uint32_t(total - 8)) && ok;
    ok = std::fclose(file) == 0 && ok;
    return ok;
}

} // namespace plexo
