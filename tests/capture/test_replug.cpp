// SPDX-License-Identifier: GPL-2.0-or-later
// Unplugging and replugging through plexoctl while the library runs.
#include "library.h"
#include "plexo.h"
#include "sim/sim_bus.h"
#include "state.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <unistd.h>

using kestrix::platform::sim::SimBus;

namespace {

// Shared by SetUp and plexoctl, so the tool reaches the control channel that this test's bus
// opened.
std::string socketPath;

// Runs the tool's sim subcommand through the shell, pointing it at the test socket with
// PLEXO_SIM_SOCKET. It returns the tool's exit code, or -1 when the tool did not exit normally.
// The arguments are passed to the shell unquoted, so callers can append redirections such as
// 2>/dev/null.
int plexoctl(const std::string &arguments)
{
    const std::string command =
        "PLEXO_SIM_SOCKET='" + socketPath + "' '" PLEXOCTL_PATH "' sim " + arguments;
    const int status = std::system(command.c_str());
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

class Replug : public testing::Test
{
protected:
    void SetUp() override
    {
        // The process id keeps this socket name apart from the sockets of other test processes
        // that run at the same time.
        socketPath = testing::TempDir() + "replug-" + std::to_string(getpid()) + ".sock";
        auto bus = SimBus::load("egret", nullptr);
        ASSERT_TRUE(bus);
        // The channel must be listening before the library takes the bus, because every plug event
        // in the tests arrives through it.
        ASSERT_EQ(bus->startControlChannel(socketPath), 0);
        plexo::attachPlatform(std::move(bus));
    }
    // Installing the "none" scenario replaces this test's bus, so later tests never see its
    // camera.
    void TearDown() override { plexo::attachPlatform(SimBus::load("none", nullptr)); }
};

} // namespace

TEST_F(Replug, DeviceTypeFollowsThePlugWhileTheSelectionStays)
{
    char type = 0;
    int model = 0;
    ASSERT_EQ(EnumOstrelDeviceType(&type), 0);
    EXPECT_EQ(type, 2);
    const std::string selectedPath = plexo::dev_target_path;

    ASSERT_EQ(plexoctl("unplug camera"), 0);
    // While unplugged, the call answers 2 and clears the type to 0. Detection then fails and
    // clears found.
    EXPECT_EQ(EnumOstrelDeviceType(&type), 2);
    EXPECT_EQ(type, 0);
    char found = 1;
    EXPECT_EQ(DetectCaptureDeviceEx(&found), PLEXO_E_FAIL);
    EXPECT_EQ(found, 0);
    // The model code keeps coming from the selection made at load.
    EXPECT_EQ(plexo::dev_target_path, selectedPath);
    Query_DeviceModel(&model);
    EXPECT_EQ(model, 7);

    ASSERT_EQ(plexoctl("plug camera"), 0);
    EXPECT_EQ(EnumOstrelDeviceType(&type), 0);
    EXPECT_EQ(type, 2);
    EXPECT_EQ(DetectCaptureDeviceEx(&found), PLEXO_S_OK);
    EXPECT_EQ(found, 1);

    // Into mass storage and back.
    ASSERT_EQ(plexoctl("mode camera storage"), 0);
    EXPECT_EQ(EnumOstrelDeviceType(&type), 0);
    EXPECT_EQ(type, 1);
    ASSERT_EQ(plexoctl("mode camera camera"), 0);
    EXPECT_EQ(EnumOstrelDeviceType(&type), 0);
    EXPECT_EQ(type, 2);
}

TEST_F(Replug, ToolReportsRefusedCommands)
{
    // An unknown device name and a key the device refuses both give exit status 1. Stderr is
    // discarded so these expected failures stay quiet.
    EXPECT_EQ(plexoctl("unplug nobody 2>/dev/null"), 1);
    EXPECT_EQ(plexoctl("key camera eject 2>/dev/null"), 1);
    EXPECT_EQ(plexoctl("list >/dev/null"), 0);
}
