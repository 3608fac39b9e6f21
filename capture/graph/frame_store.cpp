// SPDX-License-Identifier: GPL-2.0-or-later
// Slot hand-over of the frame store.
#include "frame_store.h"

#include <cstring>
#if defined(__SSE2__)
#include <emmintrin.h>
#endif
#include <new>
#include <utility>

namespace plexo {

namespace {

// Copies one row straight to memory: the reader's buffer is not read back
// soon, so its old contents need not be fetched into the cache first.
void copyRowStreaming(uint8_t *dest, const uint8_t *source, size_t bytes)
{
#if defined(__SSE2__)
    // Streaming stores need a 16-byte aligned destination, so only an aligned row takes this path;
    // the source is read with unaligned loads. Each row is checked on its own, so when rowBytes is
    // not a multiple of 16 some rows of a frame may stream while others fall back to memcpy.
    if ((reinterpret_cast<uintptr_t>(dest) & 15) == 0) {
        size_t i = 0;
        // Moves 64 bytes per pass: 2560 bytes (640 pixels at 4 bytes) take 40 passes and leave no
        // tail, while 100 bytes take one pass and leave 36.
        for (; i + 64 <= bytes; i += 64) {
            const __m128i a = _mm_loadu_si128(reinterpret_cast<const __m128i *>(source + i));
            const __m128i b = _mm_loadu_si128(reinterpret_cast<const __m128i *>(source + i + 16));
            const __m128i c = _mm_loadu_si128(reinterpret_cast<const __m128i *>(source + i + 32));
            const __m128i d = _mm_loadu_si128(reinterpret_cast<const __m128i *>(source + i + 48));
            _mm_stream_si128(reinterpret_cast<__m128i *>(dest + i), a);
            _mm_stream_si128(reinterpret_cast<__m128i *>(dest + i + 16), b);
            _mm_stream_si128(reinterpret_cast<__m128i *>(dest + i + 32), c);
            _mm_stream_si128(reinterpret_cast<__m128i *>(dest + i + 48), d);
        }
        // The tail, shorter than 64 bytes, goes through the cache with an ordinary copy.
        std::memcpy(dest + i, source + i, bytes - i);
        return;
    }
#endif
    std::memcpy(dest, source, bytes);
}

// The published frame, one per reader kind and the writer's; more only if
// readers pile up.
constexpr size_t kMaxSlots = 8;

// Rows someone else owns, copied out bottom-up by each reader.
class SharedRows final : public SharedFrame
{
public:
    // m_owner keeps the rows alive for as long as any slot or reader holds this frame; the pointer
    // and sizes are only valid while it does.
    SharedRows(std::shared_ptr<const void> owner, const uint8_t *rows, size_t rowBytes,
               size_t stride, size_t height)
        : m_owner(std::move(owner)), m_rows(rows), m_rowBytes(rowBytes), m_stride(stride),
          m_height(height)
    {
    }
    bool writeBottomUp(uint8_t *dest) const override
    {
        copyRowsBottomUp(dest, m_rows, m_rowBytes, m_stride, m_height);
        return true;
    }
    // The wanted size is ignored because this frame comes at one size only, reported as rowBytes /
    // 4 by height, that is, 4 bytes per pixel. Nothing is written when that exceeds capacity, but
    // written still carries the size needed.
    bool writeCoveringBottomUp(uint8_t *dest, size_t capacity, FrameSize,
                               FrameSize *written) const override
    {
        *written = {int(m_rowBytes / 4), int(m_height)};
        if (m_rowBytes * m_height > capacity)
            return false;
        return writeBottomUp(dest);
    }

private:
    std::shared_ptr<const void> m_owner;
    const uint8_t *m_rows;
    size_t m_rowBytes, m_stride, m_height;
};
} // namespace

void copyRowsBottomUp(uint8_t *dest, const uint8_t *rows, size_t rowBytes, size_t stride,
                      size_t height)
{
    // Source row y lands at destination row height-1-y, so with height 480, row 0 goes to row 479.
    // Destination rows are packed at rowBytes, while source rows step by stride.
    for (size_t y = 0; y < height; ++y)
        copyRowStreaming(dest + (height - 1 - y) * rowBytes, rows + y * stride, rowBytes);
#if defined(__SSE2__)
    _mm_sfence(); // the streamed rows are in memory before anyone is told they are there
#endif
}

// Returns a slot marked writing, so no other writer picks it and clear leaves it alone; the caller
// must pass it to endWrite. Returns null when no slot can be had or grown, and the frame is then
// dropped.
FrameStore::Slot *FrameStore::beginWrite(size_t length)
{
    Slot *slot = nullptr;
    {
        std::lock_guard lock(m_mutex);
        for (auto &candidate : m_slots) {
            // A slot is free only if it is not the published one and nobody reads or writes it.
            // With slot A published and slot B pinned by a reader, a third slot is made.
            if (candidate.get() != m_published && candidate->readers == 0 && !candidate->writing) {
                slot = candidate.get();
                break;
            }
        }
        if (!slot) {
            // At most kMaxSlots slots exist; beyond that the writer gives up instead of waiting
            // for readers.
            if (m_slots.size() >= kMaxSlots)
                return nullptr;
            m_slots.push_back(std::make_unique<Slot>());
            slot = m_slots.back().get();
        }
        slot->writing = true;
    }
    // This runs after the lock is dropped.
    slot->shared.reset(); // the previous shared frame goes back to its owner
    // Only the writer touches a slot marked writing: grow it outside the lock.
    if (slot->bytes.size() < length) {
        try {
            slot->bytes.resize(length);
        } catch (const std::bad_alloc &) {
            // The writing mark is cleared under the lock; otherwise the slot would stay unusable.
            std::lock_guard lock(m_mutex);
            slot->writing = false;
            return nullptr;
        }
    }
    return slot;
}

void FrameStore::endWrite(Slot *slot, double sampleTime, size_t length)
{
    std::lock_guard lock(m_mutex);
    slot->size = length;
    slot->sampleTime = sampleTime;
    // Sequences start at 1 after a clear, so a taken mark of 0 never matches a stored frame.
    slot->sequence = ++m_sequence;
    slot->writing = false;
    // The previously published slot can be reused by the next write once its readers drop their
    // pins.
    m_published = slot;
}

bool FrameStore::storeFlipped(double sampleTime, const uint8_t *rows, size_t rowBytes,
                              size_t stride, size_t height)
{
    const size_t length = rowBytes * height;
    Slot *slot = beginWrite(length);
    if (!slot)
        return false;
    uint8_t *out = slot->bytes.data();
    // Uses the same bottom-up order as copyRowsBottomUp, but copies through the cache.
    for (size_t y = 0; y < height; ++y)
        std::memcpy(out + (height - 1 - y) * rowBytes, rows + y * stride, rowBytes);
    endWrite(slot, sampleTime, length);
    return true;
}

bool FrameStore::storeShared(double sampleTime, std::shared_ptr<const void> owner,
                             const uint8_t *rows, size_t rowBytes, size_t stride, size_t height)
{
    std::shared_ptr<const SharedFrame> frame;
    try {
        frame = std::make_shared<SharedRows>(std::move(owner), rows, rowBytes, stride, height);
    } catch (const std::bad_alloc &) {
        return false;
    }
    // Records rowBytes*height as the frame's length, which readers return as the bytes copied.
    return storeShared(sampleTime, std::move(frame), rowBytes * height);
}

bool FrameStore::storeShared(double sampleTime, std::shared_ptr<const SharedFrame> frame,
                             size_t length)
{
    if (!frame)
        return false;
    // Length 0 grows no byte buffer; bytes left from an earlier owned frame stay allocated but
    // unused.
    Slot *slot = beginWrite(0);
    if (!slot)
        return false;
    slot->shared = std::move(frame);
    endWrite(slot, sampleTime, length);
    return true;
}

bool FrameStore::store(double sampleTime, const uint8_t *data, size_t length)
{
    Slot *slot = beginWrite(length);
    if (!slot)
        return false;
    std::memcpy(slot->bytes.data(), data, length);
    endWrite(slot, sampleTime, length);
    return true;
}

template<typename Write>
size_t FrameStore::readPublished(bool take, double *sampleTime, Write write)
{
    Slot *slot = nullptr;
    {
        std::lock_guard lock(m_mutex);
        // With take, a frame whose sequence equals m_taken was already handed out, so 0 is
        // returned. copyNewest passes take false and ignores the mark.
        if (!m_published || (take && m_published->sequence == m_taken))
            return 0;
        slot = m_published;
        // This pin keeps beginWrite and clear from reusing or emptying the slot while write runs
        // without the lock.
        ++slot->readers;
        // The frame counts as taken before it is written, so a failed or oversized write still
        // uses it up.
        if (take)
            m_taken = slot->sequence;
        if (sampleTime)
            *sampleTime = slot->sampleTime;
    }
    // A pinned slot is neither rewritten nor freed until the pin is dropped.
    const size_t size = write(*slot);
    std::lock_guard lock(m_mutex);
    --slot->readers;
    return size;
}

size_t FrameStore::copyPublished(uint8_t *dest, bool take, double *sampleTime)
{
    return readPublished(take, sampleTime, [dest](const Slot &slot) -> size_t {
        // A shared frame reports the stored length on success and 0 when it could not write
        // itself.
        if (slot.shared)
            return slot.shared->writeBottomUp(dest) ? slot.size : 0;
        std::memcpy(dest, slot.bytes.data(), slot.size);
        return slot.size;
    });
}

size_t FrameStore::takeNewestCovering(uint8_t *dest, size_t capacity, FrameSize wanted,
                                      FrameSize *written, bool *tooLarge)
{
    *written = {};
    *tooLarge = false;
    return readPublished(true, nullptr, [&](const Slot &slot) -> size_t {
        if (slot.shared) {
            FrameSize size;
            const bool wrote = slot.shared->writeCoveringBottomUp(dest, capacity, wanted, &size);
            // Derived from the reported size at 4 bytes per pixel, so 1280 by 720 gives 3686400.
            // It is computed even when the write failed, so tooLarge reflects the size needed.
            const size_t bytes = size_t(size.width) * size_t(size.height) * 4;
            *tooLarge = bytes > capacity;
            if (!wrote)
                return 0;
            *written = size;
            return bytes;
        }
        *tooLarge = slot.size > capacity;
        if (*tooLarge)
            return 0;
        std::memcpy(dest, slot.bytes.data(), slot.size);
        return slot.size;
    });
}

size_t FrameStore::takeNewest(uint8_t *dest)
{
    return copyPublished(dest, true, nullptr);
}

size_t FrameStore::copyNewest(uint8_t *dest, double *sampleTime)
{
    return copyPublished(dest, false, sampleTime);
}

// Slots still pinned by a reader or being written keep their contents, and a pending write still
// publishes when it ends.
void FrameStore::clear()
{
    std::lock_guard lock(m_mutex);
    m_published = nullptr;
    m_sequence = 0;
    m_taken = 0;
    for (auto &slot : m_slots) {
        if (slot->readers == 0 && !slot->writing) {
            // Assigning an empty vector frees the capacity, which the vector's clear() would keep.
            slot->bytes = std::vector<uint8_t>();
            slot->shared.reset();
            slot->size = 0;
        }
    }
}

size_t FrameStore::frameCount() const
{
    std::lock_guard lock(m_mutex);
    // Counts published frames only; frames dropped in beginWrite are not counted.
    return m_sequence;
}

} // namespace plexo
