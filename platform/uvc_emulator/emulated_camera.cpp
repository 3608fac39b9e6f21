// SPDX-License-Identifier: GPL-2.0-or-later
// One emulated uvcvideo node: its requests, priorities and extension units, served by a simulated camera.
#include "emulated_camera.h"

#include <linux/uvcvideo.h>
#include <linux/version.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <sys/utsname.h>

namespace kestrix::uvcemu {

namespace {

// Three names map to V4L2 codes whose bytes differ from the name, so "YUY2" becomes
// V4L2_PIX_FMT_YUYV. Any other four-character string is packed byte by byte. Strings of any other
// length give 0, which the constructor skips.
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

// Reads the running kernel's release with uname and parses its first three numbers. Parts that
// fail to parse stay 0. The patch number is clamped to 255 because KERNEL_VERSION packs it into
// the lowest byte, so a release of "6.1.300" reports 6.1.255.
uint32_t kernelVersion()
{
    utsname name;
    unsigned major = 0, minor = 0, patch = 0;
    if (uname(&name) == 0)
        std::sscanf(name.release, "%u.%u.%u", &major, &minor, &patch);
    return KERNEL_VERSION(major, minor, std::min(patch, 255u));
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
    // Groups the camera's formats by pixel format, keeping each size with its frame rates. Entries
    // with an unknown fourcc or a non-positive width or height are dropped.
    for (const platform::VideoFormat &f : camera_->formats()) {
        const uint32_t pixelFormat = pixelFormatOf(f.fourcc);
        if (!pixelFormat || f.width <= 0 || f.height <= 0)
            continue;
        auto format = std::find_if(formats_.begin(), formats_.end(),
                                   [&](const Format &known) { return known.pixelFormat == pixelFormat; });
        // The first occurrence of a pixel format appends a new Format, so enumeration follows the
        // order of the camera's own list.
        if (format == formats_.end())
            format = formats_.insert(formats_.end(), Format{pixelFormat, f.fourcc, {}});
        Size size{uint32_t(f.width), uint32_t(f.height), {}};
        for (int fps : f.framesPerSecond)
            if (fps > 0)
                size.fps.push_back(uint32_t(fps));
        // A size with no positive rate gets 30, so every Size has at least one rate and fps[0]
        // always exists.
        if (size.fps.empty())
            size.fps.push_back(30);
        // Sorting through reverse iterators gives descending order, fastest first: {15, 60, 30}
        // becomes {60, 30, 15}.
        std::sort(size.fps.rbegin(), size.fps.rend());
        format->sizes.push_back(size);
    }
    // The starting rate is the fastest rate of the first size of the first format, matching
    // formatIndex_ and sizeIndex_ of 0. With no usable format, fps_ stays 0 and ioctl answers
    // -ENODEV.
    if (!formats_.empty())
        fps_ = formats_[0].sizes[0].fps[0];
    controls_.load(*camera_);
}

// The lock is taken because stopStreaming needs it as a unique_lock. Buffers are freed only after
// streaming has stopped.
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

// Removing the file means its priority no longer counts toward the highest. If it owned the queue,
// streaming stops, its buffers are freed and ownership is cleared, so another file can take the
// queue.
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

// True only when some file owns the queue and it is a different one. While nobody owns the queue,
// every file passes.
bool EmulatedCamera::otherOwner(const OpenFile &file) const
{
    return owner_ && owner_ != &file;
}

// Takes the highest priority among attached files, starting from BACKGROUND, and blocks only files
// strictly below it. Equal priorities never block: with one file at RECORD, a file at the default
// INTERACTIVE is blocked.
bool EmulatedCamera::priorityBlocks(const OpenFile &file) const
{
    v4l2_priority highest = V4L2_PRIORITY_BACKGROUND;
    for (const OpenFile *other : files_)
        highest = std::max(highest, other->priority);
    return file.priority < highest;
}

// Rejects values above RECORD and rejects UNSET. That leaves BACKGROUND, INTERACTIVE and RECORD.
int EmulatedCamera::setPriority(OpenFile &file, const uint32_t *priority)
{
    if (*priority > V4L2_PRIORITY_RECORD)
        return -EINVAL;
    if (*priority == V4L2_PRIORITY_UNSET)
        return -EINVAL;
    file.priority = v4l2_priority(*priority);
    return 0;
}

// NV12 takes 1.5 bytes per pixel and every other format 2. For 640x480 that is 460800 for NV12 and
// 614400 otherwise.
uint32_t EmulatedCamera::sizeImage() const
{
    const Size &size = formats_[formatIndex_].sizes[sizeIndex_];
    if (formats_[formatIndex_].pixelFormat == V4L2_PIX_FMT_NV12)
        return size.width * size.height * 3 / 2;
    return size.width * size.height * 2;
}

namespace {

// Any request not listed here is answered -ENOTTY before the mutex is taken.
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

// Linear search over a fixed array whose length N is deduced from the argument.
template<size_t N>
bool listed(const unsigned long (&list)[N], unsigned long request)
{
    return std::find(std::begin(list), std::end(list), request) != std::end(list);
}

} // namespace

// The checks run in order: unknown request, null argument, no usable format, then priority. The
// mutex stays held through the handler. DQBUF and STREAMOFF receive the lock itself because their
// handlers take it as a parameter.
int EmulatedCamera::ioctl(OpenFile &file, unsigned long request, void *argument)
{
    if (!listed(servedRequests, request))
        return -ENOTTY;
    if (!argument)
        return -EFAULT;
    std::unique_lock lock(mutex_);
    if (formats_.empty())
        return -ENODEV;
    // Since S_PRIORITY is on this list, a file below the highest cannot change its own priority
    // either.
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
    // Null outputs make this adjust the caller's format in place without recording a choice.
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
    // The node has a single camera input, index 0.
    case VIDIOC_ENUMINPUT: {
        auto *input = static_cast<v4l2_input *>(argument);
        if (input->index != 0)
            return -EINVAL;
        std::memset(input, 0, sizeof *input);
        std::strcpy(reinterpret_cast<char *>(input->name), "Camera 1");
        input->type = V4L2_INPUT_TYPE_CAMERA;
        return 0;
    }
    // The input is always 0, and setting any other input fails with -EINVAL.
    case VIDIOC_G_INPUT: *static_cast<int *>(argument) = 0; return 0;
    case VIDIOC_S_INPUT: return *static_cast<const int *>(argument) == 0 ? 0 : -EINVAL;
    // Reports the same maximum that priorityBlocks uses, or BACKGROUND when no file is attached.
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

// Zeroing first, then copying at most size - 1 bytes, leaves every string NUL-terminated; long
// card names are cut. capabilities adds DEVICE_CAPS to signal that device_caps is filled in.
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























// Looks up the unit by id; if ids repeat, the last match wins. An unknown unit gives -ENOENT, and
// a query code other than 0x01 or 0x81 through 0x87 gives -EINVAL before the camera is asked.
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
        // Any other failure is reported as -EPIPE.
        return driver ? status : -EPIPE;
    }
    std::memcpy(query->data, data.data(), data.size());
    return 0;
}

} // namespace kestrix::uvcemu
