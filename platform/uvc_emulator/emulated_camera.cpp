// SPDX-License-Identifier: GPL-2.0-or-later
// One emulated uvcvideo node: the V4L2 requests a camera driver answers, served by a simulated camera.
#include "emulated_camera.h"

#include "real_calls.h"

#include <linux/uvcvideo.h>
#include <linux/version.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <ctime>
#include <poll.h>
#include <sys/mman.h>
#include <sys/utsname.h>
#include <unistd.h>

namespace kestrix::uvcemu {

namespace {

constexpr uint32_t maxBuffers = 32; // UVC_MAX_VIDEO_BUFFERS

uint32_t pixelFormatOf(const std::string &fourcc)
{
    if (fourcc == "MJPG")
        return V4L2_PIX_FMT_MJPEG;
    if (fourcc == "YUY2")
        return V4L2_PIX_FMT_YUYV;
    if (fourcc == "H264")
        return V4L2_PIX_FMT_H264;
    if (fourcc.size() != 4)
        return 0;
    return v4l2_fourcc(fourcc[0], fourcc[1], fourcc[2], fourcc[3]);
}

bool compressed(uint32_t pixelFormat)
{
    return pixelFormat == V4L2_PIX_FMT_MJPEG || pixelFormat == V4L2_PIX_FMT_H264;
}

const char *descriptionOf(uint32_t pixelFormat)
{
    switch (pixelFormat) {
    case V4L2_PIX_FMT_MJPEG: return "Motion-JPEG";
    case V4L2_PIX_FMT_YUYV: return "YUYV 4:2:2";
    case V4L2_PIX_FMT_H264: return "H.264";
    case V4L2_PIX_FMT_NV12: return "Y/UV 4:2:0";
    default: return nullptr;
    }
}

uint32_t kernelVersion()
{
    utsname name;
    unsigned major = 0, minor = 0, patch = 0;
    if (uname(&name) == 0)
        std::sscanf(name.release, "%u.%u.%u", &major, &minor, &patch);
    return KERNEL_VERSION(major, minor, std::min(patch, 255u));
}

bool isCaptureType(uint32_t type)
{
    return type == V4L2_BUF_TYPE_VIDEO_CAPTURE;
}

// Empties the file's count of finished buffers without blocking.
void drainEvents(int fd)
{
    pollfd p = {fd, POLLIN, 0};
    uint64_t value;
    while (::poll(&p, 1, 0) == 1 && (p.revents & POLLIN))
        if (real::read(fd, &value, sizeof value) != sizeof value)
            break;
}

} // namespace

EmulatedCamera::EmulatedCamera(std::string node, std::unique_ptr<platform::Camera> camera,
                               std::vector<XuUnit> units, std::string busInfo)
    : node_(std::move(node))
    , card_(camera->info().friendlyName)
    , camera_(std::move(camera))
    , units_(std::move(units))
    , busInfo_(std::move(busInfo))
{
    for (const platform::VideoFormat &f : camera_->formats()) {
        const uint32_t pixelFormat = pixelFormatOf(f.fourcc);
        if (!pixelFormat || f.width <= 0 || f.height <= 0)
            continue;
        auto format = std::find_if(formats_.begin(), formats_.end(),
                                   [&](const Format &known) { return known.pixelFormat == pixelFormat; });
        if (format == formats_.end())
            format = formats_.insert(formats_.end(), Format{pixelFormat, f.fourcc, {}});
        Size size{uint32_t(f.width), uint32_t(f.height), {}};
        for (int fps : f.framesPerSecond)
            if (fps > 0)
                size.fps.push_back(uint32_t(fps));
        if (size.fps.empty())
            size.fps.push_back(30);
        std::sort(size.fps.rbegin(), size.fps.rend());
        format->sizes.push_back(size);
    }
    if (!formats_.empty())
        fps_ = formats_[0].sizes[0].fps[0];
    controls_.load(*camera_);
}

EmulatedCamera::~EmulatedCamera()
{
    std::unique_lock lock(mutex_);
    stopStreaming(lock);
    freeBuffers();
}

void EmulatedCamera::attach(OpenFile &file)
{
    std::lock_guard lock(mutex_);
    files_.push_back(&file);
}

void EmulatedCamera::release(OpenFile &file)
{
    std::unique_lock lock(mutex_);
    files_.erase(std::remove(files_.begin(), files_.end(), &file), files_.end());
    if (owner_ == &file) {
        stopStreaming(lock);
        freeBuffers();
        owner_ = nullptr;
    }
}

bool EmulatedCamera::otherOwner(const OpenFile &file) const
{
    return owner_ && owner_ != &file;
}

bool EmulatedCamera::priorityBlocks(const OpenFile &file) const
{
    v4l2_priority highest = V4L2_PRIORITY_BACKGROUND;
    for (const OpenFile *other : files_)
        highest = std::max(highest, other->priority);
    return file.priority < highest;
}

int EmulatedCamera::setPriority(OpenFile &file, const uint32_t *priority)
{
    if (*priority > V4L2_PRIORITY_RECORD)
        return -EINVAL;
    if (*priority == V4L2_PRIORITY_UNSET)
        return -EINVAL;
    file.priority = v4l2_priority(*priority);
    return 0;
}

uint32_t EmulatedCamera::sizeImage() const
{
    const Size &size = formats_[formatIndex_].sizes[sizeIndex_];
    if (formats_[formatIndex_].pixelFormat == V4L2_PIX_FMT_NV12)
        return size.width * size.height * 3 / 2;
    return size.width * size.height * 2;
}

namespace {

const unsigned long servedRequests[] = {
    VIDIOC_QUERYCAP, VIDIOC_ENUM_FMT, VIDIOC_ENUM_FRAMESIZES, VIDIOC_ENUM_FRAMEINTERVALS,
    VIDIOC_G_FMT, VIDIOC_TRY_FMT, VIDIOC_S_FMT, VIDIOC_G_PARM, VIDIOC_S_PARM, VIDIOC_REQBUFS,
    VIDIOC_CREATE_BUFS, VIDIOC_QUERYBUF, VIDIOC_QBUF, VIDIOC_DQBUF, VIDIOC_STREAMON,
    VIDIOC_STREAMOFF, VIDIOC_QUERYCTRL, VIDIOC_QUERY_EXT_CTRL, VIDIOC_QUERYMENU, VIDIOC_G_CTRL,
    VIDIOC_S_CTRL, VIDIOC_G_EXT_CTRLS, VIDIOC_S_EXT_CTRLS, VIDIOC_TRY_EXT_CTRLS,
    UVCIOC_CTRL_QUERY, VIDIOC_ENUMINPUT, VIDIOC_G_INPUT, VIDIOC_S_INPUT, VIDIOC_G_PRIORITY,
    VIDIOC_S_PRIORITY,
};

// The requests the V4L2 core refuses to a file below the highest priority.
const unsigned long priorityRequests[] = {
    VIDIOC_S_FMT, VIDIOC_S_PARM, VIDIOC_S_INPUT, VIDIOC_S_CTRL, VIDIOC_S_EXT_CTRLS,
    VIDIOC_S_PRIORITY, VIDIOC_REQBUFS, VIDIOC_CREATE_BUFS, VIDIOC_STREAMON, VIDIOC_STREAMOFF,
};

template<size_t N>
bool listed(const unsigned long (&list)[N], unsigned long request)
{
    return std::find(std::begin(list), std::end(list), request) != std::end(list);
}

} // namespace

int EmulatedCamera::ioctl(OpenFile &file, unsigned long request, void *argument)
{
    if (!listed(servedRequests, request))
        return -ENOTTY;
    if (!argument)
        return -EFAULT;
    std::unique_lock lock(mutex_);
    if (formats_.empty())
        return -ENODEV;
    if (listed(priorityRequests, request) && priorityBlocks(file))
        return -EBUSY;
    switch (request) {
    case VIDIOC_QUERYCAP: return queryCap(static_cast<v4l2_capability *>(argument));
    case VIDIOC_ENUM_FMT: return enumFormat(static_cast<v4l2_fmtdesc *>(argument));
    case VIDIOC_ENUM_FRAMESIZES: return enumFrameSizes(static_cast<v4l2_frmsizeenum *>(argument));
    case VIDIOC_ENUM_FRAMEINTERVALS:
        return enumFrameIntervals(static_cast<v4l2_frmivalenum *>(argument));
    case VIDIOC_G_FMT: {
        auto *format = static_cast<v4l2_format *>(argument);
        if (!isCaptureType(format->type))
            return -EINVAL;
        fillFormat(format);
        return 0;
    }
    case VIDIOC_TRY_FMT: return tryFormat(static_cast<v4l2_format *>(argument), nullptr, nullptr);
    case VIDIOC_S_FMT: return setFormat(file, static_cast<v4l2_format *>(argument));
    case VIDIOC_G_PARM: return getParm(static_cast<v4l2_streamparm *>(argument));
    case VIDIOC_S_PARM: return setParm(file, static_cast<v4l2_streamparm *>(argument));
    case VIDIOC_REQBUFS: return requestBuffers(file, static_cast<v4l2_requestbuffers *>(argument));
    case VIDIOC_CREATE_BUFS: return createBuffers(file, static_cast<v4l2_create_buffers *>(argument));
    case VIDIOC_QUERYBUF: return queryBuffer(static_cast<v4l2_buffer *>(argument));
    case VIDIOC_QBUF: return queueBuffer(file, static_cast<v4l2_buffer *>(argument));
    case VIDIOC_DQBUF: return dequeueBuffer(file, static_cast<v4l2_buffer *>(argument), lock);
    case VIDIOC_STREAMON: return streamOn(file, static_cast<const int *>(argument));
    case VIDIOC_STREAMOFF: return streamOff(file, static_cast<const int *>(argument), lock);
    case VIDIOC_QUERYCTRL: return controls_.query(static_cast<v4l2_queryctrl *>(argument));
    case VIDIOC_QUERY_EXT_CTRL:
        return controls_.queryExtended(static_cast<v4l2_query_ext_ctrl *>(argument));
    case VIDIOC_QUERYMENU: return controls_.queryMenu(static_cast<v4l2_querymenu *>(argument));
    case VIDIOC_G_CTRL: return controls_.get(static_cast<v4l2_control *>(argument));
    case VIDIOC_S_CTRL: return controls_.set(static_cast<v4l2_control *>(argument));
    case VIDIOC_G_EXT_CTRLS:
    case VIDIOC_S_EXT_CTRLS:
    case VIDIOC_TRY_EXT_CTRLS:
        return controls_.extended(request, static_cast<v4l2_ext_controls *>(argument));
    case UVCIOC_CTRL_QUERY: return extensionUnit(argument);
    case VIDIOC_ENUMINPUT: {
        auto *input = static_cast<v4l2_input *>(argument);
        if (input->index != 0)
            return -EINVAL;
        std::memset(input, 0, sizeof *input);
        std::strcpy(reinterpret_cast<char *>(input->name), "Camera 1");
        input->type = V4L2_INPUT_TYPE_CAMERA;
        return 0;
    }
    case VIDIOC_G_INPUT: *static_cast<int *>(argument) = 0; return 0;
    case VIDIOC_S_INPUT: return *static_cast<const int *>(argument) == 0 ? 0 : -EINVAL;
    case VIDIOC_G_PRIORITY: {
        v4l2_priority highest = V4L2_PRIORITY_BACKGROUND;
        for (const OpenFile *other : files_)
            highest = std::max(highest, other->priority);
        *static_cast<uint32_t *>(argument) = highest;
        return 0;
    }
    case VIDIOC_S_PRIORITY: return setPriority(file, static_cast<const uint32_t *>(argument));
    default: return -ENOTTY;
    }
}

int EmulatedCamera::queryCap(v4l2_capability *cap)
{
    std::memset(cap, 0, sizeof *cap);
    std::strncpy(reinterpret_cast<char *>(cap->driver), "uvcvideo", sizeof cap->driver - 1);
    std::strncpy(reinterpret_cast<char *>(cap->card), card_.c_str(), sizeof cap->card - 1);
    std::strncpy(reinterpret_cast<char *>(cap->bus_info), busInfo_.c_str(), sizeof cap->bus_info - 1);
    cap->version = kernelVersion();
    cap->device_caps = V4L2_CAP_VIDEO_CAPTURE | V4L2_CAP_STREAMING | V4L2_CAP_EXT_PIX_FORMAT;
    cap->capabilities = cap->device_caps | V4L2_CAP_DEVICE_CAPS;
    return 0;
}

int EmulatedCamera::enumFormat(v4l2_fmtdesc *description)
{
    if (!isCaptureType(description->type) || description->index >= formats_.size())
        return -EINVAL;
    const Format &format = formats_[description->index];
    const uint32_t index = description->index;
    const uint32_t type = description->type;
    std::memset(description, 0, sizeof *description);
    description->index = index;
    description->type = type;
    description->pixelformat = format.pixelFormat;
    description->flags = compressed(format.pixelFormat) ? V4L2_FMT_FLAG_COMPRESSED : 0;
    const char *text = descriptionOf(format.pixelFormat);
    std::strncpy(reinterpret_cast<char *>(description->description),
                 text ? text : format.fourcc.c_str(), sizeof description->description - 1);
    return 0;
}

int EmulatedCamera::enumFrameSizes(v4l2_frmsizeenum *size)
{
    for (const Format &format : formats_) {
        if (format.pixelFormat != size->pixel_format)
            continue;
        if (size->index >= format.sizes.size())
            return -EINVAL;
        const Size &s = format.sizes[size->index];
        size->type = V4L2_FRMSIZE_TYPE_DISCRETE;
        size->discrete.width = s.width;
        size->discrete.height = s.height;
        std::memset(size->reserved, 0, sizeof size->reserved);
        return 0;
    }
    return -EINVAL;
}

int EmulatedCamera::enumFrameIntervals(v4l2_frmivalenum *interval)
{
    for (const Format &format : formats_) {
        if (format.pixelFormat != interval->pixel_format)
            continue;
        for (const Size &s : format.sizes) {
            if (s.width != interval->width || s.height != interval->height)
                continue;
            if (interval->index >= s.fps.size())
                return -EINVAL;
            interval->type = V4L2_FRMIVAL_TYPE_DISCRETE;
            interval->discrete = {1, s.fps[interval->index]};
            std::memset(interval->reserved, 0, sizeof interval->reserved);
            return 0;
        }
    }
    return -EINVAL;
}

void EmulatedCamera::fillFormat(v4l2_format *format) const
{
    const Format &f = formats_[formatIndex_];
    const Size &s = f.sizes[sizeIndex_];
    std::memset(&format->fmt, 0, sizeof format->fmt);
    v4l2_pix_format &pix = format->fmt.pix;
    pix.width = s.width;
    pix.height = s.height;
    pix.pixelformat = f.pixelFormat;
    pix.field = V4L2_FIELD_NONE;
    pix.bytesperline = f.pixelFormat == V4L2_PIX_FMT_YUYV ? s.width * 2
                       : f.pixelFormat == V4L2_PIX_FMT_NV12 ? s.width
                                                            : 0;
    pix.sizeimage = sizeImage();
    pix.colorspace = V4L2_COLORSPACE_SRGB;
    pix.priv = V4L2_PIX_FMT_PRIV_MAGIC;
}

// uvcvideo's choice: the named format (else the first), the listed size
// closest to the one asked for.
int EmulatedCamera::tryFormat(v4l2_format *format, const Format **chosen, const Size **size)
{
    if (!isCaptureType(format->type))
        return -EINVAL;
    v4l2_pix_format &pix = format->fmt.pix;
    const Format *f = &formats_[0];
    for (const Format &candidate : formats_)
        if (candidate.pixelFormat == pix.pixelformat)
            f = &candidate;
    const Size *best = &f->sizes[0];
    uint64_t bestDistance = UINT64_MAX;
    for (const Size &s : f->sizes) {
        const uint64_t overlap = uint64_t(std::min(s.width, pix.width)) * std::min(s.height, pix.height);
        const uint64_t distance = uint64_t(s.width) * s.height + uint64_t(pix.width) * pix.height - 2 * overlap;
        if (distance < bestDistance) {
            bestDistance = distance;
            best = &s;
        }
    }
    const size_t savedFormat = formatIndex_, savedSize = sizeIndex_;
    formatIndex_ = size_t(f - formats_.data());
    sizeIndex_ = size_t(best - f->sizes.data());
    fillFormat(format);
    formatIndex_ = savedFormat;
    sizeIndex_ = savedSize;
    if (chosen)
        *chosen = f;
    if (size)
        *size = best;
    return 0;
}

int EmulatedCamera::setFormat(OpenFile &file, v4l2_format *format)
{
    const Format *f = nullptr;
    const Size *s = nullptr;
    if (const int status = tryFormat(format, &f, &s); status < 0)
        return status;
    if (otherOwner(file) || streaming_ || !buffers_.empty())
        return -EBUSY;
    formatIndex_ = size_t(f - formats_.data());
    sizeIndex_ = size_t(s - f->sizes.data());
    fps_ = s->fps[0];
    return 0;
}

int EmulatedCamera::getParm(v4l2_streamparm *parm)
{
    if (!isCaptureType(parm->type))
        return -EINVAL;
    std::memset(&parm->parm, 0, sizeof parm->parm);
    parm->parm.capture.capability = V4L2_CAP_TIMEPERFRAME;
    parm->parm.capture.timeperframe = {1, fps_};
    return 0;
}

int EmulatedCamera::setParm(OpenFile &file, v4l2_streamparm *parm)
{
    if (!isCaptureType(parm->type))
        return -EINVAL;
    if (otherOwner(file) || streaming_)
        return -EBUSY;
    const v4l2_fract wanted = parm->parm.capture.timeperframe;
    const Size &s = formats_[formatIndex_].sizes[sizeIndex_];
    uint32_t best = s.fps[0];
    if (wanted.numerator && wanted.denominator) {
        // Nearest interval, compared as intervals as uvcvideo does.
        const double interval = double(wanted.numerator) / wanted.denominator;
        double bestGap = 1e9;
        for (uint32_t fps : s.fps) {
            const double gap = std::abs(1.0 / fps - interval);
            if (gap < bestGap) {
                bestGap = gap;
                best = fps;
            }
        }
    }
    fps_ = best;
    return getParm(parm);
}

int EmulatedCamera::allocateBuffers(uint32_t count, uint32_t length)
{
    const size_t page = size_t(sysconf(_SC_PAGESIZE));
    const size_t stride = (length + page - 1) / page * page;
    if (store_ < 0) {
        store_ = memfd_create("uvc-emulator-buffers", MFD_CLOEXEC);
        if (store_ < 0)
            return -errno;
    }
    const size_t size = storeSize_ + stride * count;
    if (size > UINT32_MAX)
        return -ENOMEM;
    if (ftruncate(store_, off_t(size)) < 0)
        return -errno;
    void *map = real::mmap(nullptr, size, PROT_READ | PROT_WRITE, MAP_SHARED, store_, 0);
    if (map == MAP_FAILED)
        return -errno;
    if (storeMap_)
        real::munmap(storeMap_, storeSize_);
    storeMap_ = static_cast<uint8_t *>(map);
    for (uint32_t i = 0; i < count; ++i) {
        Buffer buffer;
        buffer.offset = uint32_t(storeSize_ + stride * i);
        buffer.length = length;
        buffers_.push_back(buffer);
    }
    storeSize_ = size;
    return 0;
}

void EmulatedCamera::freeBuffers()
{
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
    request->capabilities = V4L2_BUF_CAP_SUPPORTS_MMAP | V4L2_BUF_CAP_SUPPORTS_ORPHANED_BUFS;
    request->flags = 0;
    std::memset(request->reserved, 0, sizeof request->reserved);
    if (request->memory != V4L2_MEMORY_MMAP)
        return -EINVAL;
    if (otherOwner(file))
        return -EBUSY;
    if (streaming_)
        return -EBUSY;
    freeBuffers();
    if (request->count == 0) {
        owner_ = nullptr;
        return 0;
    }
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
    request->index = uint32_t(buffers_.size());
    if (!isCaptureType(request->format.type))
        return -EINVAL;
    if (request->memory != V4L2_MEMORY_MMAP)
        return -EINVAL;
    if (otherOwner(file))
        return -EBUSY;
    if (request->count == 0)
        return 0;
    if (request->format.fmt.pix.sizeimage < sizeImage())
        return -EINVAL;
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
    const Buffer &b = buffers_[index];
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
    if (b.state != BufferState::Dequeued)
        return -EINVAL;
    b.state = BufferState::Queued;
    b.error = false;
    b.bytesUsed = 0;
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
    const int error = errno;
    lock.lock();
    if (got != sizeof one)
        return error == EAGAIN ? -EAGAIN : -EINVAL;
    if (done_.empty())
        return -EINVAL; // stopped while waiting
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
    if (streaming_)
        return 0;
    if (buffers_.empty())
        return -EINVAL;
    const Format &f = formats_[formatIndex_];
    const Size &s = f.sizes[sizeIndex_];
    platform::VideoFormat format{f.fourcc, int(s.width), int(s.height), {int(fps_)}};
    int error = 0;
    pump_ = FramePump::start(*camera_, format,
                             [this](const uint8_t *data, size_t size) { onFrame(data, size); },
                             &error);
    if (!pump_)
        return error;
    owner_ = &file;
    sequence_ = 0;
    streaming_ = true;
    return 0;
}

void EmulatedCamera::stopStreaming(std::unique_lock<std::mutex> &lock)
{
    streaming_ = false;
    std::unique_ptr<FramePump> pump = std::move(pump_);
    if (pump) {
        // The pump's thread takes this lock to deliver a frame.
        lock.unlock();
        pump.reset();
        lock.lock();
    }
    for (Buffer &b : buffers_)
        b.state = BufferState::Dequeued;
    queued_.clear();
    done_.clear();
    if (owner_)
        drainEvents(owner_->eventFd);
}

int EmulatedCamera::streamOff(OpenFile &file, const int *type, std::unique_lock<std::mutex> &lock)
{
    if (otherOwner(file))
        return -EBUSY;
    if (!isCaptureType(uint32_t(*type)))
        return -EINVAL;
    stopStreaming(lock);
    return 0;
}

void EmulatedCamera::onFrame(const uint8_t *data, size_t size)
{
    std::lock_guard lock(mutex_);
    if (!streaming_ || queued_.empty())
        return; // no buffer: the frame is lost, as on the wire
    const uint32_t index = queued_.front();
    queued_.pop_front();
    Buffer &b = buffers_[index];
    const size_t copied = std::min<size_t>(size, b.length);
    std::memcpy(storeMap_ + b.offset, data, copied);
    b.bytesUsed = uint32_t(copied);
    b.error = copied < size;
    timespec now;
    clock_gettime(CLOCK_MONOTONIC, &now);
    b.timestamp = {now.tv_sec, now.tv_nsec / 1000};
    b.sequence = sequence_++;
    b.state = BufferState::Done;
    done_.push_back(index);
    const uint64_t one = 1;
    if (real::write(owner_->eventFd, &one, sizeof one) != sizeof one)
        b.error = true;
}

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
    for (Buffer &b : buffers_)
        if (off_t(b.offset) == offset)
            b.mappings = std::max(0, b.mappings + delta);
}

