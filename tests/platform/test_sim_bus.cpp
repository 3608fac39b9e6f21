// SPDX-License-Identifier: GPL-2.0-or-later
// The simulated bus: what it lists in each state, and the cameras it opens.
#include "sim/sim_bus.h"

#include <gst/gst.h>
#include <gtest/gtest.h>

#include <cerrno>

using namespace kestrix::platform;
using namespace kestrix::platform::sim;

namespace {

// Builds a bus from scenario text. A parse failure is reported with the parser's message, but a
// bus is still returned, because gtest's ASSERT macros cannot be used in a function that returns a
// value.
std::unique_ptr<SimBus> busFor(const std::string &text)
{
    Scenario scenario;
    std::string error;
    EXPECT_TRUE(parseScenario(text, &scenario, &error)) << error;
    return std::make_unique<SimBus>(scenario);
}

// The first device has storage ids, so it can switch to mass storage, and its two format lines
// expand to three formats. The second device starts unplugged, so only the first is listed until
// it is plugged in.
const char *egretAndWebcam = "device egret\n"
                             "  name Ostrel Egret\n"
                             "  usb 1d4d:6005 rev 0200\n"
                             "  storage 1d4d:6015\n"
                             "  format MJPG 30 640x480 2048x1536\n"
                             "  format YUY2 30 640x480\n"
                             "device webcam\n"
                             "  name USB HD Webcam\n"
                             "  usb 046d:0821\n"
                             "  microphone Webcam Microphone\n"
                             "  plugged no\n";

// Reduces sources to their friendly names so a whole list can be compared in one expectation.
std::vector<std::string> names(const std::vector<SourceInfo> &sources)
{
    std::vector<std::string> out;
    for (const auto &source : sources)
        out.push_back(source.friendlyName);
    return out;
}

} // namespace

TEST(SimBus, ListsFollowPlugAndMode)
{
    auto bus = busFor(egretAndWebcam);
    std::vector<SourceInfo> video, audio;
    std::vector<UsbDeviceInfo> usb;
    std::vector<DiskInfo> disks;

    ASSERT_EQ(bus->listSources(SourceCategory::Video, &video), 0);
    ASSERT_EQ(names(video), (std::vector<std::string>{"Ostrel Egret"}));
    // rfind with position 0 matches only at the start, so this checks that the device path begins
    // with the lowercase vendor and product prefix.
    EXPECT_EQ(video[0].devicePath.rfind("usb#vid_1d4d&pid_6005#", 0), 0u) << video[0].devicePath;
    ASSERT_EQ(bus->listUsbDevices(&usb), 0);
    ASSERT_EQ(usb.size(), 1u);
    // Hardware ids go from most to least specific: vendor, product and revision in uppercase hex,
    // then vendor and product alone.
    EXPECT_EQ(usb[0].hardwareIds,
              (std::vector<std::string>{"USB\\Vid_1D4D&Pid_6005&Rev_0200", "USB\\Vid_1D4D&Pid_6005"}));

    // Mass storage: the video source goes, the USB id changes, a disk appears.
    ASSERT_EQ(bus->setMode("egret", Mode::Storage), 0);
    // Return values are ignored from here on. The expectations hold only if each list call
    // replaces the vector's contents rather than appending to it.
    bus->listSources(SourceCategory::Video, &video);
    EXPECT_TRUE(video.empty());
    bus->listUsbDevices(&usb);
    ASSERT_EQ(usb.size(), 1u);
    // In storage mode the product id becomes the storage line's 6015, and the short hardware id
    // follows it.
    EXPECT_EQ(usb[0].productId, 0x6015);
    EXPECT_EQ(usb[0].hardwareIds[1], "USB\\Vid_1D4D&Pid_6015");
    bus->listDisks(&disks);
    ASSERT_EQ(disks.size(), 1u);
    EXPECT_EQ(disks[0].vendor, "Ostrel");

    // Only the webcam's sources are listed now, because the first device is still in storage mode.
    // Its microphone line gives the single audio source.
    ASSERT_EQ(bus->setPlugged("webcam", true), 0);
    bus->listSources(SourceCategory::Video, &video);
    EXPECT_EQ(names(video), (std::vector<std::string>{"USB HD Webcam"}));
    bus->listSources(SourceCategory::Audio, &audio);
    EXPECT_EQ(names(audio), (std::vector<std::string>{"Webcam Microphone"}));

    // Unplugging the first device removes its disk and its USB entry, leaving only the webcam's
    // vendor 046d.
    ASSERT_EQ(bus->setPlugged("egret", false), 0);
    bus->listDisks(&disks);
    EXPECT_TRUE(disks.empty());
    bus->listUsbDevices(&usb);
    ASSERT_EQ(usb.size(), 1u);
    EXPECT_EQ(usb[0].vendorId, 0x046d);
}

TEST(SimBus, StateChangesAreCheckedAgainstTheDevice)
{
    auto bus = busFor(egretAndWebcam);
    // Each refusal names its cause. -EINVAL is for a change the device cannot make or a key it
    // does not know; -ENODEV is for an unknown id or an unplugged device.
    EXPECT_EQ(bus->setMode("webcam", Mode::Storage), -EINVAL); // no storage ids
    EXPECT_EQ(bus->setPlugged("nobody", false), -ENODEV);
    EXPECT_EQ(bus->pressKey("egret", "eject"), -EINVAL);
    EXPECT_EQ(bus->pressKey("webcam", "capture"), -ENODEV); // unplugged

    // Pressed keys queue per device, and takeKey returns them oldest first. An empty queue gives
    // -EAGAIN.
    EXPECT_EQ(bus->pressKey("egret", "freeze"), 0);
    EXPECT_EQ(bus->pressKey("egret", "capture"), 0);
    std::string key;
    EXPECT_EQ(bus->takeKey("egret", &key), 0);
    EXPECT_EQ(key, "freeze");
    EXPECT_EQ(bus->takeKey("egret", &key), 0);
    EXPECT_EQ(key, "capture");
    EXPECT_EQ(bus->takeKey("egret", &key), -EAGAIN);

    // Power state is reported separately from mode: the product id stays at the camera mode's
    // 6005.
    ASSERT_EQ(bus->setPower("egret", false), 0);
    DeviceState state;
    ASSERT_EQ(bus->state("egret", &state), 0);
    EXPECT_FALSE(state.powered);
    EXPECT_EQ(state.productId, 0x6005);
}

