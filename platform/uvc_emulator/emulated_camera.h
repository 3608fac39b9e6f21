// SPDX-License-Identifier: GPL-2.0-or-later
// One emulated uvcvideo node: the V4L2 requests a camera driver answers, served by a simulated camera.
#pragma once

#include "control_table.h"
#include "frame_pump.h"
#include "usb_descriptors.h"

#include "platform/camera.h"

#include <linux/videodev2.h>

#include <condition_variable>
#include <deque>
#include <cstdint>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

namespace kestrix::uvcemu {

// A file opened on the node (the kernel's v4l2_fh). The program's descriptors
// for it are an eventfd and its duplicates, counting the owner's finished
// buffers, so poll and epoll work; eventFd is the emulator's own duplicate.
struct OpenFile {
    int eventFd = -1;
    v4l2_priority priority = V4L2_PRIORITY_DEFAULT;
};

inline bool isCaptureType(uint32_t type)
{
    return type == V4L2_BUF_TYPE_VIDEO_CAPTURE;
}

class EmulatedCamera
{
public:
    EmulatedCamera(std::string node, std::unique_ptr<platform::Camera> camera,
                   std::vector<XuUnit> units, std::string busInfo);
    ~EmulatedCamera();

    const std::string &node() const { return node_; }
    const std::string &cardName() const { return card_; }

    // 0 or a negative errno value, as the kernel returns them.
    int ioctl(OpenFile &file, unsigned long request, void *argument);
    void attach(OpenFile &file);
    void release(OpenFile &file);

    // mmap() on the node: the offset names a buffer. Returns the buffer store's
    // descriptor and the offset within it, or a negative errno value.
    int mapBuffer(off_t offset, size_t length, off_t *storeOffset);
    void noteMapping(off_t offset, int delta);

private:
    struct Size {
        uint32_t width, height;
        std::vector<uint32_t> fps; // fastest first
    };
    struct Format {
        uint32_t pixelFormat;
        std::string fourcc;
        std::vector<Size> sizes;
    };
    enum class BufferState { Dequeued, Queued, Done };
    struct Buffer {
        BufferState state = BufferState::Dequeued;
        uint32_t bytesUsed = 0;
        uint32_t sequence = 0;
        bool error = false;
        timeval timestamp = {};
        int mappings = 0;
        uint32_t offset = 0; // in the store, page aligned
        uint32_t length = 0;
    };

    // Called with mutex_ held.
    int queryCap(v4l2_capability *cap);
    int enumFormat(v4l2_fmtdesc *description);
    int enumFrameSizes(v4l2_frmsizeenum *size);
    int enumFrameIntervals(v4l2_frmivalenum *interval);
    int tryFormat(v4l2_format *format, const Format **chosen, const Size **size);
    int setFormat(OpenFile &file, v4l2_format *format);
    void fillFormat(v4l2_format *format) const;
    int getParm(v4l2_streamparm *parm);
    int setParm(OpenFile &file, v4l2_streamparm *parm);
    int requestBuffers(OpenFile &file, v4l2_requestbuffers *request);
    int createBuffers(OpenFile &file, v4l2_create_buffers *request);
    int queryBuffer(v4l2_buffer *buffer);
    int queueBuffer(OpenFile &file, v4l2_buffer *buffer);
    int dequeueBuffer(OpenFile &file, v4l2_buffer *buffer, std::unique_lock<std::mutex> &lock);
    int streamOn(OpenFile &file, const int *type);
    int streamOff(OpenFile &file, const int *type, std::unique_lock<std::mutex> &lock);
    int extensionUnit(void *argument);
    void fillBuffer(uint32_t index, v4l2_buffer *buffer) const;
    int allocateBuffers(uint32_t count, uint32_t length);
    void freeBuffers();
    void stopStreaming(std::unique_lock<std::mutex> &lock);
    bool priorityBlocks(const OpenFile &file) const;
    int setPriority(OpenFile &file, const uint32_t *priority);
    bool otherOwner(const OpenFile &file) const;
    uint32_t sizeImage() const;
    void onFrame(const uint8_t *data, size_t size);

    std::string node_;
    std::string card_;
    std::unique_ptr<platform::Camera> camera_;
    std::vector<XuUnit> units_;
    std::string busInfo_;
    std::vector<OpenFile *> files_;
    std::deque<uint32_t> queued_; // buffer indices in the order they were queued
    std::deque<uint32_t> done_;
    std::vector<Format> formats_;
    ControlTable controls_;

    std::mutex mutex_;
    size_t formatIndex_ = 0;
    size_t sizeIndex_ = 0;
    uint32_t fps_ = 0;
    const OpenFile *owner_ = nullptr; // the file that owns the queue
    std::vector<Buffer> buffers_;
    uint32_t bufferCount() const { return uint32_t(buffers_.size()); }
    int store_ = -1;           // memfd holding every buffer
    uint8_t *storeMap_ = nullptr;
    size_t storeSize_ = 0;
    bool streaming_ = false;
    uint32_t sequence_ = 0;
    std::unique_ptr<FramePump> pump_;
};

} // namespace kestrix::uvcemu
