// SPDX-License-Identifier: GPL-2.0-or-later
// An opened simulated camera: formats from the scenario, controls, a frame source.
#include "sim/sim_camera.h"

#include "platform/log.h"
#include "sim/sim_bus.h"

#include <atomic>
#include <cerrno>
#include <gst/gst.h>

namespace kestrix::platform::sim {

namespace {

std::atomic<FrameSourceFactory> frameSourceFactory{nullptr};

struct ControlEntry {
    ControlId id;
    ControlRange range;
};

// Ranges of a typical UVC document camera.
const ControlEntry controlTable[] = {
    {ControlId::Brightness, {-64, 64, 1, 0, false}},
    {ControlId::Contrast, {0, 95, 1, 32, false}},
    {ControlId::Hue, {-2000, 2000, 1, 0, false}},
    {ControlId::Saturation, {0, 100, 1, 55, false}},
    {ControlId::Sharpness, {1, 7, 1, 2, false}},
    {ControlId::Gamma, {100, 300, 1, 165, false}},
    {ControlId::WhiteBalance, {2800, 6500, 1, 4600, true}},
    {ControlId::Backlight, {0, 2, 1, 0, false}},
    {ControlId::Gain, {0, 100, 1, 0, false}},
    {ControlId::Exposure, {-11, -2, 1, -6, true}},
    {ControlId::Focus, {0, 1023, 1, 512, true}},
    {ControlId::PowerLineFrequency, {0, 2, 1, 1, false}},
};

const ControlEntry *findControl(ControlId id)
{
    for (const auto &entry : controlTable)
        if (entry.id == id)
            return &entry;
    return nullptr;
}

const char *gstFormatName(const std::string &fourcc)
{
    if (fourcc == "YUY2")
        return "YUY2";
    if (fourcc == "NV12")
        return "NV12";
    if (fourcc == "I420")
        return "I420";
    return nullptr;
}

// A plain test pattern with the format's caps, until the media side installs
// the document-page source (setFrameSourceFactory).
GstElement *testPatternSource(const VideoFormat &format)
{
    const int fps = format.framesPerSecond.empty() ? 30 : format.framesPerSecond.front();
    GstCaps *caps = nullptr;
    const bool mjpeg = format.fourcc == "MJPG";
    if (mjpeg) {
        caps = gst_caps_new_simple("image/jpeg", "width", G_TYPE_INT, format.width, "height",
                                   G_TYPE_INT, format.height, "framerate", GST_TYPE_FRACTION,
                                   fps, 1, nullptr);
    } else if (const char *name = gstFormatName(format.fourcc)) {
        caps = gst_caps_new_simple("video/x-raw", "format", G_TYPE_STRING, name, "width",
                                   G_TYPE_INT, format.width, "height", G_TYPE_INT, format.height,
                                   "framerate", GST_TYPE_FRACTION, fps, 1, nullptr);
    } else {
        logLine("sim: no source for format %s", format.fourcc.c_str());
        return nullptr;
    }

    GstElement *bin = gst_bin_new(nullptr);
    GstElement *source = gst_element_factory_make("videotestsrc", nullptr);
    GstElement *encoder = mjpeg ? gst_element_factory_make("jpegenc", nullptr) : nullptr;
    GstElement *filter = gst_element_factory_make("capsfilter", nullptr);
    if (!source || !filter || (mjpeg && !encoder)) {
        logLine("sim: test pattern elements missing");
        for (GstElement *element : {source, encoder, filter})
            if (element)
                gst_object_unref(gst_object_ref_sink(element));
        gst_object_unref(gst_object_ref_sink(bin));
        gst_caps_unref(caps);
        return nullptr;
    }
    g_object_set(source, "is-live", TRUE, nullptr);
    g_object_set(filter, "caps", caps, nullptr);
    gst_caps_unref(caps);

    if (mjpeg) {
        GstElement *rawFilter = gst_element_factory_make("capsfilter", nullptr);
        GstCaps *raw = gst_caps_new_simple("video/x-raw", "format", G_TYPE_STRING, "I420",
                                           "width", G_TYPE_INT, format.width, "height", G_TYPE_INT,
                                           format.height, "framerate", GST_TYPE_FRACTION, fps, 1,
                                           nullptr);
        g_object_set(rawFilter, "caps", raw, nullptr);
        gst_caps_unref(raw);
        gst_bin_add_many(GST_BIN(bin), source, rawFilter, encoder, filter, nullptr);
        gst_element_link_many(source, rawFilter, encoder, filter, nullptr);
    } else {
        gst_bin_add_many(GST_BIN(bin), source, filter, nullptr);
        gst_element_link(source, filter);
    }
    GstPad *pad = gst_element_get_static_pad(filter, "src");
    gst_element_add_pad(bin, gst_ghost_pad_new("src", pad));
    gst_object_unref(pad);
    return bin;
}

} // namespace

void setFrameSourceFactory(FrameSourceFactory factory)
{
    frameSourceFactory.store(factory);
}

SimCamera::SimCamera(SimBus &bus, std::string deviceId, SourceInfo info,
                     std::vector<VideoFormat> formats)
    : bus_(bus)
    , deviceId_(std::move(deviceId))
    , info_(std::move(info))
    , formats_(std::move(formats))
{
}

bool SimCamera::present() const
{
    DeviceState state;
    return bus_.state(deviceId_, &state) == 0 && state.plugged && state.mode == Mode::Camera;
}

int SimCamera::queryControl(ControlId id, ControlRange *range)
{
    if (!present())
        return -ENODEV;
    const ControlEntry *entry = findControl(id);
    if (!entry)
        return -ENOTTY; // as V4L2 answers for a control the camera lacks
    *range = entry->range;
    return 0;
}

int SimCamera::getControl(ControlId id, ControlValue *value)
{
    if (!present())
        return -ENODEV;
    const ControlEntry *entry = findControl(id);
    if (!entry)
        return -ENOTTY;
    if (bus_.controlValue(deviceId_, id, value) < 0)
        *value = {entry->range.defaultValue, entry->range.hasAuto};
    return 0;
}

int SimCamera::setControl(ControlId id, const ControlValue &value)
{
    if (!present())
        return -ENODEV;
    const ControlEntry *entry = findControl(id);
    if (!entry)
        return -ENOTTY;
    if (value.automatic && !entry->range.hasAuto)
        return -EINVAL;
    if (!value.automatic && (value.value < entry->range.minimum || value.value > entry->range.maximum))
        return -ERANGE;
    ControlValue stored = value;
    if (value.automatic) {
        ControlValue previous;
        if (getControl(id, &previous) == 0)
            stored.value = previous.value;
    }
    return bus_.setControlValue(deviceId_, id, stored);
}

int SimCamera::extensionUnit(XuRequest &request)
{
    return bus_.extensionUnit(deviceId_, request);
}

GstElement *SimCamera::createSourceElement(const VideoFormat &format)
{
    if (!present())
        return nullptr;
    if (FrameSourceFactory factory = frameSourceFactory.load())
        return factory(deviceId_, format);
    // Placeholder until the media work plugs in the document-page source.
    return testPatternSource(format);
}

} // namespace kestrix::platform::sim
