// SPDX-License-Identifier: GPL-2.0-or-later
// Camera property exports: flag rules, queries, no graph; and their V4L2 form.
#include "graph_camera.h"
#include "recording_camera.h"

#include "platform/log.h"
#include "plexo.h"

#include <gtest/gtest.h>

#include <functional>

using namespace kestrix::platform;

namespace {

// Fixture that installs a RecordingCamera as the graph camera with four control ranges, and
// collects every log line so tests can compare the exact messages the exports emit.
class PropertyExports : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The lambda holds `this`, so TearDown replaces the sink with an empty function before the
        // fixture goes away.
        setLogSink([this](const std::string &line) { lines.push_back(line); });
        camera = std::make_shared<RecordingCamera>();
        // The query test reads the first, second and fourth fields back as minimum, maximum and
        // default; Brightness is the only control given false in the last field.
        camera->ranges[ControlId::WhiteBalance] = {2800, 6500, 1, 4600, true};
        camera->ranges[ControlId::Focus] = {0, 1023, 1, 512, true};
        camera->ranges[ControlId::Exposure] = {-11, -2, 1, -6, true};
        camera->ranges[ControlId::Brightness] = {-64, 64, 1, 0, false};
        // Every export in these tests reaches the camera through this global; TearDown sets it
        // back to null.
        plexo::setGraphCamera(camera);
    }
    void TearDown() override
    {
        plexo::setGraphCamera(nullptr);
        setLogSink({});
    }
    std::shared_ptr<RecordingCamera> camera;
    std::vector<std::string> lines;
};

} // namespace

// The set exports read their flag differently: white balance treats 0 as automatic and 1 as
// manual, focus and exposure treat 1 and 7 as automatic and 0 as manual, and brightness takes no
// flag and always records manual.
TEST_F(PropertyExports, FlagArgumentsOfEachSetExport)
{
    struct Case {
        std::function<PlexoResult()> call;
        ControlId id;
        int value;
        bool automatic;
    };
    const Case cases[] = {
        {[] { return SetWhiteBalanceValue(4500, 0); }, ControlId::WhiteBalance, 4500, true},
        {[] { return SetWhiteBalanceValue(4500, 1); }, ControlId::WhiteBalance, 4500, false},
        {[] { return SetFocusValue(120, 1); }, ControlId::Focus, 120, true},
        {[] { return SetFocusValue(120, 0); }, ControlId::Focus, 120, false},
        {[] { return SetExposureValue(-5, 7); }, ControlId::Exposure, -5, true},
        {[] { return SetExposureValue(-5, 0); }, ControlId::Exposure, -5, false},
        {[] { return SetBrightnessValue(10); }, ControlId::Brightness, 10, false},
    };
    for (const Case &c : cases) {
        // Clearing before each call means the count of 1 proves that this call, not an earlier
        // case, stored exactly one entry for the control.
        camera->values.clear();
        ASSERT_EQ(c.call(), 0);
        ASSERT_EQ(camera->values.count(c.id), 1u);
        EXPECT_EQ(camera->values[c.id].value, c.value);
        EXPECT_EQ(camera->values[c.id].automatic, c.automatic) << "value " << c.value;
    }
}

// A successful query fills every output; a failing one leaves all of them untouched and logs one
// line.
TEST_F(PropertyExports, QueriesWriteAllOrNothing)
{
    camera->values[ControlId::WhiteBalance] = {5000, true};
    int value = 0, minimum = 0, maximum = 0, def = 0, flags = 0;
    ASSERT_EQ(QueryWhiteBalanceRange(&value, &minimum, &maximum, &def, &flags), 0);
    EXPECT_EQ(value, 5000);
    EXPECT_EQ(minimum, 2800);
    EXPECT_EQ(maximum, 6500);
    EXPECT_EQ(def, 4600);
    // A stored automatic value yields flags 1; the focus value stored as manual below yields 2.
    EXPECT_EQ(flags, 1);
    camera->values[ControlId::Focus] = {300, false};
    ASSERT_EQ(QueryFocusRange(&value, &minimum, &maximum, &def, &flags), 0);
    EXPECT_EQ(flags, 2);

    // Seeding with 77 makes the sum check catch any write by the failing query: untouched outputs
    // add up to 4 * 77 = 308.
    value = minimum = maximum = def = 77;
    // The fixture gives Gamma no range and Hue is never configured, so both calls fail with the
    // same code, each with its own log line.
    EXPECT_EQ(unsigned(QueryGammaRange(&value, &minimum, &maximum, &def)), 0x80070490u);
    EXPECT_EQ(value + minimum + maximum + def, 4 * 77);
    EXPECT_EQ(lines, std::vector<std::string>{"g_pProcAmp->GetRange fail"});
    EXPECT_EQ(unsigned(SetHueValue(3)), 0x80070490u);
    EXPECT_EQ(lines.back(), "VideoProcAmp_Hue set fail!");
    // A null flags pointer is refused with PLEXO_E_POINTER even though Focus has a range.
    EXPECT_EQ(QueryFocusRange(&value, &minimum, &maximum, &def, nullptr), PLEXO_E_POINTER);
}

// With no graph camera every export returns PLEXO_E_FAIL and writes nothing. White balance and
// brightness log the proc-amp line, while focus and exposure log the camera-control line.
TEST_F(PropertyExports, WithoutAGraphEveryExportFails)
{
    plexo::setGraphCamera(nullptr);
    int value = 9, minimum = 9, maximum = 9, def = 9, flags = 9;
    EXPECT_EQ(SetWhiteBalanceValue(4500, 0), PLEXO_E_FAIL);
    EXPECT_EQ(SetFocusValue(1, 1), PLEXO_E_FAIL);
    EXPECT_EQ(QueryBrightnessRange(&value, &minimum, &maximum, &def), PLEXO_E_FAIL);
    EXPECT_EQ(QueryExposureRange(&value, &minimum, &maximum, &def, &flags), PLEXO_E_FAIL);
    // Five outputs seeded with 9 and left alone add up to 45.
    EXPECT_EQ(value + minimum + maximum + def + flags, 45);
    EXPECT_EQ(lines, (std::vector<std::string>{"Query IID_IAMVideoProcAmp interface fail!",
                                                "Query IID_IAMCameraControl interface fail!",
                                                "Query IID_IAMVideoProcAmp interface fail!",
                                                "Query IID_IAMCameraControl interface fail!"}));
}
