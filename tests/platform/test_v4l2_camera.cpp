// SPDX-License-Identifier: GPL-2.0-or-later
// The V4L2 camera's requests, answered by a fake ioctl instead of a device.
#include "linux/uvc_descriptors.h"
#include "linux/v4l2_camera.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <cstring>
#include <linux/uvcvideo.h>
#include <linux/videodev2.h>
#include <map>

using namespace kestrix::platform;

namespace {

// What the fake camera offers and what it was asked.
struct FakeCamera {
    // One discrete frame size of one pixel format, with its frame rates listed fastest first.
    struct Size {
        uint32_t format, width, height;
        std::vector<uint32_t> fps;
    };
    std::vector<uint32_t> pixelFormats = {V4L2_PIX_FMT_MJPEG, V4L2_PIX_FMT_YUYV};
    std::vector<Size> sizes = {{V4L2_PIX_FMT_MJPEG, 640, 480, {30, 15}},
                               {V4L2_PIX_FMT_MJPEG, 1920, 1080, {30}},
                               {V4L2_PIX_FMT_YUYV, 640, 480, {30}},
                               {V4L2_PIX_FMT_YUYV, 1920, 1080, {5}}};
    // controls answers QUERYCTRL, values holds current values, and writes logs each accepted
    // S_CTRL in order. lastXu and xuCalls record extension-unit queries.
    std::map<uint32_t, v4l2_queryctrl> controls;
    std::map<uint32_t, int32_t> values;
    std::vector<std::pair<uint32_t, int32_t>> writes;
    uvc_xu_control_query lastXu = {};
    int xuCalls = 0;
};

// The ioctl callback takes no context pointer, so the fake is reached through this global, which
// SetUp sets and TearDown clears.
FakeCamera *fake = nullptr;

int fakeIoctl(int, unsigned long request, void *argument)
{
    auto fail = [](int error) {
        errno = error;
        return -1;
    };
    switch (request) {
    case VIDIOC_ENUM_FMT: {
        auto *description = static_cast<v4l2_fmtdesc *>(argument);
        // An index past the end fails with EINVAL, which is how V4L2 enumeration ends.
        if (description->index >= fake->pixelFormats.size())
            return fail(EINVAL);
        description->pixelformat = fake->pixelFormats[description->index];
        return 0;
    }
    case VIDIOC_ENUM_FRAMESIZES: {
        auto *size = static_cast<v4l2_frmsizeenum *>(argument);
        // index counts only entries of the requested format. For MJPEG, index 1 is 1920x1080. For
        // YUYV, index 1 is the second YUYV entry, not the second entry overall.
        uint32_t seen = 0;
        for (const auto &entry : fake->sizes)
            if (entry.format == size->pixel_format && seen++ == size->index) {
                size->type = V4L2_FRMSIZE_TYPE_DISCRETE;
                size->discrete = {entry.width, entry.height};
                return 0;
            }
        return fail(EINVAL);
    }
    case VIDIOC_ENUM_FRAMEINTERVALS: {
        auto *interval = static_cast<v4l2_frmivalenum *>(argument);
        for (const auto &entry : fake->sizes)
            if (entry.format == interval->pixel_format && entry.width == interval->width
                && entry.height == interval->height && interval->index < entry.fps.size()) {
                interval->type = V4L2_FRMIVAL_TYPE_DISCRETE;
                // An interval is seconds per frame, so {1, 30} means 30 frames per second. A rate
                // index past the last rate falls through to EINVAL.
                interval->discrete = {1, entry.fps[interval->index]};
                return 0;
            }
        return fail(EINVAL);
    }
    case VIDIOC_QUERYCTRL: {
        auto *query = static_cast<v4l2_queryctrl *>(argument);
        // An unknown control id fails with EINVAL, as a driver without that control does.
        const auto it = fake->controls.find(query->id);
        if (it == fake->controls.end())
            return fail(EINVAL);
        *query = it->second;
        return 0;
    }
    case VIDIOC_G_CTRL: {
        auto *control = static_cast<v4l2_control *>(argument);
        if (!fake->controls.count(control->id))
            return fail(EINVAL);
        // A control that was never written reads 0, because operator[] inserts a default value.
        control->value = fake->values[control->id];
        return 0;
    }
    case VIDIOC_S_CTRL: {
        auto *control = static_cast<v4l2_control *>(argument);
        if (!fake->controls.count(control->id))
            return fail(EINVAL);
        const auto &range = fake->controls[control->id];
        // Out-of-range writes fail with ERANGE rather than clamping, and are not logged.
        if (control->value < range.minimum || control->value > range.maximum)
            return fail(ERANGE);
        fake->values[control->id] = control->value;
        fake->writes.emplace_back(control->id, control->value);
        return 0;
    }
    case UVCIOC_CTRL_QUERY:
        // Only the last extension-unit query is kept, with its data pointer exactly as given.
        fake->lastXu = *static_cast<uvc_xu_control_query *>(argument);
        ++fake->xuCalls;
        return 0;
    default:
        return fail(ENOTTY);
    }
}

// Builds a QUERYCTRL answer with step 1; every other field is zeroed, so no flags are set.
v4l2_queryctrl range(uint32_t id, int32_t minimum, int32_t maximum, int32_t def)
{
    v4l2_queryctrl query = {};
    query.id = id;
    query.minimum = minimum;
    query.maximum = maximum;
    query.step = 1;
    query.default_value = def;
    return query;
}

const uint8_t vendorGuid[16] = {0x70, 0x33, 0xf0, 0x28, 0x11, 0x63, 0x2e, 0x4a,
                                0xba, 0x2c, 0x68, 0x90, 0xeb, 0x33, 0x40, 0x16};

class V4l2CameraTest : public testing::Test
{
protected:
    void SetUp() override
    {
        fake = &state;
        state.controls[V4L2_CID_BRIGHTNESS] = range(V4L2_CID_BRIGHTNESS, -64, 64, 0);
        state.controls[V4L2_CID_EXPOSURE_ABSOLUTE] = range(V4L2_CID_EXPOSURE_ABSOLUTE, 3, 2047, 250);
        // The automatic switch spans the four V4L2 exposure modes and starts in aperture priority.
        // There is no FOCUS_AUTO or gamma control.
        state.controls[V4L2_CID_EXPOSURE_AUTO] = range(V4L2_CID_EXPOSURE_AUTO, 0, 3, 3);
        state.values[V4L2_CID_EXPOSURE_AUTO] = V4L2_EXPOSURE_APERTURE_PRIORITY;
        state.controls[V4L2_CID_FOCUS_ABSOLUTE] = range(V4L2_CID_FOCUS_ABSOLUTE, 0, 1023, 0);
        auto device = std::make_unique<V4l2Device>(fakeIoctl);
        ASSERT_EQ(device->open("/dev/null"), 0);
        ExtensionUnit unit;
        unit.unitId = 4;
        std::memcpy(unit.guid, vendorGuid, sizeof vendorGuid);
        camera = std::make_unique<V4l2Camera>(SourceInfo{"Cam", "", "/dev/video0"},
                                              std::move(device), std::vector<ExtensionUnit>{unit});
    }
    void TearDown() override { fake = nullptr; }

