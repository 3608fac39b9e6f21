// SPDX-License-Identifier: GPL-2.0-or-later
// plexoctl sim: sends one command to a running simulator's control channel.
#include "commands.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

namespace {

// Where the simulator listens; the same rule the simulator applies.
std::string socketPath()
{
    // PLEXO_SIM_SOCKET wins, then plexo-sim.sock in XDG_RUNTIME_DIR, then a per-user name in /tmp;
    // an empty variable counts as unset.
    if (const char *path = std::getenv("PLEXO_SIM_SOCKET"); path && *path)
        return path;
    if (const char *runtime = std::getenv("XDG_RUNTIME_DIR"); runtime && *runtime)
        return std::string(runtime) + "/plexo-sim.sock";
    return "/tmp/plexo-sim-" + std::to_string(geteuid()) + ".sock";
}

int usage()
{
    std::fprintf(stderr,
                 "usage: plexoctl sim list\n"
                 "       plexoctl sim plug|unplug <device>\n"
                 "       plexoctl sim mode <device> camera|storage\n"
                 "       plexoctl sim power <device> on|off\n"
                 "       plexoctl sim key <device> <key>\n"
                 "The simulator runs inside a program started with PLEXO_PLATFORM=sim;\n"
                 "its socket is PLEXO_SIM_SOCKET or plexo-sim.sock in XDG_RUNTIME_DIR.\n");
    return 2;
}

} // namespace

int simCommand(int argc, char **argv)
{
    if (argc < 1 || argc > 3)
        return usage();
    // The request is the one to three arguments joined by spaces on one line, e.g. "power <device>
    // on\n"; a newline inside an argument would split it into two requests, so it is refused.
    std::string line;
    for (int i = 0; i < argc; ++i)
        line += (i ? " " : "") + std::string(argv[i]);
    if (line.find('\n') != std::string::npos)
        return usage();
    line += "\n";

    const std::string path = socketPath();
    sockaddr_un address = {};
    address.sun_family = AF_UNIX;
    // sun_path needs room for the terminating NUL, which the zeroed address supplies.
    if (path.size() >= sizeof address.sun_path) {
        std::fprintf(stderr, "plexoctl: socket path too long: %s\n", path.c_str());
        return 1;
    }
    std::memcpy(address.sun_path, path.c_str(), path.size());
    const int fd = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (fd < 0 || connect(fd, reinterpret_cast<sockaddr *>(&address), sizeof address) < 0) {
        std::fprintf(stderr, "plexoctl: no simulator listening on %s (%s)\n", path.c_str(),
                     std::strerror(errno));
        if (fd >= 0)
            close(fd);
        return 1;
    }
    // MSG_NOSIGNAL turns a simulator that has gone away into a failed send instead of a SIGPIPE
    // that would end the program.
    if (send(fd, line.data(), line.size(), MSG_NOSIGNAL) != static_cast<ssize_t>(line.size())) {
        std::fprintf(stderr, "plexoctl: cannot send to the simulator\n");
        close(fd);
        return 1;
    }

    // Detail lines, then "ok" or "error ...".
    std::string answer;
    char buffer[512];
    // Reads until the simulator closes the connection or the last complete line starts with ok or
    // error.
    for (;;) {
        const ssize_t count = recv(fd, buffer, sizeof buffer, 0);
        if (count <= 0)
            break;
        answer.append(buffer, static_cast<size_t>(count));
        // Searching from size-2 skips the final newline, so for "a\nok\n" the search finds index 1
        // and tail is "ok\n".
        const auto lastLine = answer.rfind('\n', answer.size() >= 2 ? answer.size() - 2 : 0);
        const std::string tail = answer.substr(lastLine == std::string::npos ? 0 : lastLine + 1);
        if (!answer.empty() && answer.back() == '\n'
            && (tail.rfind("ok", 0) == 0 || tail.rfind("error", 0) == 0))
            break;
    }
    close(fd);
    if (answer.empty()) {
        std::fprintf(stderr, "plexoctl: the simulator did not answer\n");
        return 1;
    }
    // The same split again: details are every line before the last, printed as they came, and
    // verdict is the last line.
    const auto lastLine = answer.rfind('\n', answer.size() - 2);
    const std::string details = lastLine == std::string::npos ? "" : answer.substr(0, lastLine + 1);
    const std::string verdict = answer.substr(lastLine == std::string::npos ? 0 : lastLine + 1);
    std::fputs(details.c_str(), stdout);
    if (verdict.rfind("ok", 0) == 0)
        return 0;
    // substr(6) drops the "error " prefix; the verdict keeps its own newline, so the format adds
    // none.
    std::fprintf(stderr, "plexoctl: %s", verdict.substr(6).c_str());
    return 1;
}
