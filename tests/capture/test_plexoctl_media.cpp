// SPDX-License-Identifier: GPL-2.0-or-later
// plexoctl record as a user types it: non-Latin file names, odd durations, a camera pulled out.
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <sys/mount.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

namespace {

// status is the exit code, or -1 if the tool did not exit normally; errors holds what it wrote to
// stderr.
struct ToolRun {
    int status = -1;
    std::string errors;
};

// Runs plexoctl on the simulated Heron camera with the control channel at socketPath.
ToolRun plexoctl(const std::string &arguments, const std::string &socketPath = "none")
{
    // The counter keeps stderr file names apart between concurrent calls (the recorder thread and
    // the unplug call), and the pid keeps them apart between test processes.
    static std::atomic<int> calls{0};
    const std::string errors = testing::TempDir() + "plexoctl-errors-" + std::to_string(getpid())
                               + "-" + std::to_string(calls++);
    // Environment variables pick the sim platform, the heron scenario and the socket; arguments
    // are pasted as given, so callers single-quote paths and a path holding a quote would break
    // the command.
    const std::string command = "PLEXO_PLATFORM=sim PLEXO_SIM=heron PLEXO_SIM_SOCKET='" + socketPath
                                + "' '" PLEXOCTL_PATH "' " + arguments + " >/dev/null 2>'" + errors + "'";
    ToolRun run;
    const int status = std::system(command.c_str());
    run.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    if (FILE *file = std::fopen(errors.c_str(), "r")) {
        char line[512];
        // fgets keeps each newline, so joining the chunks keeps the lines intact.
        while (std::fgets(line, sizeof line, file))
            run.errors += line;
        std::fclose(file);
    }
    unlink(errors.c_str());
    return run;
}

bool exists(const std::string &path)
{
    struct stat st;
    return stat(path.c_str(), &st) == 0;
}

class PlexoctlRecord : public testing::Test
{
protected:
    void SetUp() override
    {
        // One directory per process, under gtest's temporary directory.
        dir = testing::TempDir() + "plexoctl-media-" + std::to_string(getpid());
        mkdir(dir.c_str(), 0700);
    }
    void TearDown() override { std::system(("rm -rf '" + dir + "'").c_str()); }
    std::string dir;
};

// Both names were cut at the first non-ASCII byte to "lesson ", the second overwriting the first.
TEST_F(PlexoctlRecord, NonLatinNamesAreKeptWhateverTheLocale)
{
    // Each name must produce its own file, and no file cut at the first non-ASCII byte.
    for (const std::string name : {"lesson Ελληνικά.avi", "lesson 日本語.avi"}) {
        const ToolRun run = plexoctl("record '" + dir + "/" + name + "' --seconds 0.5");
        EXPECT_EQ(run.status, 0) << run.errors;
        EXPECT_TRUE(exists(dir + "/" + name)) << name;
    }
    EXPECT_FALSE(exists(dir + "/lesson "));
}

TEST_F(PlexoctlRecord, DurationsThatAreNotSaneNumbersAreRefused)
{
    // NaN, infinities, a huge value, zero, a negative, trailing text, an empty string and 86401
    // each give 2 and leave no file.
    for (const char *seconds : {"nan", "inf", "-inf", "1e300", "0", "-2", "3x", "", "86401"}) {
        SCOPED_TRACE(seconds);
        const std::string file = dir + "/refused.avi";
        const ToolRun run = plexoctl("record '" + file + "' --seconds '" + seconds + "'");
        EXPECT_EQ(run.status, 2) << run.errors;
        EXPECT_FALSE(exists(file));
    }
}

// A snapshot that did not fit left a truncated picture under its name while saying
// "cannot write".
TEST_F(PlexoctlRecord, SnapshotThatDoesNotFitLeavesNoFile)
{
    const std::string small = dir + "/small";
    mkdir(small.c_str(), 0700);
    // Mounting needs privilege, so the test skips where the mount is refused; 32k is too small for
    // the snapshot.
    if (mount("tmpfs", small.c_str(), "tmpfs", 0, "size=32k") != 0)
        GTEST_SKIP() << "mounting a small tmpfs is not allowed here";
    const ToolRun run = plexoctl("snapshot '" + small + "/page.jpg' --format 5");
    EXPECT_EQ(run.status, 1) << run.errors;
    EXPECT_NE(run.errors.find("cannot write"), std::string::npos) << run.errors;
    EXPECT_FALSE(exists(small + "/page.jpg"));
    // Neither the final name nor a ".part" file may be left behind.
    EXPECT_FALSE(exists(small + "/page.jpg.part"));
    umount(small.c_str());
}

TEST_F(PlexoctlRecord, CameraLostPartWayIsReportedWithWhatWasKept)
{
    const std::string socket = dir + "/sim.sock";
    const std::string file = dir + "/lost.avi";
    ToolRun recording;
    // The recorder runs a 6 s recording that hosts the simulator on the socket.
    std::thread recorder([&] { recording = plexoctl("record '" + file + "' --seconds 6", socket); });
    // The recorder hosts the simulator; unplug its camera once frames reach the file.
    ToolRun unplug;
    // Polls every 100 ms, up to 100 times; the unplug is tried only once the file passes 100000
    // bytes, and a failed unplug is tried again on the next pass.
    for (int tries = 0; tries < 100; ++tries) {
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
        struct stat st;
        if (stat(file.c_str(), &st) == 0 && st.st_size > 100000
            && (unplug = plexoctl("sim unplug camera", socket)).status == 0)
            break;
    }
    // The recording's result is read only after the join.
    recorder.join();
    EXPECT_EQ(unplug.status, 0) << unplug.errors;
    EXPECT_NE(recording.status, 0);
    // The error must give the planned 6 s with "camera lost" and report what was recorded.
    EXPECT_NE(recording.errors.find(" of 6 s: camera lost"), std::string::npos) << recording.errors;
    EXPECT_NE(recording.errors.find("recorded "), std::string::npos) << recording.errors;
}

} // namespace