    FakeCamera state;
    std::unique_ptr<V4l2Camera> camera;
};

} // namespace

TEST_F(V4l2CameraTest, FormatsInDeviceOrderWithRatesFastestFirst)
{
    const auto formats = camera->formats();
    // There is one format per frame size, in the order the driver enumerates them.
    ASSERT_EQ(formats.size(), 4u);
    EXPECT_EQ(formats[0].fourcc, "MJPG");
    EXPECT_EQ(formats[0].framesPerSecond, (std::vector<int>{30, 15}));
    EXPECT_EQ(formats[1].width, 1920);
    EXPECT_EQ(formats[3].fourcc, "YUY2");
    EXPECT_EQ(formats[3].framesPerSecond, (std::vector<int>{5}));
    // MJPEG and YUYV appear as MJPG and YUY2 above, while NV12 keeps its own four characters.
    // fourccName needs no device.
    EXPECT_EQ(V4l2Camera::fourccName(V4L2_PIX_FMT_NV12), "NV12");
}

TEST_F(V4l2CameraTest, ControlsMapToV4l2WithTheirAutomaticSwitch)
{
    ControlRange brightness;
    ASSERT_EQ(camera->queryControl(ControlId::Brightness, &brightness), 0);
    EXPECT_EQ(brightness.minimum, -64);
    EXPECT_FALSE(brightness.hasAuto);
    ControlRange exposure;
    ASSERT_EQ(camera->queryControl(ControlId::Exposure, &exposure), 0);
    EXPECT_TRUE(exposure.hasAuto);
    ControlRange focus;
    ASSERT_EQ(camera->queryControl(ControlId::Focus, &focus), 0);
    EXPECT_FALSE(focus.hasAuto); // no FOCUS_AUTO on this camera
    // Controls the fake lacks give -ENOTTY, not the driver's EINVAL.
    EXPECT_EQ(camera->queryControl(ControlId::Gamma, &focus), -ENOTTY);
    EXPECT_EQ(camera->queryControl(ControlId::ColorEnable, &focus), -ENOTTY);

    ControlValue value;
    ASSERT_EQ(camera->getControl(ControlId::Exposure, &value), 0);
    // automatic is true because the switch holds aperture priority rather than manual.
    EXPECT_TRUE(value.automatic);

    // Manual exposure: the switch goes to manual first, then the value.
    ASSERT_EQ(camera->setControl(ControlId::Exposure, {500, false}), 0);
    EXPECT_EQ(state.writes, (std::vector<std::pair<uint32_t, int32_t>>{
                                {V4L2_CID_EXPOSURE_AUTO, V4L2_EXPOSURE_MANUAL},
                                {V4L2_CID_EXPOSURE_ABSOLUTE, 500}}));
    state.writes.clear();
    // Returning to automatic writes only the switch, back to aperture priority, and leaves the
    // absolute value alone.
    ASSERT_EQ(camera->setControl(ControlId::Exposure, {0, true}), 0);
    EXPECT_EQ(state.writes, (std::vector<std::pair<uint32_t, int32_t>>{
                                {V4L2_CID_EXPOSURE_AUTO, V4L2_EXPOSURE_APERTURE_PRIORITY}}));

    // Unlike the simulated camera, this one does not clamp: the driver's ERANGE is passed back. A
    // control with no automatic switch refuses automatic with -EINVAL.
    EXPECT_EQ(camera->setControl(ControlId::Brightness, {1000, false}), -ERANGE);
    EXPECT_EQ(camera->setControl(ControlId::Brightness, {0, true}), -EINVAL);
}

