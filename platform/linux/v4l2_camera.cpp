// SPDX-License-Identifier: GPL-2.0-or-later
// A real camera: formats and controls through V4L2, extension units through uvcvideo.
#include "linux/v4l2_camera.h"

#include "platform/log.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <gst/gst.h>
#include <linux/uvcvideo.h>
#include <linux/videodev2.h>

namespace kestrix::platform {

namespace {

// Ties each ControlId to the V4L2 control that holds its value.
struct ControlMapping {
    ControlId id;
    uint32_t value;      // the V4L2 control holding the value
    uint32_t automatic;  // its automatic switch, 0 when it has none
};

// Any ControlId missing from this table gets -ENOTTY from every control method. Hue has no
// automatic switch here.
const ControlMapping controlMappings[] = {
    {ControlId::Brightness, V4L2_CID_BRIGHTNESS, 0},
    {ControlId::Contrast, V4L2_CID_CONTRAST, 0},
    {ControlId::Hue, V4L2_CID_HUE, 0},
    {ControlId::Saturation, V4L2_CID_SATURATION, 0},
    {ControlId::Sharpness, V4L2_CID_SHARPNESS, 0},
    {ControlId::Gamma, V4L2_CID_GAMMA, 0},
    {ControlId::WhiteBalance, V4L2_CID_WHITE_BALANCE_TEMPERATURE, V4L2_CID_AUTO_WHITE_BALANCE},
    {ControlId::Backlight, V4L2_CID_BACKLIGHT_COMPENSATION, 0},
    {ControlId::Gain, V4L2_CID_GAIN, 0},
    {ControlId::Exposure, V4L2_CID_EXPOSURE_ABSOLUTE, V4L2_CID_EXPOSURE_AUTO},
    {ControlId::Focus, V4L2_CID_FOCUS_ABSOLUTE, V4L2_CID_FOCUS_AUTO},
    {ControlId::PowerLineFrequency, V4L2_CID_POWER_LINE_FREQUENCY, 0},
};

// A linear search that returns null for an id not in the table.
const ControlMapping *mappingOf(ControlId id)
{
    for (const auto &mapping : controlMappings)
        if (mapping.id == id)
            return &mapping;
    return nullptr;
}

} // namespace

V4l2Camera::V4l2Camera(SourceInfo info, std::unique_ptr<V4l2Device> device,
                       std::vector<ExtensionUnit> units)
    : info_(std::move(info))
    , device_(std::move(device))
    , units_(std::move(units))
{
}

// Any other code is spelled from its four bytes, lowest byte first; a code packed from
// 'N','V','1','2' yields "NV12".
std::string V4l2Camera::fourccName(uint32_t pixelFormat)
{
    if (pixelFormat == V4L2_PIX_FMT_MJPEG)
        return "MJPG";
    if (pixelFormat == V4L2_PIX_FMT_YUYV)
        return "YUY2";
    std::string text(4, ' ');
    for (int i = 0; i < 4; ++i)
        text[i] = static_cast<char>((pixelFormat >> (8 * i)) & 0xff);
    return text;
}

// Each interval is seconds per frame, so the rate is the denominator over the numerator, rounded
// to the nearest whole number. For 1001/30000, (30000 + 500) / 1001 gives 30. A stepwise or
// continuous range contributes only its fastest rate, from the minimum interval. Duplicates are
// dropped, and at most 64 entries are read.
std::vector<int> V4l2Camera::frameRates(uint32_t pixelFormat, uint32_t width,
                                        uint32_t height) const
{
    std::vector<int> rates;
    v4l2_frmivalenum interval = {};
    interval.pixel_format = pixelFormat;
    interval.width = width;
    interval.height = height;
    for (interval.index = 0; interval.index < 64; ++interval.index) {
        if (device_->ioctl(VIDIOC_ENUM_FRAMEINTERVALS, &interval) < 0)
            break;
        const v4l2_fract fraction = interval.type == V4L2_FRMIVAL_TYPE_DISCRETE
                                        ? interval.discrete
                                        : interval.stepwise.min;
        // A zero numerator would divide by zero in the rate below.
        if (fraction.numerator == 0)
            continue;
        const int fps = static_cast<int>((fraction.denominator + fraction.numerator / 2)
                                         / fraction.numerator);
        if (fps > 0 && std::find(rates.begin(), rates.end(), fps) == rates.end())
            rates.push_back(fps);
        if (interval.type != V4L2_FRMIVAL_TYPE_DISCRETE)
            break;
    }
    // Sorting through reverse iterators gives descending order, so front() is the highest rate;
    // createV4l2Source relies on that.
    std::sort(rates.rbegin(), rates.rend());
    return rates;
}

// Lists each pixel format (at most 64) with each of its frame sizes (at most 256), giving one
// VideoFormat per size, each with its own rates. A failing ioctl ends that level of the listing;
// this is how V4L2 signals the end of a list.
std::vector<VideoFormat> V4l2Camera::formats() const
{
    std::vector<VideoFormat> formats;
    v4l2_fmtdesc description = {};
    description.type = V4L2_BUF_TYPE_VIDEO_CAPTURE;
    for (description.index = 0; description.index < 64; ++description.index) {
        if (device_->ioctl(VIDIOC_ENUM_FMT, &description) < 0)
            break;
        v4l2_frmsizeenum size = {};
        size.pixel_format = description.pixelformat;
        for (size.index = 0; size.index < 256; ++size.index) {
            if (device_->ioctl(VIDIOC_ENUM_FRAMESIZES, &size) < 0)
                break;
            // UVC cameras list discrete sizes; a stepwise range stands for its largest.
            const bool discrete = size.type == V4L2_FRMSIZE_TYPE_DISCRETE;
            VideoFormat format;
            format.fourcc = fourccName(description.pixelformat);
            format.width = static_cast<int>(discrete ? size.discrete.width : size.stepwise.max_width);
            format.height =
                static_cast<int>(discrete ? size.discrete.height : size.stepwise.max_height);
            format.framesPerSecond = frameRates(description.pixelformat, format.width, format.height);
            formats.push_back(format);
            // A stepwise entry is the single answer at index 0, so the size loop ends after it.
            if (!discrete)
                break;
        }
    }
    return formats;
}

// -ENOTTY stands for "the camera lacks this control" in three cases: the id is unmapped, the
// driver rejects the id with EINVAL, or the control is flagged disabled. Other errors pass through
// unchanged.
int V4l2Camera::queryControl(ControlId id, ControlRange *range)
{
    const ControlMapping *mapping = mappingOf(id);
    if (!mapping)
        return -ENOTTY;
    v4l2_queryctrl query = {};
    query.id = mapping->value;
    if (const int status = device_->ioctl(VIDIOC_QUERYCTRL, &query); status < 0)
        return status == -EINVAL ? -ENOTTY : status;
    if (query.flags & V4L2_CTRL_FLAG_DISABLED)
        return -ENOTTY;
    range->minimum = query.minimum;
    range->maximum = query.maximum;
    range->step = query.step;
    range->defaultValue = query.default_value;
    range->hasAuto = false;
    if (mapping->automatic) {
        v4l2_queryctrl automatic = {};
        automatic.id = mapping->automatic;
        // hasAuto is true only when the switch can be queried and is not disabled. A failed query
        // leaves it false without failing the call.
        range->hasAuto = device_->ioctl(VIDIOC_QUERYCTRL, &automatic) == 0
                         && !(automatic.flags & V4L2_CTRL_FLAG_DISABLED);
    }
    return 0;
}

// Reads the value and then its switch. A failed switch read leaves automatic false instead of
// failing the call.
int V4l2Camera::getControl(ControlId id, ControlValue *value)
{
    const ControlMapping *mapping = mappingOf(id);
    if (!mapping)
        return -ENOTTY;
    v4l2_control control = {mapping->value, 0};
    if (const int status = device_->ioctl(VIDIOC_G_CTRL, &control); status < 0)
        return status == -EINVAL ? -ENOTTY : status;
    value->value = control.value;
    value->automatic = false;
    if (mapping->automatic) {
        v4l2_control automatic = {mapping->automatic, 0};
        // Automatic exposure is a menu in which every entry other than manual counts as automatic;
        // the other switches are booleans.
        if (device_->ioctl(VIDIOC_G_CTRL, &automatic) == 0)
            value->automatic = mapping->automatic == V4L2_CID_EXPOSURE_AUTO
                                   ? automatic.value != V4L2_EXPOSURE_MANUAL
                                   : automatic.value != 0;
    }
    return 0;
}

int V4l2Camera::setControl(ControlId id, const ControlValue &value)
{
    const ControlMapping *mapping = mappingOf(id);
    if (!mapping)
        return -ENOTTY;
    // Many cameras have focus or exposure without an automatic mode: a manual
    // value then goes straight to the control.
    bool hasAuto = false;
    if (mapping->automatic) {
        v4l2_queryctrl query = {};
        query.id = mapping->automatic;
        hasAuto = device_->ioctl(VIDIOC_QUERYCTRL, &query) == 0
                  && !(query.flags & V4L2_CTRL_FLAG_DISABLED);
    }
    // The switch is written only when the camera reports one. Asking for automatic mode on a
    // control without a switch gives -EINVAL.
    if (hasAuto) {
        v4l2_control automatic = {mapping->automatic, value.automatic ? 1 : 0};
        if (mapping->automatic == V4L2_CID_EXPOSURE_AUTO) {
            // UVC cameras offer aperture priority as their automatic exposure.
            automatic.value = value.automatic ? V4L2_EXPOSURE_APERTURE_PRIORITY
                                              : V4L2_EXPOSURE_MANUAL;
            // Aperture priority is tried first. If the driver refuses it, full automatic exposure
            // is tried next. A manual request skips this and goes straight to writing the switch.
            if (value.automatic && device_->ioctl(VIDIOC_S_CTRL, &automatic) == 0)
                return 0;
            if (value.automatic)
                automatic.value = V4L2_EXPOSURE_AUTO;
        }
        if (const int status = device_->ioctl(VIDIOC_S_CTRL, &automatic); status < 0)
            return status;
        // In automatic mode value.value is ignored and never written.
        if (value.automatic)
            return 0;
    } else if (value.automatic) {
        return -EINVAL;
    }
    // Reached only for manual values; by this point any switch the camera has is already off.
    v4l2_control control = {mapping->value, value.value};
    return device_->ioctl(VIDIOC_S_CTRL, &control);
}

// When unitId is 0, the unit comes from the units cached at construction. Unlike
// extensionUnitQuery, no GET_LEN is sent: request.size goes to the driver as given, and
// request.data must hold that many bytes.
int V4l2Camera::extensionUnit(XuRequest &request)
{
    uint8_t unit = request.unitId;
    if (unit == 0) {
        const auto found = std::find_if(units_.begin(), units_.end(), [&](const ExtensionUnit &u) {
            return std::memcmp(u.guid, request.guid, sizeof u.guid) == 0;
        });
        if (found == units_.end())
            return -ENOENT;
        unit = found->unitId;
    }
    uvc_xu_control_query query = {};
    query.unit = unit;
    query.selector = request.selector;
    query.query = static_cast<uint8_t>(request.query);
    query.size = request.size;
    query.data = request.data;
    return device_->ioctl(UVCIOC_CTRL_QUERY, &query);
}

GstElement *V4l2Camera::createSourceElement(const VideoFormat &format)
{
    // Uses the node recorded in the camera's SourceInfo.
    return createV4l2Source(info_.node, format);
}

// Builds a bin holding v4l2src linked into a capsfilter, exposed through a ghost "src" pad. Only
// MJPG, YUY2 and NV12 get caps; any other format returns null. The frame rate is fixed to the
// first, highest rate in the list; an empty list leaves the rate unconstrained.
GstElement *createV4l2Source(const std::string &node, const VideoFormat &format)
{
    GstCaps *caps = nullptr;
    const int fps = format.framesPerSecond.empty() ? 0 : format.framesPerSecond.front();
    if (format.fourcc == "MJPG")
        caps = gst_caps_new_simple("image/jpeg", "width", G_TYPE_INT, format.width, "height",
                                   G_TYPE_INT, format.height, nullptr);
    else if (format.fourcc == "YUY2" || format.fourcc == "NV12")
        caps = gst_caps_new_simple("video/x-raw", "format", G_TYPE_STRING, format.fourcc.c_str(),
                                   "width", G_TYPE_INT, format.width, "height", G_TYPE_INT,
                                   format.height, nullptr);
    if (!caps) {
        logLine("v4l2: no source for format %s", format.fourcc.c_str());
        return nullptr;
    }
    if (fps > 0)
        gst_caps_set_simple(caps, "framerate", GST_TYPE_FRACTION, fps, 1, nullptr);

    GstElement *source = gst_element_factory_make("v4l2src", nullptr);
    GstElement *filter = gst_element_factory_make("capsfilter", nullptr);
    if (!source || !filter) {
        logLine("v4l2: v4l2src or capsfilter missing");
        // ref_sink takes over the floating reference, so the unref that follows destroys an
        // element that was never added to a bin.
        if (source)
            gst_object_unref(gst_object_ref_sink(source));
        if (filter)
            gst_object_unref(gst_object_ref_sink(filter));
        gst_caps_unref(caps);
        return nullptr;
    }
    g_object_set(source, "device", node.c_str(), nullptr);
    g_object_set(filter, "caps", caps, nullptr);
    // The caps property keeps its own reference, so the local one is dropped here.
    gst_caps_unref(caps);

    GstElement *bin = gst_bin_new(nullptr);
    // The bin takes ownership of both elements, so they are not unreferenced separately.
    gst_bin_add_many(GST_BIN(bin), source, filter, nullptr);
    gst_element_link(source, filter);
    // get_static_pad returns a new reference. The ghost pad keeps its own hold on its target, so
    // this reference is released once the ghost pad exists.
    GstPad *pad = gst_element_get_static_pad(filter, "src");
    gst_element_add_pad(bin, gst_ghost_pad_new("src", pad));
    gst_object_unref(pad);
    return bin;
}

} // namespace kestrix::platform
