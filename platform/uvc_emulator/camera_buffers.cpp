// SPDX-License-Identifier: GPL-2.0-or-later
// The emulated node's mmap buffer queue and streaming, fed by the simulated camera's frames.
#include "emulated_camera.h"

#include "real_calls.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <ctime>
#include <poll.h>
#include <sys/mman.h>
#include <unistd.h>

namespace kestrix::uvcemu {

namespace {

// Caps the buffer count for both requestBuffers and createBuffers.
constexpr uint32_t maxBuffers = 32; // UVC_MAX_VIDEO_BUFFERS

// Empties the file's count of finished buffers without blocking.
void drainEvents(int fd)
{
    // A zero timeout makes each poll only test readiness, so the loop stops as soon as nothing is
    // left to read.
    pollfd p = {fd, POLLIN, 0};
    uint64_t value;
    // A short or failed read also ends the loop, so an unreadable descriptor cannot keep it
    // spinning.
    while (::poll(&p, 1, 0) == 1 && (p.revents & POLLIN))
        if (real::read(fd, &value, sizeof value) != sizeof value)
            break;
}

} // namespace

int EmulatedCamera::allocateBuffers(uint32_t count, uint32_t length)
{
    // Each buffer starts on a page boundary so it can be mapped on its own: with 4096-byte pages,
    // a length of 614400 gives a stride of 614400, and 614401 gives 618496.
    const size_t page = size_t(sysconf(_SC_PAGESIZE));
    const size_t stride = (length + page - 1) / page * page;
    // The backing memfd is created on first use and grown by later calls, so buffers added by
    // createBuffers sit after the ones already there.
    if (store_ < 0) {
        store_ = memfd_create("uvc-emulator-buffers", MFD_CLOEXEC);
        if (store_ < 0)
            return -errno;
    }
    // New buffers are appended after storeSize_. The total must fit in 32 bits because each
    // buffer's offset is kept as a uint32_t and handed out as its mmap offset.
    const size_t size = storeSize_ + stride * count;
    if (size > UINT32_MAX)
        return -ENOMEM;
    if (ftruncate(store_, off_t(size)) < 0)
        return -errno;
    // The file is mapped again at its new size before the old map is dropped, so if mmap fails the
    // previous map and buffer list are left as they were.
    void *map = real::mmap(nullptr, size, PROT_READ | PROT_WRITE, MAP_SHARED, store_, 0);
    if (map == MAP_FAILED)
        return -errno;
    if (storeMap_)
        real::munmap(storeMap_, storeSize_);
    storeMap_ = static_cast<uint8_t *>(map);
    for (uint32_t i = 0; i < count; ++i) {
        Buffer buffer;
        // Offsets continue from the old end: two buffers with a stride of 618496, added to an
        // empty store, get offsets 0 and 618496.
        buffer.offset = uint32_t(storeSize_ + stride * i);
        buffer.length = length;
        buffers_.push_back(buffer);
    }
    storeSize_ = size;
    return 0;
}

void EmulatedCamera::freeBuffers()
{
    // Drops every buffer record and both queues before releasing the store, which returns the node
    // to its state before any request.
    buffers_.clear();
    queued_.clear();
    done_.clear();
    if (storeMap_)
        real::munmap(storeMap_, storeSize_);
    storeMap_ = nullptr;
    storeSize_ = 0;
    if (store_ >= 0)
        real::close(store_);
    store_ = -1; // mappings made by the caller keep the old store alive
}

int EmulatedCamera::requestBuffers(OpenFile &file, v4l2_requestbuffers *request)
{
    if (!isCaptureType(request->type))
        return -EINVAL;
    // Capabilities, flags and reserved are filled before the memory check, so a caller that asks
    // with another memory type still gets the capabilities back along with -EINVAL.
    request->capabilities = V4L2_BUF_CAP_SUPPORTS_MMAP | V4L2_BUF_CAP_SUPPORTS_ORPHANED_BUFS;
    request->flags = 0;
    std::memset(request->reserved, 0, sizeof request->reserved);
    if (request->memory != V4L2_MEMORY_MMAP)
        return -EINVAL;
    if (otherOwner(file))
        return -EBUSY;
    if (streaming_)
        return -EBUSY;
    // Earlier buffers are freed before the new count is applied. A count of zero stops here and
    // clears the owner, so another file may then request buffers.
    freeBuffers();
    if (request->count == 0) {
        owner_ = nullptr;
        return 0;
    }
    // Counts above maxBuffers are cut: asking for 40 allocates 32 and reports 32 back.
    const uint32_t count = std::clamp(request->count, 1u, maxBuffers);
    if (const int status = allocateBuffers(count, sizeImage()); status < 0)
        return status;
    request->count = count;
    owner_ = &file;
    return 0;
}

int EmulatedCamera::createBuffers(OpenFile &file, v4l2_create_buffers *request)
{
    request->capabilities = V4L2_BUF_CAP_SUPPORTS_MMAP | V4L2_BUF_CAP_SUPPORTS_ORPHANED_BUFS;
    request->flags = 0;
    std::memset(request->reserved, 0, sizeof request->reserved);
    // Reports where the new buffers will start; it is set before any check, so even a refused call
    // returns it.
    request->index = uint32_t(buffers_.size());
    if (!isCaptureType(request->format.type))
        return -EINVAL;
    if (request->memory != V4L2_MEMORY_MMAP)
        return -EINVAL;
    if (otherOwner(file))
        return -EBUSY;
    // A count of zero only reports capabilities and the index; it allocates nothing and does not
    // take ownership.
    if (request->count == 0)
        return 0;
    // An image size smaller than the current format needs is refused, while a larger one is used
    // as the buffer length.
    if (request->format.fmt.pix.sizeimage < sizeImage())
        return -EINVAL;
    // The count is cut to the room left under maxBuffers: with 30 buffers and 5 asked, 2 are made;
    // with 32 buffers, none are made and the call returns -ENOBUFS.
    const uint32_t count = std::min<uint32_t>(request->count, maxBuffers - uint32_t(buffers_.size()));
    if (count == 0)
        return -ENOBUFS;
    // vb2 makes them as large as the format asked for.
    if (const int status = allocateBuffers(count, request->format.fmt.pix.sizeimage); status < 0)
        return status;
    request->count = count;
    owner_ = &file;
    return 0;
}

void EmulatedCamera::fillBuffer(uint32_t index, v4l2_buffer *buffer) const
{
    // index must already be in range; queryBuffer and queueBuffer check it, and dequeueBuffer
    // passes only indices taken from done_.
    const Buffer &b = buffers_[index];
    // The whole structure is cleared except the caller's type, so no field the caller passed in
    // comes back in the reply.
    const uint32_t type = buffer->type;
    std::memset(buffer, 0, sizeof *buffer);
    buffer->index = index;
    buffer->type = type;
    buffer->memory = V4L2_MEMORY_MMAP;
    buffer->m.offset = b.offset;
    buffer->length = b.length;
    buffer->field = V4L2_FIELD_NONE;
    buffer->flags = V4L2_BUF_FLAG_TIMESTAMP_MONOTONIC | V4L2_BUF_FLAG_TSTAMP_SRC_SOE;
    if (b.mappings > 0)
        buffer->flags |= V4L2_BUF_FLAG_MAPPED;
    if (b.state == BufferState::Queued)
        buffer->flags |= V4L2_BUF_FLAG_QUEUED;
    if (b.state == BufferState::Done)
        buffer->flags |= V4L2_BUF_FLAG_DONE;
    if (b.error)
        buffer->flags |= V4L2_BUF_FLAG_ERROR;
    // A queued buffer holds no frame yet, so bytesused, timestamp and sequence are reported only
    // for done or dequeued buffers.
    if (b.state != BufferState::Queued) {
        buffer->bytesused = b.bytesUsed;
        buffer->timestamp = b.timestamp;
        buffer->sequence = b.sequence;
    }
}

int EmulatedCamera::queryBuffer(v4l2_buffer *buffer)
{
    if (!isCaptureType(buffer->type) || buffer->index >= buffers_.size())
        return -EINVAL;
    fillBuffer(buffer->index, buffer);
    return 0;
}

int EmulatedCamera::queueBuffer(OpenFile &file, v4l2_buffer *buffer)
{
    if (otherOwner(file))
        return -EBUSY;
    if (!isCaptureType(buffer->type) || buffer->memory != V4L2_MEMORY_MMAP
        || buffer->index >= buffers_.size())
        return -EINVAL;
    Buffer &b = buffers_[buffer->index];
    // Only a dequeued buffer may be queued; a buffer that is already queued or done gets -EINVAL.
    if (b.state != BufferState::Dequeued)
        return -EINVAL;
    b.state = BufferState::Queued;
    // Error and bytes used are reset so that neither fillBuffer nor the next frame carries over
    // the last frame's values.
    b.error = false;
    b.bytesUsed = 0;
    // onFrame fills queued buffers in the order they were queued.
    queued_.push_back(buffer->index);
    fillBuffer(buffer->index, buffer);
    return 0;
}

int EmulatedCamera::dequeueBuffer(OpenFile &file, v4l2_buffer *buffer,
                                  std::unique_lock<std::mutex> &lock)
{
    if (otherOwner(file))
        return -EBUSY;
    if (!isCaptureType(buffer->type) || buffer->memory != V4L2_MEMORY_MMAP)
        return -EINVAL;
    if (!streaming_)
        return -EINVAL;
    // The eventfd counts finished buffers: reading it is the wait, blocking
    // or not as the file was opened.
    lock.unlock();
    uint64_t one;
    const ssize_t got = real::read(file.eventFd, &one, sizeof one);
    // errno is saved before relocking, because locking can change it.
    const int error = errno;
    lock.lock();
    if (got != sizeof one)
        return error == EAGAIN ? -EAGAIN : -EINVAL;
    if (done_.empty())
        return -EINVAL; // stopped while waiting
    // Done buffers are handed back oldest first, in the order onFrame filled them.
    const uint32_t index = done_.front();
    done_.pop_front();
    buffers_[index].state = BufferState::Dequeued;
    const uint32_t type = buffer->type;
    buffer->type = type;
    fillBuffer(index, buffer);
    return 0;
}

int EmulatedCamera::streamOn(OpenFile &file, const int *type)
{
    if (otherOwner(file))
        return -EBUSY;
    if (!isCaptureType(uint32_t(*type)))
        return -EINVAL;
    // Turning on a stream that is already running succeeds without restarting the pump.
    if (streaming_)
        return 0;
    if (buffers_.empty())
        return -EINVAL;
    // The pump runs with the format, size and frame rate currently set, and hands each frame it
    // makes to onFrame.
    const Format &f = formats_[formatIndex_];
    const Size &s = f.sizes[sizeIndex_];
    platform::VideoFormat format{f.fourcc, int(s.width), int(s.height), {int(fps_)}};
    int error = 0;
    pump_ = FramePump::start(*camera_, format,
                             [this](const uint8_t *data, size_t size) { onFrame(data, size); },
                             &error);
    // If the pump cannot start, its reported error is returned and streaming stays off.
    if (!pump_)
        return error;
    // Streaming makes this file the owner and restarts the frame sequence at 0.
    owner_ = &file;
    sequence_ = 0;
    streaming_ = true;
    return 0;
}

void EmulatedCamera::stopStreaming(std::unique_lock<std::mutex> &lock)
{
    // streaming_ is cleared first, so any frame delivered while the lock is released below is
    // dropped by onFrame.
    streaming_ = false;
    // pump_ is emptied while the lock is still held, so no other caller sees this pump once the
    // lock is released.
    std::unique_ptr<FramePump> pump = std::move(pump_);
    if (pump) {
        // The pump's thread takes this lock to deliver a frame.
        lock.unlock();
        pump.reset();
        lock.lock();
    }
    // Every buffer returns to dequeued and both queues are emptied, so buffers can be queued again
    // before the next stream-on.
    for (Buffer &b : buffers_)
        b.state = BufferState::Dequeued;
    queued_.clear();
    done_.clear();
    // Leftover counts on the owner's eventfd are drained so a later dequeue does not wake up for a
    // frame that was discarded here.
    if (owner_)
        drainEvents(owner_->eventFd);
}

int EmulatedCamera::streamOff(OpenFile &file, const int *type, std::unique_lock<std::mutex> &lock)
{
    if (otherOwner(file))
        return -EBUSY;
    if (!isCaptureType(uint32_t(*type)))
        return -EINVAL;
    // Runs even when not streaming, and still resets buffer states and queues.
    stopStreaming(lock);
    return 0;
}

void EmulatedCamera::onFrame(const uint8_t *data, size_t size)
{
    // Called on the pump's thread; it takes the same mutex as the ioctl paths.
    std::lock_guard lock(mutex_);
    if (!streaming_ || queued_.empty())
        return; // no buffer: the frame is lost, as on the wire
    const uint32_t index = queued_.front();
    queued_.pop_front();
    Buffer &b = buffers_[index];
    // A frame larger than its buffer is cut to the buffer's length and flagged as an error: a
    // 700000-byte frame in a 614400-byte buffer keeps 614400 bytes.
    const size_t copied = std::min<size_t>(size, b.length);
    std::memcpy(storeMap_ + b.offset, data, copied);
    b.bytesUsed = uint32_t(copied);
    b.error = copied < size;
    timespec now;
    clock_gettime(CLOCK_MONOTONIC, &now);
    // Monotonic time in seconds and microseconds, which matches the TIMESTAMP_MONOTONIC flag that
    // fillBuffer reports.
    b.timestamp = {now.tv_sec, now.tv_nsec / 1000};
    b.sequence = sequence_++;
    b.state = BufferState::Done;
    done_.push_back(index);
    const uint64_t one = 1;
    // Each finished buffer adds one count, which wakes one dequeue. If the write fails, the buffer
    // stays in done_ but is flagged as an error.
    if (real::write(owner_->eventFd, &one, sizeof one) != sizeof one)
        b.error = true;
}

// Resolves an mmap offset: it must be exactly one buffer's start, and the length must be non-zero
// and no longer than that buffer. On success the store descriptor is returned and the offset
// passed back unchanged.
int EmulatedCamera::mapBuffer(off_t offset, size_t length, off_t *storeOffset)
{
    std::lock_guard lock(mutex_);
    for (const Buffer &b : buffers_) {
        if (off_t(b.offset) != offset)
            continue;
        if (length == 0 || length > b.length)
            return -EINVAL;
        *storeOffset = offset;
        return store_;
    }
    return -EINVAL;
}

void EmulatedCamera::noteMapping(off_t offset, int delta)
{
    std::lock_guard lock(mutex_);
    // Adds delta to the count of the buffer at this offset, clamped at zero; fillBuffer reports
    // MAPPED while the count is positive.
    for (Buffer &b : buffers_)
        if (off_t(b.offset) == offset)
            b.mappings = std::max(0, b.mappings + delta);
}

} // namespace kestrix::uvcemu
