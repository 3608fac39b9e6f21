// SPDX-License-Identifier: GPL-2.0-or-later
// The still-capture frame store: whole frames handed from the streaming thread to readers.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <mutex>
#include <vector>

namespace plexo {

struct FrameSize {
    int width = 0;
    int height = 0;
};

// A frame the store keeps by reference instead of copying it.
class SharedFrame
{
public:
    virtual ~SharedFrame() = default;
    // Writes the frame, rows bottom-up, into `dest`; false when it cannot.
    // Called on reader threads, possibly several at once.
    virtual bool writeBottomUp(uint8_t *dest) const = 0;
    // As writeBottomUp, at the smallest size the frame comes at cheaply that
    // still covers `wanted` (its own size when none does), in at most
    // `capacity` bytes. `written` gets the size written, or the size needed
    // when it did not fit.
    virtual bool writeCoveringBottomUp(uint8_t *dest, size_t capacity, FrameSize wanted,
                                       FrameSize *written) const = 0;
};

// Copies `height` top-down rows into `dest` bottom-up, rows packed.
void copyRowsBottomUp(uint8_t *dest, const uint8_t *rows, size_t rowBytes, size_t stride,
                      size_t height);

// The writer fills a slot nobody reads, then publishes it; readers copy the
// published slot while it is pinned. Locks are held only to pick or publish
// a slot, never during a copy, so the streaming thread never waits on a
// reader's copy. The polling reader gets each frame at most once; a frame
// that arrives before the previous one was taken replaces it.
class FrameStore
{
public:
    // Streaming thread. Copies `height` rows of `rowBytes` from top-down
    // `rows` (row pitch `stride`) and stores them bottom-up. False when no
    // memory could be had; the frame is then dropped.
    bool storeFlipped(double sampleTime, const uint8_t *rows, size_t rowBytes, size_t stride,
                      size_t height);
    // Stores `length` bytes as they are.
    bool store(double sampleTime, const uint8_t *data, size_t length);
    // Keeps a frame someone else owns instead of copying it: `owner` holds
    // the top-down rows alive and unchanged until the store lets go of it.
    // Readers then copy it bottom-up. Costs the streaming thread no copy.
    bool storeShared(double sampleTime, std::shared_ptr<const void> owner, const uint8_t *rows,
                     size_t rowBytes, size_t stride, size_t height);
    // Keeps a frame of `length` bytes that readers ask to write itself out:
    // a frame nobody reads costs nothing more.
    bool storeShared(double sampleTime, std::shared_ptr<const SharedFrame> frame, size_t length);

    // Polling reader: copies the newest frame unless it was taken before.
    // Returns the bytes copied, 0 when there is no new frame.
    size_t takeNewest(uint8_t *dest);
    // As takeNewest, for a reader that shows frames at `wanted` size: a shared
    // frame is written at its covering size (SharedFrame::writeCoveringBottomUp)
    // and that size goes to `written`; a frame held as bytes is copied as it
    // is, with `written` {0, 0}. 0 also when the frame does not fit
    // `capacity` (it counts as taken, and `tooLarge` is set).
    size_t takeNewestCovering(uint8_t *dest, size_t capacity, FrameSize wanted, FrameSize *written,
                              bool *tooLarge);
    // Copies the newest complete frame, taken or not; 0 before the first frame.
    size_t copyNewest(uint8_t *dest, double *sampleTime = nullptr);

    // Forgets every frame and frees the memory no reader holds.
    void clear();

    size_t frameCount() const; // frames stored since the last clear

private:
    struct Slot {
        std::vector<uint8_t> bytes;
        size_t size = 0;
        std::shared_ptr<const SharedFrame> shared; // empty for owned bytes
        double sampleTime = 0;
        uint64_t sequence = 0;
        int readers = 0;
        bool writing = false;
    };
    Slot *beginWrite(size_t length);
    void endWrite(Slot *slot, double sampleTime, size_t length);
    // Pins the newest frame (not taken before, with `take`) and has `write`
    // copy it out: write(slot) returns the bytes written, 0 for none.
    template<typename Write>
    size_t readPublished(bool take, double *sampleTime, Write write);
    size_t copyPublished(uint8_t *dest, bool take, double *sampleTime);

    mutable std::mutex m_mutex;
    std::vector<std::unique_ptr<Slot>> m_slots; // grown, never shrunk while in use
    Slot *m_published = nullptr;
    uint64_t m_sequence = 0;
    uint64_t m_taken = 0;
};

} // namespace plexo