int EmulatedCamera::extensionUnit(void *argument)
{
    auto *query = static_cast<uvc_xu_control_query *>(argument);
    const XuUnit *unit = nullptr;
    for (const XuUnit &u : units_)
        if (u.unitId == query->unit)
            unit = &u;
    if (!unit)
        return -ENOENT;
    const uint8_t code = query->query;
    const bool known = code == 0x01 || (code >= 0x81 && code <= 0x87);
    if (!known)
        return -EINVAL;
    // The simulated camera applies uvcvideo's rules (lengths, GET_LEN, GET_INFO).
    std::vector<uint8_t> data(query->data, query->data + query->size);
    platform::XuRequest request;
    std::memcpy(request.guid, unit->guid.data(), sizeof request.guid);
    request.unitId = unit->unitId;
    request.selector = query->selector;
    request.query = platform::XuQuery(query->query);
    request.data = data.data();
    request.size = query->size;
    const int status = camera_->extensionUnit(request);
    if (status < 0) {
        // What the driver itself refuses comes back as it is; what the
        // device refuses stalls the control pipe.
        const bool driver = status == -ENOENT || status == -ENOBUFS || status == -ENODEV
                            || status == -EFAULT;
        return driver ? status : -EPIPE;
    }
    std::memcpy(query->data, data.data(), data.size());
    return 0;
}

} // namespace kestrix::uvcemu
