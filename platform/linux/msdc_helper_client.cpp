// SPDX-License-Identifier: GPL-2.0-or-later
// Runs the privileged helper for the camera's vendor disk commands the kernel refuses us.
#include "linux/msdc_helper_client.h"

#include "platform/log.h"

#include <dlfcn.h>
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>

// Passed to posix_spawn so the helper runs with this process's environment.
extern char **environ;

namespace kestrix::platform {

namespace {

// Maps a vendor opcode to the helper's command word. It returns null for any other opcode, which
// makes isCameraVendorCommand false and runMsdcHelper return -ENOENT.
const char *commandName(uint8_t opcode)
{
    switch (opcode) {
    case 0xFF: return "camera";
    case 0xFE: return "power-on";
    case 0xFD: return "power-off";
    case 0xFC: return "query-power";
    default: return nullptr;
    }
}

// Finds the directory of the loaded object that contains msdcHelperPath, through dladdr. It
// returns empty when that lookup fails, and "." for a file name without a slash.
std::string libraryDirectory()
{
    Dl_info info;
    if (dladdr(reinterpret_cast<void *>(&msdcHelperPath), &info) == 0 || !info.dli_fname)
        return {};
    std::string path = info.dli_fname;
    const auto slash = path.find_last_of('/');
    return slash == std::string::npos ? std::string(".") : path.substr(0, slash);
}

} // namespace

bool isCameraVendorCommand(const ScsiRequest &request)
{
    return request.cdbLength == 10 && commandName(request.cdb[0]) != nullptr;
}

std::string msdcHelperPath()
{
    // A non-empty environment value is used as given, without checking that it is executable.
    if (const char *given = std::getenv("PLEXO_MSDC_HELPER"); given && *given)
        return given;
    const std::string directory = libraryDirectory();
    // Candidates are tried in order and the first executable one wins. With an empty library
    // directory they start at "/..", which resolves to "/".
    for (const char *relative : {"/../libexec/kestrix/kestrix-msdc-helper", "/../bin/kestrix-msdc-helper"}) {
        const std::string candidate = directory + relative;
        if (access(candidate.c_str(), X_OK) == 0)
            return candidate;
    }
    return {};
}

int runMsdcHelper(const std::string &node, ScsiRequest &request)
{
    const char *command = commandName(request.cdb[0]);
    const std::string helper = msdcHelperPath();
    if (!command || helper.empty())
        return -ENOENT;
    int pipeFds[2];
    // Both ends close on exec. The dup2 gives the child a stdout copy without that flag, so the
    // child keeps only the write side.
    if (pipe2(pipeFds, O_CLOEXEC) != 0)
        return -errno;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, pipeFds[1], STDOUT_FILENO);
    char *argv[] = {const_cast<char *>(helper.c_str()), const_cast<char *>(node.c_str()),
                    const_cast<char *>(command), nullptr};
    pid_t pid = -1;
    const int spawned = posix_spawn(&pid, helper.c_str(), &actions, nullptr, argv, environ);
    posix_spawn_file_actions_destroy(&actions);
    // The parent's write end must be closed, or read would never see end of file after the helper
    // exits.
    close(pipeFds[1]);
    if (spawned != 0) {
        close(pipeFds[0]);
        // A failed spawn is reported like a missing helper, so LinuxDisk::scsi returns its
        // original -EPERM.
        return -ENOENT;
    }
    char output[64] = {};
    size_t got = 0;
    // Reads until end of file or 63 bytes, keeping a final zero for sscanf, and retries
    // interrupted reads.
    for (ssize_t n; got < sizeof output - 1 && (n = read(pipeFds[0], output + got, sizeof output - 1 - got)) != 0;) {
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0)
            break;
        got += size_t(n);
    }
    close(pipeFds[0]);
    int status = 0;
    // Reaps the child, retrying while waitpid is interrupted by a signal.
    while (waitpid(pid, &status, 0) < 0 && errno == EINTR) {
    }
    // A helper ended by a signal counts as -1, which becomes -EIO below.
    const int exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    logAt(logcat::Storage, exitCode == 0 ? LogLevel::Debug : LogLevel::Warning,
          "msdc helper %s %s: exit %d", node.c_str(), command, exitCode);
    // Exit codes 1, 3 and 64 mean the helper refused the disk, named the wrong disk, or got bad
    // arguments. All three are reported as a permission refusal.
    if (exitCode == 1 || exitCode == 3 || exitCode == 64)
        return -EACCES;
    if (exitCode != 0)
        return -EIO;
    if (request.direction == ScsiDirection::FromDevice && request.data) {
        unsigned bytes[4] = {};
        // Only query-power prints, in the form "01 02 03 04". At most request.size of those four
        // bytes are copied.
        if (std::sscanf(output, "%x %x %x %x", &bytes[0], &bytes[1], &bytes[2], &bytes[3]) != 4)
            return -EIO;
        for (uint32_t i = 0; i < request.size && i < 4; ++i)
            request.data[i] = uint8_t(bytes[i]);
    }
    // The helper exits 0 only after good SCSI status, so the request reports good status.
    request.status = 0;
    return 0;
}

} // namespace kestrix::platform
