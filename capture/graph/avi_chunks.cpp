// SPDX-License-Identifier: GPL-2.0-or-later
// RIFF chunk walk over an AVI, with every size bounded by the file's length.
#include "avi_chunks.h"

#include <algorithm>
#include <cstring>

namespace plexo {

namespace {

// Little-endian: the bytes 10 02 00 00 give 0x210 = 528.
uint32_t le32(const uint8_t *p)
{
    return uint32_t(p[0]) | uint32_t(p[1]) << 8 | uint32_t(p[2]) << 16 | uint32_t(p[3]) << 24;
}

struct Chunk {
    char id[4];
    uint32_t size = 0;
    char listType[4] = {}; // for LIST and RIFF chunks, when there is room
    uint64_t next = 0;     // offset after the chunk and its pad byte (64-bit: no wrap)
};

bool readChunk(const ReadAt &read, uint64_t at, uint64_t end, Chunk *chunk)
{
    uint8_t head[12];
    // At least 8 bytes must remain before end for the header; at > end is tested first so that end
    // - at cannot wrap.
    if (at > end || end - at < 8 || !read(at, head, 8))
        return false;
    std::memcpy(chunk->id, head, 4);
    chunk->size = le32(head + 4);
    // Example: a chunk at 12 with size 101 ends at 12 + 8 + 101 + 1 = 122, with the odd size
    // adding a pad byte.
    chunk->next = at + 8 + uint64_t(chunk->size) + (chunk->size & 1);
    std::memset(chunk->listType, 0, 4);
    const bool list = !std::memcmp(chunk->id, "LIST", 4) || !std::memcmp(chunk->id, "RIFF", 4);
    // Without 12 bytes of room the list type stays zero, and it matches no list name.
    if (list && end - at >= 12 && read(at + 8, head + 8, 4))
        std::memcpy(chunk->listType, head + 8, 4);
    return true;
}

bool is(const char *fourcc, const char *text)
{
    return !std::memcmp(fourcc, text, 4);
}

void walkStreamList(const ReadAt &read, uint64_t from, uint64_t end, AviStream *stream)
{
    Chunk chunk;
    for (uint64_t at = from; readChunk(read, at, end, &chunk); at = chunk.next) {
        // The first four bytes of strh data are the stream type; the data offset is kept in the
        // stream.
        if (is(chunk.id, "strh") && end - at >= 12) {
            uint8_t type[4];
            if (read(at + 8, type, 4)) {
                stream->strhOffset = at + 8;
                stream->video = !std::memcmp(type, "vids", 4);
            }
        } else if (is(chunk.id, "strf") && !stream->video && end - at >= 8 + 14) {
            uint8_t align[2];
            if (read(at + 8 + 12, align, 2))
                stream->blockAlign = std::max<uint32_t>(1, align[0] | align[1] << 8);
        }
    }
}

void walkHeaderList(const ReadAt &read, uint64_t from, uint64_t end, AviLayout *layout)
{
    Chunk chunk;
    for (uint64_t at = from; readChunk(read, at, end, &chunk); at = chunk.next) {
        if (is(chunk.id, "avih") && end - at >= 8 + 20) {
            layout->avihOffset = at + 8;
        } else if (is(chunk.id, "LIST") && is(chunk.listType, "strl")) {
            // A forged stream count cannot grow the table beyond what the list holds.
            if (layout->streams.size() >= 100)
                return;
            AviStream stream;
            // The walk is bounded by the nearer of the list's own end and its parent's end, so a
            // forged size cannot reach past either.
            walkStreamList(read, at + 12, std::min(chunk.next, end), &stream);
            layout->streams.push_back(stream);
        }
    }
}

void put32(uint8_t *p, uint32_t v)
{
    p[0] = uint8_t(v);
    p[1] = uint8_t(v >> 8);
    p[2] = uint8_t(v >> 16);
    p[3] = uint8_t(v >> 24);
}

void walkMovieList(const ReadAt &read, uint64_t fileLength, AviLayout *layout)
{
    // Chunk data begins after the list's 8-byte header and its 4-byte "movi" type.
    const uint64_t dataStart = layout->moviOffset + 12;
    uint64_t at = dataStart;
    Chunk chunk;
    while (readChunk(read, at, fileLength, &chunk)) {
        if (is(chunk.id, "idx1")) {
            // The index counts as present when it fits in the file, with a missing final pad byte
            // allowed.
            layout->indexFollows = chunk.next <= fileLength + (chunk.size & 1);
            break;
        }
        if (is(chunk.id, "RIFF")) {
            // Another RIFF segment follows, and the walk stops there.
            layout->moreRiff = true;
            break;
        }
        if (chunk.next > fileLength + (chunk.size & 1))
            break; // torn: the cut ends the movie list
        const bool streamChunk = chunk.id[0] >= '0' && chunk.id[0] <= '9' && chunk.id[1] >= '0'
                                 && chunk.id[1] <= '9';
        // Example: "01wb" gives stream 1. The number is computed for any id but used only when
        // both characters are digits and that stream exists.
        const unsigned number = unsigned(chunk.id[0] - '0') * 10 + unsigned(chunk.id[1] - '0');
        if (streamChunk && number < layout->streams.size()) {
            AviStream &stream = layout->streams[number];
            stream.chunks++;
            stream.bytes += chunk.size;
            uint8_t entry[16];
            std::memcpy(entry, chunk.id, 4);
            put32(entry + 4, 0x10); // key frame
            // Offsets count from the "movi" type field: the first chunk, at moviOffset + 12, gets
            // offset 4.
            put32(entry + 8, uint32_t(at - (layout->moviOffset + 8)));
            put32(entry + 12, chunk.size);
            layout->index.insert(layout->index.end(), entry, entry + 16);
        }
        at = std::min(chunk.next, fileLength); // a pad byte may be missing at the very end
        // framesEnd follows the end of the last chunk accepted.
        layout->framesEnd = at;
    }
    // When no chunk was read, the frames end where the data starts.
    if (layout->framesEnd < dataStart)
        layout->framesEnd = dataStart;
}

} // namespace

bool walkAvi(const ReadAt &read, uint64_t fileLength, AviLayout *layout)
{
    *layout = AviLayout();
    uint8_t head[12];
    if (fileLength < 12 || !read(0, head, 12) || std::memcmp(head, "RIFF", 4)
        || std::memcmp(head + 8, "AVI ", 4))
        return false;
    layout->riffSize = le32(head + 4);
    Chunk chunk;
    for (uint64_t at = 12; readChunk(read, at, fileLength, &chunk); at = chunk.next) {
        if (is(chunk.id, "LIST") && is(chunk.listType, "movi")) {
            // The movi list must have its full 12-byte header inside the file.
            if (fileLength - at < 12)
                return false;
            layout->moviOffset = at;
            layout->moviSize = chunk.size;
            break;
        }
        if (is(chunk.id, "LIST") && is(chunk.listType, "hdrl"))
            walkHeaderList(read, at + 12, std::min(chunk.next, fileLength), layout);
    }
    // moviOffset stays 0 when no movi list was found, since a real one lies at 12 or later.
    if (!layout->moviOffset)
        return false;
    walkMovieList(read, fileLength, layout);
    return true;
}

bool aviIsWhole(const AviLayout &layout, uint64_t fileLength)
{
    // Whole means that an index follows, there is a single RIFF segment, the RIFF size plus its
    // 8-byte header equals the file length (1000 for a 1008-byte file), and the movi list ends
    // where the last frame does.
    return layout.indexFollows && !layout.moreRiff
           && uint64_t(layout.riffSize) + 8 == fileLength
           && layout.moviOffset + 8 + layout.moviSize == layout.framesEnd;
}

} // namespace plexo
