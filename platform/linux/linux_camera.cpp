// SPDX-License-Identifier: GPL-2.0-or-later
// An opened V4L2 camera: formats by enumeration, controls, extension units, v4l2src.
#include "linux/linux_camera.h"

#include "linux/v4l2_controls.h"
#include "platform/log.h"

#include <fcntl.h>
#include <gst/gst.h>
#include <linux/videodev2.h>
#include <unistd.h>

#include <cerrno>

namespace kestrix::platform {

namespace {

// Turns a V4L2 pixel format into the name used in caps. MJPEG becomes "MJPG", which
// createSourceElement maps to image/jpeg, and YUYV becomes GStreamer's "YUY2". Any other format is
// unpacked from its four bytes.
std::string fourccName(uint32_t pixelformat)
{
    if (pixelformat == V4L2_PIX_FMT_MJPEG)
        return "MJPG";
    if (pixelformat == V4L2_PIX_FMT_YUYV)
        return "YUY2";
    // V4L2 packs the four characters lowest byte first, so shifting by 0, 8, 16 and 24 yields them
    // in reading order.
    std::string name(4, ' ');
    for (int i = 0; i < 4; ++i)
        name[i] = char((pixelformat >> (8 * i)) & 0xFF);
    return name;
}

} // namespace

std::unique_ptr<LinuxCamera> LinuxCamera::open(const SourceInfo &source, const std::string &sysfsRoot,
                                               int *error, IoctlFunction ioctlFunction)
{
    // O_CLOEXEC keeps the camera descriptor out of any program this process later execs, such as
    // the disk helper.
    const int fd = ::open(source.node.c_str(), O_RDWR | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) {
        if (error)
            *error = -errno;
        return nullptr;
    }
    // A camera without readable descriptors still streams; its units are then unknown.
    std::vector<uint8_t> descriptors;
    // Its result is not checked, so descriptors may stay empty and the camera still opens.
    readUsbDescriptors(sysfsRoot, source.node, &descriptors);
    // Clearing *error on success lets a caller tell success from a stale value.
    if (error)
        *error = 0;
    return std::make_unique<LinuxCamera>(fd, source, std::move(descriptors), ioctlFunction);
}

LinuxCamera::LinuxCamera(int fd, SourceInfo info, std::vector<uint8_t> descriptors,
                         IoctlFunction ioctlFunction)
    : fd_(fd)
    , info_(std::move(info))
    , descriptors_(std::move(descriptors))
    , ioctl_(ioctlFunction)
{
}

LinuxCamera::~LinuxCamera()
{
    // The constructor is public and accepts any fd, so a negative one is not closed.
    if (fd_ >= 0)
        ::close(fd_);
}

// Builds the list with three nested V4L2 enumerations: formats, each format's frame sizes, then
// each size's frame intervals. Every loop ends when its ioctl fails, which is how V4L2 reports an
// index past the end.
std::vector<VideoFormat> LinuxCamera::formats() const
{
    std::vector<VideoFormat> list;
    v4l2_fmtdesc format{};
    format.type = V4L2_BUF_TYPE_VIDEO_CAPTURE;
    for (format.index = 0; ioctl_(fd_, VIDIOC_ENUM_FMT, &format) >= 0; ++format.index) {
        v4l2_frmsizeenum size{};
        size.pixel_format = format.pixelformat;
        for (size.index = 0; ioctl_(fd_, VIDIOC_ENUM_FRAMESIZES, &size) >= 0; ++size.index) {
            // Stepwise and continuous size ranges are not expanded. The first non-discrete answer
            // ends this format's sizes.
            if (size.type != V4L2_FRMSIZE_TYPE_DISCRETE)
                break;
            // There is one entry per format and discrete size, holding all of that size's rates.
            VideoFormat entry;
            entry.fourcc = fourccName(format.pixelformat);
            entry.width = int(size.discrete.width);
            entry.height = int(size.discrete.height);
            v4l2_frmivalenum interval{};
            interval.pixel_format = format.pixelformat;
            interval.width = size.discrete.width;
            interval.height = size.discrete.height;
            for (interval.index = 0; ioctl_(fd_, VIDIOC_ENUM_FRAMEINTERVALS, &interval) >= 0;
                 ++interval.index) {
                // A zero numerator would divide by zero below, so it ends the list, as does any
                // non-discrete interval.
                if (interval.type != V4L2_FRMIVAL_TYPE_DISCRETE || interval.discrete.numerator == 0)
                    break;
                // The interval is seconds per frame, so frames per second is the denominator over
                // the numerator in integer division. For example, 1/30 gives 30, and 1001/30000
                // gives 29.
                entry.framesPerSecond.push_back(
                    int(interval.discrete.denominator / interval.discrete.numerator));
            }
            // An entry is kept even with no rates. In that case createSourceElement falls back to
            // 30.
            list.push_back(std::move(entry));
        }
    }
    return list;
}

int LinuxCamera::queryControl(ControlId id, ControlRange *range)
{
    // Each control call passes this camera's fd and ioctl function, so a test ioctl also reaches
    // the control helpers.
    return v4l2QueryControl(fd_, id, range, ioctl_);
}

int LinuxCamera::getControl(ControlId id, ControlValue *value)
{
    return v4l2GetControl(fd_, id, value, ioctl_);
}

int LinuxCamera::setControl(ControlId id, const ControlValue &value)
{
    return v4l2SetControl(fd_, id, value, ioctl_);
}

int LinuxCamera::extensionUnit(XuRequest &request)
{
    // Extension-unit requests also need the USB descriptors that open read from sysfs.
    return extensionUnitQuery(fd_, descriptors_, request, ioctl_);
}

// Wraps v4l2src and a capsfilter in a bin whose ghost "src" pad exposes the filter's output, so
// the caller links it like one element. It returns null when either plugin is missing.
GstElement *LinuxCamera::createSourceElement(const VideoFormat &format)
{
    GstElement *bin = gst_bin_new(nullptr);
    GstElement *source = gst_element_factory_make("v4l2src", nullptr);
    GstElement *filter = gst_element_factory_make("capsfilter", nullptr);
    if (!source || !filter) {
        logLine("v4l2src or capsfilter missing");
        for (GstElement *element : {source, filter, bin})
            if (element)
                gst_object_unref(gst_object_ref_sink(element));
        return nullptr;
    }
    g_object_set(source, "device", info_.node.c_str(), nullptr);
    // Only the first listed rate is requested.
    const int fps = format.framesPerSecond.empty() ? 30 : format.framesPerSecond.front();
    // "MJPG" asks for image/jpeg. Any other fourcc is passed as the video/x-raw format string, for
    // example "YUY2".
    GstCaps *caps = format.fourcc == "MJPG"
        ? gst_caps_new_simple("image/jpeg", "width", G_TYPE_INT, format.width, "height", G_TYPE_INT,
                              format.height, "framerate", GST_TYPE_FRACTION, fps, 1, nullptr)
        : gst_caps_new_simple("video/x-raw", "format", G_TYPE_STRING, format.fourcc.c_str(), "width",
                              G_TYPE_INT, format.width, "height", G_TYPE_INT, format.height,
                              "framerate", GST_TYPE_FRACTION, fps, 1, nullptr);
    g_object_set(filter, "caps", caps, nullptr);
    // g_object_set gives the capsfilter its own reference, so this one is dropped.
    gst_caps_unref(caps);
    // The bin takes ownership of both elements, so only the bin is returned to the caller.
    gst_bin_add_many(GST_BIN(bin), source, filter, nullptr);
    gst_element_link(source, filter);
    GstPad *pad = gst_element_get_static_pad(filter, "src");
    gst_element_add_pad(bin, gst_ghost_pad_new("src", pad));
    // gst_element_get_static_pad returned a reference, which is released once the ghost pad
    // targets the pad.
    gst_object_unref(pad);
    return bin;
}

} // namespace kestrix::platform
