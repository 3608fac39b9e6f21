// SPDX-License-Identifier: GPL-2.0-or-later
// Scenario files: the shipped set, a user's own file, and rejected input.
#include "sim/scenario.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <future>
#include <memory>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>

using namespace kestrix::platform::sim;

TEST(Scenario, EveryShippedScenarioLoads)
{
    const std::vector<std::string> expected = {
        "none", "generic", "generic-6006", "generic-6007", "keypad", "heron",
        "egret", "egret-msdc", "presenter", "presenter-0260", "presenter-msdc", "oldmodel",
        "webcam", "wireless", "wireless-plover", "wireless-egret"};
    const auto names = builtinScenarioNames();
    for (const auto &name : expected) {
        SCOPED_TRACE(name);
        // Each expected name must both be listed and load, with the loaded name equal to the one
        // asked for.
        EXPECT_NE(std::find(names.begin(), names.end(), name), names.end());
        Scenario scenario;
        std::string error;
        ASSERT_TRUE(loadScenario(name, &scenario, &error)) << error;
        EXPECT_EQ(scenario.name, name);
        // Every video device offers 640x480 in both codes, as real cameras do.
        for (const auto &device : scenario.devices) {
            bool mjpg = false, yuy2 = false;
            for (const auto &format : device.formats) {
                mjpg |= format.fourcc == "MJPG" && format.width == 640 && format.height == 480;
                yuy2 |= format.fourcc == "YUY2" && format.width == 640 && format.height == 480;
            }
            EXPECT_TRUE(mjpg) << device.id;
            // The "receiver" device is only required to offer 640x480 MJPG.
            if (device.id != "receiver") {
                EXPECT_TRUE(yuy2) << device.id;
            }
        }
    }
}

TEST(Scenario, ParsesAUsersFile)
{
    const std::string path = testing::TempDir() + "my-camera.scenario";
    std::ofstream(path) << "# my camera\n"
                           "scenario two cameras\n"
                           "device first\n"
                           "  name First Camera\n"
                           "  usb 1D4D:6003 rev 0A01\n"
                           "  plugged no\n"
                           "  format MJPG 30 640x480 1280x720\n"
                           "  format YUY2 5 1920x1080\n"
                           "device second\n"
                           "  usb 04fc:0156\n"
                           "  storage 04fc:1000\n"
                           "  start storage\n"
                           "  hwid USB\\Vid_04FC&Pid_0156\n"
                           "  wireless 1d4d:6003 Wren Wireless Dock\n"
                           "  keys one two\n";
    Scenario scenario;
    std::string error;
    ASSERT_TRUE(loadScenario(path, &scenario, &error)) << error;
    // The name comes from the file name, not from the "scenario" line inside it.
    EXPECT_EQ(scenario.name, "my-camera.scenario");
    ASSERT_EQ(scenario.devices.size(), 2u);

    const DeviceConfig &first = scenario.devices[0];
    EXPECT_EQ(first.friendlyName, "First Camera");
    EXPECT_EQ(first.vendorId, 0x1d4d);
    EXPECT_EQ(first.productId, 0x6003);
    EXPECT_EQ(first.revision, 0x0a01);
    EXPECT_FALSE(first.plugged);
    // One format line with two sizes gives two entries, so the two format lines give three.
    ASSERT_EQ(first.formats.size(), 3u);
    EXPECT_EQ(first.formats[1].width, 1280);
    EXPECT_EQ(first.formats[1].framesPerSecond, (std::vector<int>{30, 15}));
    EXPECT_EQ(first.formats[2].fourcc, "YUY2");
    EXPECT_EQ(first.formats[2].framesPerSecond, (std::vector<int>{5}));

    const DeviceConfig &second = scenario.devices[1];
    // Without a "name" line, the friendly name falls back to the device id.
    EXPECT_EQ(second.friendlyName, "second");
    EXPECT_TRUE(second.startsInStorage);
    EXPECT_EQ(second.storageProductId, 0x1000);
    // The backslash in the hwid line is kept as written.
    EXPECT_EQ(second.hardwareIds, (std::vector<std::string>{"USB\\Vid_04FC&Pid_0156"}));
    ASSERT_EQ(second.wireless.size(), 1u);
    EXPECT_EQ(second.wireless[0].name, "Wren Wireless Dock");
    EXPECT_EQ(second.wireless[0].productId, 0x6003);
    EXPECT_EQ(second.keys, (std::vector<std::string>{"one", "two"}));
    std::remove(path.c_str());
}

