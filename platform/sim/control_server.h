// SPDX-License-Identifier: GPL-2.0-or-later
// The simulator's control channel: a UNIX socket taking one command per line.
#pragma once

#include <string>
#include <thread>

namespace kestrix::platform::sim {

class Simulator;

// Commands (answer: any detail lines, then "ok" or "error <why>"):
//   list                       one line per device: id plugged|unplugged camera|storage on|off
//   plug <id> | unplug <id>
//   mode <id> camera|storage
//   power <id> on|off
//   key <id> <key>
class ControlServer
{
public:
    explicit ControlServer(Simulator &simulator);
    ~ControlServer();

    // Listens on path; -EADDRINUSE when a live process already listens there.
    int start(const std::string &path);
    void stop();

    // One command line to its answer; used by the socket loop and by tests.
    std::string handle(const std::string &line);

private:
    void run();
    void serveClient(int client);

    Simulator &simulator_;
    std::string path_;
    int listenFd_ = -1;
    int wakeFds_[2] = {-1, -1};
    std::thread thread_;
};

} // namespace kestrix::platform::sim
