// SPDX-License-Identifier: GPL-2.0-or-later
// Camera selection, device type and model code over every shipped scenario.
#include "library.h"
#include "plexo.h"
#include "platform/log.h"
#include "sim/sim_bus.h"
#include "state.h"

#include <gtest/gtest.h>

#include <mutex>

using kestrix::platform::sim::SimBus;

namespace {

// One scenario's expected outcome. type and model are the values written by EnumOstrelDeviceType
// and Query_DeviceModel, typeResult is the former's return, and found says whether a video source
// is detected.
struct Expectation {
    const char *scenario;
    int type;
    int typeResult;
    int model;
    int found;
    // Name of the selected source, empty when none is selected.
    const char *targetName;
    const char *targetPath; // the first 21 characters
};

// Each scenario appears once and runs as its own test instance.
const Expectation expectations[] = {
    {"none", 0, 2, 0, 0, "", ""},
    {"generic", 2, 0, 3, 1, "Ostrel Document Camera", "usb#vid_1d4d&pid_6000"},
    {"generic-6006", 2, 0, 3, 1, "Ostrel Document Camera", "usb#vid_1d4d&pid_6006"},
    {"generic-6007", 2, 0, 3, 1, "Ostrel Document Camera", "usb#vid_1d4d&pid_6007"},
    {"keypad", 2, 0, 5, 1, "Ostrel Key-Pad Camera", "usb#vid_1d4d&pid_6001"},
    {"heron", 2, 0, 6, 1, "Ostrel Heron", "usb#vid_1d4d&pid_6003"},
    {"egret", 2, 0, 7, 1, "Ostrel Egret", "usb#vid_1d4d&pid_6005"},
    // Mass storage only: no video source, the model comes from the USB ids.
    {"egret-msdc", 1, 0, 7, 0, "", ""},
    {"presenter", 2, 0, 2, 1, "Davuro Rudedered Visual Presenter", "usb#vid_04fc&pid_0156"},
    {"presenter-0260", 2, 0, 2, 1, "Davuro Rudedered Visual Presenter", "usb#vid_04fc&pid_0260"},
    {"presenter-msdc", 1, 0, 2, 0, "", ""},
    // Not an accepted source: the old model is known by its USB id only.
    {"oldmodel", 2, 0, 1, 0, "", ""},
    // Accepted as a camera but no model of ours.
    {"webcam", 0, 2, 0, 1, "USB HD Webcam", "usb#vid_046d&pid_0821"},
    {"wireless", 0, 2, 4, 1, "Ostrel Wireless Wren", ""},
    {"wireless-plover", 0, 2, 4, 1, "Ostrel Wireless Wren", ""},
    // The USB camera wins over the wireless one listed before it.
    {"wireless-egret", 2, 0, 7, 1, "Ostrel Egret", "usb#vid_1d4d&pid_6005"},
};

class Discovery : public testing::TestWithParam<Expectation>
{
};

} // namespace

TEST_P(Discovery, SelectionTypeModelAndSearch)
{
    const Expectation &expected = GetParam();
    int error = 0;
    // Loads the scenario by name. On failure, error holds a code that the assertion prints.
    auto bus = SimBus::load(expected.scenario, &error);
    ASSERT_TRUE(bus) << error;
    // Attaching the platform runs the selection, so the target name and path are set before any
    // export is called.
    plexo::attachPlatform(std::move(bus));

    EXPECT_STREQ(plexo::dev_target_name, expected.targetName);
    // Twenty-one characters is exactly the length of a prefix such as usb#vid_1d4d&pid_6000. An
    // empty path stays empty after substr.
    EXPECT_EQ(std::string(plexo::dev_target_path).substr(0, 21), expected.targetPath);

    // 42 is a sentinel that each call must overwrite, with 0 when nothing is found.
    char type = 42;
    EXPECT_EQ(EnumOstrelDeviceType(&type), expected.typeResult);
    EXPECT_EQ(type, expected.type);
    int model = -1;
    // Query_DeviceModel returns 1 in every scenario, including none, and reports 0 through its
    // argument when no model matches.
    EXPECT_EQ(Query_DeviceModel(&model), 1);
    EXPECT_EQ(model, expected.model);
    char found = 42;
    EXPECT_EQ(DetectCaptureDeviceEx(&found), expected.found ? PLEXO_S_OK : PLEXO_E_FAIL);
    EXPECT_EQ(found, expected.found);

    char anySource = 42;
    // The USB-wide search also finds the old model, which the selection does not accept. Only that
    // scenario differs from found.
    const bool hasSource = expected.found || std::string(expected.scenario) == "oldmodel";
    EXPECT_EQ(DetectCaptureDeviceEx_USB(&anySource), hasSource ? PLEXO_S_OK : PLEXO_E_FAIL);
    // The output is always 1 or 0, never the sentinel left in place.
    EXPECT_EQ(anySource, hasSource ? 1 : 0);
}