TEST(SimBus, OpenedCameraHasFormatsControlsAndGoesAwayWithTheDevice)
{
    auto bus = busFor(egretAndWebcam);
    std::vector<SourceInfo> video;
    bus->listSources(SourceCategory::Video, &video);
    ASSERT_EQ(video.size(), 1u);
    int error = 0;
    auto camera = bus->openCamera(video[0], &error);
    ASSERT_TRUE(camera) << error;
    // Scenario order gives MJPG 640x480, MJPG 2048x1536, then YUY2 640x480, so index 1 is the
    // larger MJPG size.
    ASSERT_EQ(camera->formats().size(), 3u);
    EXPECT_EQ(camera->formats()[1].width, 2048);

    ControlRange range;
    ASSERT_EQ(camera->queryControl(ControlId::Focus, &range), 0);
    EXPECT_TRUE(range.hasAuto);
    // Out of range is clamped, as uvcvideo does.
    ASSERT_EQ(camera->queryControl(ControlId::Brightness, &range), 0);
    ASSERT_EQ(camera->setControl(ControlId::Brightness, {range.maximum + 5000, false}), 0);
    ControlValue value;
    ASSERT_EQ(camera->getControl(ControlId::Brightness, &value), 0);
    EXPECT_EQ(value.value, range.maximum);
    ASSERT_EQ(camera->setControl(ControlId::Brightness, {10, false}), 0);
    ASSERT_EQ(camera->getControl(ControlId::Brightness, &value), 0);
    EXPECT_EQ(value.value, 10);
    // A control the device lacks answers -ENOTTY, the same code the V4L2 camera gives.
    EXPECT_EQ(camera->queryControl(ControlId::ColorEnable, &range), -ENOTTY);

    // A value survives closing and opening again, as on the device.
    camera = bus->openCamera(video[0], &error);
    ASSERT_TRUE(camera);
    ASSERT_EQ(camera->getControl(ControlId::Brightness, &value), 0);
    EXPECT_EQ(value.value, 10);

    // A camera opened before the unplug still exists, but its calls fail with -ENODEV. New opens
    // return null and set the error to -ENODEV.
    bus->setPlugged("egret", false);
    EXPECT_EQ(camera->getControl(ControlId::Brightness, &value), -ENODEV);
    EXPECT_EQ(bus->openCamera(video[0], &error), nullptr);
    EXPECT_EQ(error, -ENODEV);
}

TEST(SimBus, SourceElementProducesTheRequestedFormat)
{
    gst_init(nullptr, nullptr);
    auto bus = busFor(egretAndWebcam);
    std::vector<SourceInfo> video;
    bus->listSources(SourceCategory::Video, &video);
    auto camera = bus->openCamera(video[0], nullptr);
    ASSERT_TRUE(camera);

    for (const VideoFormat &format : camera->formats()) {
        // Labels failures with fourcc and width, since 640 alone repeats across MJPG and YUY2.
        SCOPED_TRACE(format.fourcc + " " + std::to_string(format.width));
        GstElement *source = camera->createSourceElement(format);
        ASSERT_NE(source, nullptr);
        GstElement *pipeline = gst_pipeline_new(nullptr);
        GstElement *sink = gst_element_factory_make("fakesink", nullptr);
        // The bin takes ownership of both elements, so only the pipeline is unreffed at the end.
        gst_bin_add_many(GST_BIN(pipeline), source, sink, nullptr);
        ASSERT_TRUE(gst_element_link(source, sink));
        // Only outright failure is rejected; an asynchronous start is fine here.
        ASSERT_NE(gst_element_set_state(pipeline, GST_STATE_PLAYING), GST_STATE_CHANGE_FAILURE);
        // Wait for the first buffer to reach the sink: prerolled caps are the stream's.
        gst_element_get_state(pipeline, nullptr, nullptr, GST_CLOCK_TIME_NONE);
        GstPad *pad = gst_element_get_static_pad(sink, "sink");
        // Both the current caps and the pad are references that must be released below.
        GstCaps *caps = gst_pad_get_current_caps(pad);
        ASSERT_NE(caps, nullptr);
        const GstStructure *structure = gst_caps_get_structure(caps, 0);
        int width = 0, height = 0;
        gst_structure_get_int(structure, "width", &width);
        gst_structure_get_int(structure, "height", &height);
        EXPECT_EQ(width, format.width);
        EXPECT_EQ(height, format.height);
        EXPECT_STREQ(gst_structure_get_name(structure),
                     format.fourcc == "MJPG" ? "image/jpeg" : "video/x-raw");
        gst_caps_unref(caps);
        gst_object_unref(pad);
        // The pipeline is returned to NULL before its last reference is dropped, as GStreamer
        // requires.
        gst_element_set_state(pipeline, GST_STATE_NULL);
        gst_object_unref(pipeline);
    }
}
