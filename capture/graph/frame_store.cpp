// SPDX-License-Identifier: GPL-2.0-or-later
// Slot hand-over of the frame store.
#include "frame_store.h"

#include <cstring>
#include <new>

namespace kestrix::capture {

namespace {
// The published frame, one per reader kind and the writer's; more only if
// readers pile up.
constexpr size_t kMaxSlots = 8;
} // namespace

FrameStore::Slot *FrameStore::beginWrite(size_t length)
{
    Slot *slot = nullptr;
    {
        std::lock_guard lock(m_mutex);
        for (auto &candidate : m_slots) {
            if (candidate.get() != m_published && candidate->readers == 0 && !candidate->writing) {
                slot = candidate.get();
                break;
            }
        }
        if (!slot) {
            if (m_slots.size() >= kMaxSlots)
                return nullptr;
            m_slots.push_back(std::make_unique<Slot>());
            slot = m_slots.back().get();
        }
        slot->writing = true;
    }
    slot->owner.reset(); // the previous shared frame goes back to its owner
    // Only the writer touches a slot marked writing: grow it outside the lock.
    if (slot->bytes.size() < length) {
        try {
            slot->bytes.resize(length);
        } catch (const std::bad_alloc &) {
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
    slot->sequence = ++m_sequence;
    slot->writing = false;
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
    for (size_t y = 0; y < height; ++y)
        std::memcpy(out + (height - 1 - y) * rowBytes, rows + y * stride, rowBytes);
    endWrite(slot, sampleTime, length);
    return true;
}

bool FrameStore::storeShared(double sampleTime, std::shared_ptr<const void> owner,
                             const uint8_t *rows, size_t rowBytes, size_t stride, size_t height)
{
    Slot *slot = beginWrite(0);
    if (!slot)
        return false;
    slot->owner = std::move(owner);
    slot->rows = rows;
    slot->rowBytes = rowBytes;
    slot->stride = stride;
    slot->height = height;
    endWrite(slot, sampleTime, rowBytes * height);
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

size_t FrameStore::copyPublished(uint8_t *dest, bool take, double *sampleTime)
{
    Slot *slot = nullptr;
    size_t size = 0;
    {
        std::lock_guard lock(m_mutex);
        if (!m_published || (take && m_published->sequence == m_taken))
            return 0;
        slot = m_published;
        ++slot->readers;
        size = slot->size;
        if (take)
            m_taken = slot->sequence;
        if (sampleTime)
            *sampleTime = slot->sampleTime;
    }
    // A pinned slot is neither rewritten nor freed until the pin is dropped.
    if (slot->owner) {
        for (size_t y = 0; y < slot->height; ++y)
            std::memcpy(dest + (slot->height - 1 - y) * slot->rowBytes,
                        slot->rows + y * slot->stride, slot->rowBytes);
    } else {
        std::memcpy(dest, slot->bytes.data(), size);
    }
    std::lock_guard lock(m_mutex);
    --slot->readers;
    return size;
}

size_t FrameStore::takeNewest(uint8_t *dest)
{
    return copyPublished(dest, true, nullptr);
}

size_t FrameStore::copyNewest(uint8_t *dest, double *sampleTime)
{
    return copyPublished(dest, false, sampleTime);
}

void FrameStore::clear()
{
    std::lock_guard lock(m_mutex);
    m_published = nullptr;
    m_sequence = 0;
    m_taken = 0;
    for (auto &slot : m_slots) {
        if (slot->readers == 0 && !slot->writing) {
            slot->bytes = std::vector<uint8_t>();
            slot->owner.reset();
            slot->size = 0;
        }
    }
}

size_t FrameStore::frameCount() const
{
    std::lock_guard lock(m_mutex);
    return m_sequence;
}

} // namespace kestrix::capture