TEST_F(V4l2CameraTest, ExtensionUnitFoundByGuidOrGivenUnit)
{
    uint8_t data[4] = {0x00, 0x09, 0x04, 0x00};
    XuRequest request;
    std::memcpy(request.guid, vendorGuid, sizeof vendorGuid);
    request.selector = 1;
    request.query = XuQuery::SetCur;
    request.data = data;
    request.size = sizeof data;
    ASSERT_EQ(camera->extensionUnit(request), 0);
    EXPECT_EQ(state.lastXu.unit, 4);
    EXPECT_EQ(state.lastXu.selector, 1);
    EXPECT_EQ(state.lastXu.query, 0x01);
    EXPECT_EQ(state.lastXu.size, 4);
    // The data pointer is handed to the driver as is, not copied.
    EXPECT_EQ(state.lastXu.data, data);

    // An explicit unit id is used directly, and GET_CUR goes out as 0x81.
    request.unitId = 2;
    request.query = XuQuery::GetCur;
    ASSERT_EQ(camera->extensionUnit(request), 0);
    EXPECT_EQ(state.lastXu.unit, 2);
    EXPECT_EQ(state.lastXu.query, 0x81);

    // Unit id 0 means look up by GUID. A GUID that matches no unit gives -ENOENT without issuing
    // an ioctl, so only the two earlier calls are counted.
    request.unitId = 0;
    request.guid[0] ^= 0xff;
    EXPECT_EQ(camera->extensionUnit(request), -ENOENT);
    EXPECT_EQ(state.xuCalls, 2);
}

TEST(UvcDescriptors, ExtensionUnitsOnlyFromVideoControl)
{
    std::vector<uint8_t> bytes = {18, 0x01, 0x00, 0x02, 0xef, 0x02, 0x01, 0x40, 0x4d, 0x1d,
                                  0x03, 0x60, 0x00, 0x01, 0x01, 0x02, 0x00, 0x01, // device
                                  9, 0x02, 0, 0, 2, 1, 0, 0x80, 250,              // configuration
                                  9, 0x04, 0, 0, 1, 0x0e, 0x01, 0, 0};            // VideoControl
    const auto xu = [&](uint8_t unit, uint8_t subtype) {
        // Each built descriptor is 26 bytes: a length byte of 26, a fixed byte, the subtype and
        // the unit id, then the 16-byte GUID and six trailing bytes.
        std::vector<uint8_t> d = {26, 0x24, subtype, unit};
        d.insert(d.end(), vendorGuid, vendorGuid + 16);
        d.insert(d.end(), {1, 1, 1, 1, 0, 0});
        return d;
    };
    const auto unit3 = xu(3, 0x06);
    bytes.insert(bytes.end(), unit3.begin(), unit3.end());
    // A second interface descriptor; the class-specific descriptors after it belong to
    // VideoStreaming.
    const std::vector<uint8_t> streaming = {9, 0x04, 1, 0, 1, 0x0e, 0x02, 0, 0};
    bytes.insert(bytes.end(), streaming.begin(), streaming.end());
    // In a VideoStreaming interface subtype 6 is a format, not a unit.
    const auto format = xu(9, 0x06);
    bytes.insert(bytes.end(), format.begin(), format.end());

    auto units = parseExtensionUnits(bytes.data(), bytes.size());
    // Only unit 3 under VideoControl is found. The same layout with unit 9 under VideoStreaming is
    // ignored.
    ASSERT_EQ(units.size(), 1u);
    EXPECT_EQ(units[0].unitId, 3);
    EXPECT_EQ(std::memcmp(units[0].guid, vendorGuid, 16), 0);

    // Truncated or zero-length descriptors end the walk without reading past the end.
    for (size_t cut = 0; cut < bytes.size(); ++cut) {
        std::vector<uint8_t> part(bytes.begin(), bytes.begin() + static_cast<long>(cut));
        EXPECT_LE(parseExtensionUnits(part.data(), part.size()).size(), 1u);
    }
    // A zero length in the first descriptor ends the walk at once, so nothing is found.
    bytes[0] = 0;
    EXPECT_TRUE(parseExtensionUnits(bytes.data(), bytes.size()).empty());
}
