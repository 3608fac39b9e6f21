// SPDX-License-Identifier: GPL-2.0-or-later
// The simulator's control channel over its UNIX socket.
#include "sim/control_server.h"
#include "sim/sim_bus.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <cstring>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

using namespace kestrix::platform;
using namespace kestrix::platform::sim;

namespace {

std::unique_ptr<SimBus> heronBus()
{
    Scenario scenario;
    std::string error;
    // A load failure is reported but does not stop the test, and the bus is still built from
    // whatever the scenario holds.
    EXPECT_TRUE(loadScenario("heron", &scenario, &error)) << error;
    return std::make_unique<SimBus>(scenario);
}

std::string socketPath(const char *name)
{
    // The process id in the name keeps parallel test runs apart; unlink clears a leftover file
    // with the same name.
    const std::string path = testing::TempDir() + name + std::to_string(getpid()) + ".sock";
    unlink(path.c_str());
    return path;
}

// Sends lines and reads until the answer to the last one ends in ok or error.
std::string converse(const std::string &path, const std::string &lines)
{
    sockaddr_un address = {};
    address.sun_family = AF_UNIX;
    // The address is zero-initialised and the copy stops one byte short, so sun_path stays
    // terminated.
    std::strncpy(address.sun_path, path.c_str(), sizeof address.sun_path - 1);
    const int fd = socket(AF_UNIX, SOCK_STREAM, 0);
    if (connect(fd, reinterpret_cast<sockaddr *>(&address), sizeof address) < 0) {
        close(fd);
        return "connect failed";
    }
    // MSG_NOSIGNAL keeps a closed peer from raising SIGPIPE; shutting down the write half gives
    // the server end-of-input after the last line.
    send(fd, lines.data(), lines.size(), MSG_NOSIGNAL);
    shutdown(fd, SHUT_WR);
    std::string answer;
    char buffer[256];
    // Reads until the server closes the connection or read fails, collecting every answer line.
    for (ssize_t count; (count = read(fd, buffer, sizeof buffer)) > 0;)
        answer.append(buffer, static_cast<size_t>(count));
    close(fd);
    return answer;
}

} // namespace

TEST(ControlChannel, CommandsChangeTheSimulator)
{
    auto bus = heronBus();
    const std::string path = socketPath("control-");
    ASSERT_EQ(bus->startControlChannel(path), 0);

    // "list" reports each device's plug and power state on one line, then "ok".
    EXPECT_EQ(converse(path, "list\n"), "camera plugged camera on\nok\n");
    // Each command gets its own answer line in order, and the final list already shows the effect
    // of the two commands before it.
    EXPECT_EQ(converse(path, "unplug camera\npower camera off\nlist\n"),
              "ok\nok\ncamera unplugged camera off\nok\n");
    DeviceState state;
    ASSERT_EQ(bus->state("camera", &state), 0);
    EXPECT_FALSE(state.plugged);
    EXPECT_FALSE(state.powered);

    // A pressed key is queued on the device, visible in pendingKeys.
    EXPECT_EQ(converse(path, "plug camera\nkey camera capture\n"), "ok\nok\n");
    ASSERT_EQ(bus->state("camera", &state), 0);
    EXPECT_TRUE(state.plugged);
    EXPECT_EQ(state.pendingKeys, (std::vector<std::string>{"capture"}));
}

TEST(ControlChannel, BadCommandsAreAnsweredNotObeyed)
{
    auto bus = heronBus();
    // handle() is called directly, so the answers are checked without a socket.
    ControlServer server(*bus);
    const struct {
        const char *line;
        const char *answer;
    } cases[] = {
        {"", "error empty command"},
        {"unplug", "error unknown command: unplug"},
        {"unplug ghost", "error no such device"},
        {"mode camera storage", "error the device cannot do that"}, // Heron has no storage ids
        {"mode camera sideways", "error unknown command: mode camera sideways"},
        {"power camera dim", "error unknown command: power camera dim"},
        {"key camera eject", "error the device cannot do that"},
        {"reboot", "error unknown command: reboot"},
    };
    for (const auto &entry : cases)
        EXPECT_EQ(server.handle(entry.line), entry.answer) << entry.line;
    // None of the refused commands may change the device: it stays plugged and in camera mode.
    DeviceState state;
    ASSERT_EQ(bus->state("camera", &state), 0);
    EXPECT_TRUE(state.plugged);
    EXPECT_EQ(state.mode, Mode::Camera);
}

TEST(ControlChannel, OverlongLineIsRefused)
{
    auto bus = heronBus();
    const std::string path = socketPath("long-");
    ASSERT_EQ(bus->startControlChannel(path), 0);
    // 1000 bytes without a newline draw a single error line.
    EXPECT_EQ(converse(path, std::string(1000, 'x')), "error line too long\n");
    // A fresh connection is served normally after the refused one.
    EXPECT_EQ(converse(path, "list\n"), "camera plugged camera on\nok\n");
}

TEST(ControlChannel, LiveSocketIsKeptStaleOneTakenOver)
{
    auto first = heronBus();
    auto second = heronBus();
    const std::string path = socketPath("shared-");
    ASSERT_EQ(first->startControlChannel(path), 0);
    ControlServer intruder(*second);
    // A path that a running server is listening on is not taken over.
    EXPECT_EQ(intruder.start(path), -EADDRINUSE);
    // The first server keeps serving the shared path.
    EXPECT_EQ(converse(path, "unplug camera\n"), "ok\n");
    DeviceState state;
    first->state("camera", &state);
    EXPECT_FALSE(state.plugged);

    // A socket file nobody listens on (a crashed process) is taken over.
    const int stale = socket(AF_UNIX, SOCK_STREAM, 0);
    const std::string stalePath = socketPath("stale-");
    sockaddr_un address = {};
    address.sun_family = AF_UNIX;
    std::strncpy(address.sun_path, stalePath.c_str(), sizeof address.sun_path - 1);
    // bind leaves a socket file on disk, and closing without listen leaves no one behind it.
    ASSERT_EQ(bind(stale, reinterpret_cast<sockaddr *>(&address), sizeof address), 0);
    close(stale);
    // The second server may claim the path because connecting to it fails.
    ASSERT_EQ(second->startControlChannel(stalePath), 0);
    EXPECT_EQ(converse(stalePath, "list\n"), "camera plugged camera on\nok\n");
}