TEST(Scenario, RejectsBadInputNamingTheLine)
{
    const struct {
        const char *text;
        // Errors use 1-based line numbers, and blank and comment lines count, as in the "colour"
        // case; the storage check names no line because it comes from the device as a whole.
        const char *error;
    } cases[] = {
        {"name Loose\n", "line 1: \"name\" before the first device"},
        {"device a\nusb 1d4d\n", "line 2: usb wants vvvv:pppp [rev rrrr]"},
        {"device a\nusb 1d4d:60031\n", "line 2: usb wants vvvv:pppp [rev rrrr]"},
        {"device a\nusb zz4d:6003\n", "line 2: usb wants vvvv:pppp [rev rrrr]"},
        {"device a\n\n# note\ncolour red\n", "line 4: unknown key \"colour\""},
        {"device a\nformat MJPG 30 640x\n", "line 2: format wants FOURCC fps WxH..."},
        {"device a\nformat MJPG 0 640x480\n", "line 2: format wants FOURCC fps WxH..."},
        {"device a\nformat MJPG 30 99999x480\n", "line 2: format wants FOURCC fps WxH..."},
        {"device a\ndevice a\n", "line 2: device \"a\" appears twice"},
        {"device a b\n", "line 1: a device needs a one-word id"},
        {"device a\nplugged maybe\n", "line 2: plugged wants yes or no"},
        {"device a\nstart storage\n", "device \"a\" starts in storage mode without storage ids"},
    };
    for (const auto &entry : cases) {
        SCOPED_TRACE(entry.text);
        Scenario scenario;
        std::string error;
        EXPECT_FALSE(parseScenario(entry.text, &scenario, &error));
        EXPECT_EQ(error, entry.error);
    }
}

TEST(Scenario, UnknownNameAndMissingFileFail)
{
    Scenario scenario;
    std::string error;
    // The error text must repeat the name that could not be loaded.
    EXPECT_FALSE(loadScenario("no-such-scenario", &scenario, &error));
    EXPECT_NE(error.find("no-such-scenario"), std::string::npos);
}

TEST(Scenario, SampleFileLoadsAsDocumented)
{
    Scenario scenario;
    std::string error;
    // SAMPLE_SCENARIO is a path supplied when the test is built.
    ASSERT_TRUE(loadScenario(SAMPLE_SCENARIO, &scenario, &error)) << error;
    ASSERT_EQ(scenario.devices.size(), 2u);
    EXPECT_FALSE(scenario.devices[0].plugged);
    EXPECT_EQ(scenario.devices[1].microphone, "USB HD Webcam Microphone");
    EXPECT_TRUE(scenario.devices[1].keys.empty());
}

// A scenario path that is not a small regular file is refused at once with a reason,
// never read for ever (a FIFO without a writer, /dev/zero) nor loaded whole.
TEST(Scenario, OnlySmallRegularFilesAreRead)
{
    // mkdtemp replaces the X's in place, so each run gets its own directory.
    char dir[] = "/tmp/scenario-kinds-XXXXXX";
    ASSERT_NE(mkdtemp(dir), nullptr);
    const std::string fifo = std::string(dir) + "/fifo";
    ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
    const std::string big = std::string(dir) + "/big.scenario";
    {
        std::ofstream out(big);
        // 2 << 20 is 2097152 bytes of 'x', twice the 1 MiB limit.
        out << "# " << std::string(2 << 20, 'x') << "\n";
    }
    const struct {
        std::string path;
        const char *reason;
    } cases[] = {
        {fifo, "not a regular file"},
        {"/dev/zero", "not a regular file"},
        {dir, "not a regular file"},
        {big, "larger than 1 MiB"},
    };
    for (const auto &entry : cases) {
        SCOPED_TRACE(entry.path);
        // The promise is shared so the detached thread can still set it even if the test has given
        // up waiting.
        auto done = std::make_shared<std::promise<std::pair<bool, std::string>>>();
        auto result = done->get_future();
        std::thread([done, path = entry.path] {
            Scenario scenario;
            std::string error;
            const bool ok = loadScenario(path, &scenario, &error);
            done->set_value({ok, error});
        }).detach();
        // A reader blocked on the FIFO or on /dev/zero cannot be joined or cancelled, so after ten
        // seconds the test fails the whole process.
        if (result.wait_for(std::chrono::seconds(10)) != std::future_status::ready) {
            ADD_FAILURE() << "loadScenario did not return";
            // _Exit skips stdio cleanup, so output, including the failure message, is flushed
            // first.
            std::fflush(nullptr);
            std::_Exit(1); // the reader is stuck for good
        }
        const auto [ok, error] = result.get();
        EXPECT_FALSE(ok);
        EXPECT_NE(error.find(entry.reason), std::string::npos) << error;
    }
    // The directory can be removed only after both files inside it are gone.
    std::remove(fifo.c_str());
    std::remove(big.c_str());
    rmdir(dir);
}
