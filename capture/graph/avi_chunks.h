// SPDX-License-Identifier: GPL-2.0-or-later
// Walking the RIFF chunks of an AVI file that may be cut short or forged.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <vector>

namespace plexo {

// Reads exactly `size` bytes at `offset`; false when they are not all there.
using ReadAt = std::function<bool(uint64_t offset, uint8_t *data, size_t size)>;

struct AviStream {
    uint64_t strhOffset = 0; // file offset of the strh data, 0 when absent
    bool video = false;
    uint32_t blockAlign = 1;
    uint32_t chunks = 0;
    uint64_t bytes = 0;
};

struct AviLayout {
    uint32_t riffSize = 0;      // as the header says
    uint64_t avihOffset = 0;    // file offset of the avih data, 0 when absent
    std::vector<AviStream> streams;
    uint64_t moviOffset = 0;    // the movie LIST chunk, 0 when absent
    uint32_t moviSize = 0;      // as its header says
    uint64_t framesEnd = 0;     // end of the last complete chunk of the movie list
    bool indexFollows = false;  // an idx1 chunk that fits starts at framesEnd
    bool moreRiff = false;      // another RIFF (an OpenDML extension) follows the movie list
    std::vector<uint8_t> index; // idx1 entries (16 bytes each) for the chunks found
};

// Walks the header list and the movie list. Every size read from the file is
// bounded by fileLength, so a forged or torn size ends the walk instead of
// looping or reading outside the file. False when it is not a RIFF AVI with
// a movie list.
bool walkAvi(const ReadAt &read, uint64_t fileLength, AviLayout *layout);

// True when the layout describes a file that needs nothing: its sizes match
// the file and its index is present.
bool aviIsWhole(const AviLayout &layout, uint64_t fileLength);

} // namespace plexo