// '-' is not allowed in a test name, so each one becomes '_', for example generic_6006.
INSTANTIATE_TEST_SUITE_P(Scenarios, Discovery, testing::ValuesIn(expectations),
                         [](const testing::TestParamInfo<Expectation> &info) {
                             std::string name = info.param.scenario;
                             for (char &c : name)
                                 if (c == '-')
                                     c = '_';
                             return name;
                         });

TEST(DiscoveryLog, SearchAndSelectionWriteTheirLines)
{
    std::mutex mutex;
    std::vector<std::string> lines;
    // Appends under a lock so that concurrent log calls cannot corrupt the vector.
    kestrix::platform::setLogSink([&](const std::string &line) {
        std::lock_guard lock(mutex);
        lines.push_back(line);
    });

    // A null error pointer is passed, so a failed load goes unchecked here.
    plexo::attachPlatform(SimBus::load("wireless-egret", nullptr));
    // Selection logs the path text of each USB source it looks at.
    ASSERT_EQ(lines.size(), 1u);
    // The single line starts with the USB camera's path followed by '#'. The wireless camera
    // listed before it, which has no USB path, adds no line.
    EXPECT_EQ(lines[0].rfind("usb#vid_1d4d&pid_6005#", 0), 0u) << lines[0];

    lines.clear();
    plexo::attachPlatform(SimBus::load("none", nullptr));
    // Cleared again after attaching, so only lines written by the two detect calls remain.
    lines.clear();
    char found = 1;
    DetectCaptureDeviceEx(&found);
    DetectCaptureDeviceEx_USB(&found);
    // The two calls together write exactly these two lines, in this order.
    EXPECT_EQ(lines, (std::vector<std::string>{"DetectCaptureDevice ,pSrcFilter == NULL !!",
                                               "DetectCaptureDevice fail !!"}));
    // Restores the default sink, so the lambda that refers to this test's locals is not called
    // after they are gone.
    kestrix::platform::setLogSink({});
}

TEST(DiscoveryLog, SourceWithoutPathIsLoggedAndPassedOver)
{
    kestrix::platform::sim::Scenario scenario;
    std::string error;
    // A source with a name but no usb line comes first, ahead of a camera that has a USB id.
    ASSERT_TRUE(kestrix::platform::sim::parseScenario("device virtual\n"
                                                      "  name Virtual Camera\n"
                                                      "device heron\n"
                                                      "  name Ostrel Heron\n"
                                                      "  usb 1d4d:6003\n",
                                                      &scenario, &error))
        << error;
    std::vector<std::string> lines;
    kestrix::platform::setLogSink([&](const std::string &line) { lines.push_back(line); });
    plexo::attachPlatform(std::make_unique<SimBus>(scenario));
    // Selection passes over the pathless source and picks the one with a USB id.
    EXPECT_STREQ(plexo::dev_target_name, "Ostrel Heron");
    lines.clear();
    char found = 0;
    EXPECT_EQ(DetectCaptureDeviceEx(&found), PLEXO_S_OK);
    EXPECT_EQ(found, 1);
    // Detection logs the failed path read and its result code, and still succeeds through the
    // second source.
    EXPECT_EQ(lines, (std::vector<std::string>{"IPropertyBag->Read DevicePath fail!!!!",
                                               "hr = 0x80004005"}));
    kestrix::platform::setLogSink({});
}

// On null outputs, the two detect calls return PLEXO_E_POINTER, the enum calls return 1, and
// Query_DeviceModel returns 0 where it otherwise returns 1.
TEST(Discovery, NullOutputsAreRefused)
{
    plexo::attachPlatform(SimBus::load("heron", nullptr));
    EXPECT_EQ(DetectCaptureDeviceEx(nullptr), PLEXO_E_POINTER);
    EXPECT_EQ(DetectCaptureDeviceEx_USB(nullptr), PLEXO_E_POINTER);
    EXPECT_EQ(EnumOstrelDeviceType(nullptr), 1);
    EXPECT_EQ(EnumOstrelDeviceModel(nullptr), 1);
    EXPECT_EQ(Query_DeviceModel(nullptr), 0);
}

TEST(Discovery, PlatformQuestions)
{
    // IsVistaOS returns 0 in this process. IsAdministrator follows the effective user id and is 1
    // only for root.
    EXPECT_EQ(IsVistaOS(), 0);
    EXPECT_EQ(IsAdministrator(), geteuid() == 0 ? 1 : 0);
}
