// SPDX-License-Identifier: GPL-2.0-or-later
// The simulator's control channel: socket loop and command handling.
#include "sim/control_server.h"

#include "platform/sim.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <poll.h>
#include <sstream>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>
#include <vector>

namespace kestrix::platform::sim {

namespace {

// The longest partial command kept while waiting for its newline; beyond it the client gets an
// error and is dropped.
constexpr size_t maxLine = 256;

bool fillAddress(const std::string &path, sockaddr_un *address)
{
    std::memset(address, 0, sizeof *address);
    address->sun_family = AF_UNIX;
    // sun_path must also hold the terminating zero, which the memset supplies, so a path as long
    // as sun_path itself is refused.
    if (path.empty() || path.size() >= sizeof address->sun_path)
        return false;
    std::memcpy(address->sun_path, path.c_str(), path.size());
    return true;
}

std::string describe(int status)
{
    // Statuses are 0 or negative errno values; any status not listed is described by strerror, for
    // example "error Permission denied" for -EACCES.
    switch (status) {
    case 0:
        return "ok";
    case -ENODEV:
        return "error no such device";
    case -EINVAL:
        return "error the device cannot do that";
    default:
        return "error " + std::string(std::strerror(-status));
    }
}

} // namespace

ControlServer::ControlServer(Simulator &simulator)
    : simulator_(simulator)
{
}

ControlServer::~ControlServer()
{
    stop();
}

int ControlServer::start(const std::string &path)
{
    sockaddr_un address;
    if (!fillAddress(path, &address))
        return -ENAMETOOLONG;

    // A socket file left by a process that died is taken over; a live one is not.
    const int probe = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (probe < 0)
        return -errno;
    // A successful connect means a process still listens there. Otherwise the file is stale or
    // absent and is removed, so bind can succeed.
    const bool alive = connect(probe, reinterpret_cast<sockaddr *>(&address), sizeof address) == 0;
    close(probe);
    if (alive)
        return -EADDRINUSE;
    unlink(path.c_str());

    listenFd_ = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (listenFd_ < 0)
        return -errno;
    // The mask leaves the socket file usable only by its owner; the previous mask is restored
    // right after bind.
    const mode_t oldMask = umask(0077);
    const int bound = bind(listenFd_, reinterpret_cast<sockaddr *>(&address), sizeof address);
    umask(oldMask);
    // On failure the listening socket is closed and reset to -1. No thread has started yet, so
    // stop has nothing to join.
    if (bound < 0 || listen(listenFd_, 4) < 0 || pipe2(wakeFds_, O_CLOEXEC) < 0) {
        const int error = -errno;
        close(listenFd_);
        listenFd_ = -1;
        return error;
    }
    path_ = path;
    // The thread starts only after every descriptor exists, and run reads them without locking.
    thread_ = std::thread(&ControlServer::run, this);
    return 0;
}

void ControlServer::stop()
{
    if (!thread_.joinable())
        return;
    const char byte = 0;
    // A byte on the wake pipe makes the poll in run or serveClient return, so join does not wait
    // for a client or a new connection.
    [[maybe_unused]] ssize_t written = write(wakeFds_[1], &byte, 1);
    thread_.join();
    // Descriptors are closed only after join, because the thread polls them until it ends.
    close(listenFd_);
    close(wakeFds_[0]);
    close(wakeFds_[1]);
    listenFd_ = wakeFds_[0] = wakeFds_[1] = -1;
    unlink(path_.c_str());
}

void ControlServer::run()
{
    // Clients are served one at a time; further connections wait in the listen backlog of 4.
    for (;;) {
        pollfd fds[2] = {{wakeFds_[0], POLLIN, 0}, {listenFd_, POLLIN, 0}};
        // Interrupted polls are retried; any other poll error ends the thread.
        if (poll(fds, 2, -1) < 0) {
            if (errno == EINTR)
                continue;
            return;
        }
        // Any event on the wake pipe, including a hang-up, ends the loop.
        if (fds[0].revents)
            return;
        if (fds[1].revents & POLLIN) {
            const int client = accept4(listenFd_, nullptr, nullptr, SOCK_CLOEXEC);
            if (client >= 0) {
                serveClient(client);
                close(client);
            }
        }
    }
}

void ControlServer::serveClient(int client)
{
    std::string pending;
    char buffer[256];
    for (;;) {
        // An idle client is dropped so a stuck tool cannot block the channel.
        pollfd fds[2] = {{wakeFds_[0], POLLIN, 0}, {client, POLLIN, 0}};
        // After five seconds without input, poll returns 0 and the session ends.
        const int ready = poll(fds, 2, 5000);
        if (ready < 0 && errno == EINTR)
            continue;
        if (ready <= 0 || fds[0].revents)
            return;
        const ssize_t count = read(client, buffer, sizeof buffer);
        if (count <= 0)
            return;
        pending.append(buffer, static_cast<size_t>(count));
        size_t newline;
        // Several commands arriving in one read are answered in order; an incomplete tail stays in
        // pending for the next read.
        while ((newline = pending.find('\n')) != std::string::npos) {
            const std::string answer = handle(pending.substr(0, newline)) + "\n";
            pending.erase(0, newline + 1);
            // MSG_NOSIGNAL makes a vanished client a send error rather than a SIGPIPE.
            if (send(client, answer.data(), answer.size(), MSG_NOSIGNAL) < 0)
                return;
        }
        if (pending.size() > maxLine) {
            const char *answer = "error line too long\n";
            send(client, answer, std::strlen(answer), MSG_NOSIGNAL);
            return;
        }
    }
}

std::string ControlServer::handle(const std::string &line)
{
    // Words are split on any whitespace, so extra spaces are ignored; each command then requires
    // its exact word count.
    std::istringstream stream(line);
    std::vector<std::string> words;
    for (std::string word; stream >> word;)
        words.push_back(word);
    if (words.empty())
        return "error empty command";

    const std::string &command = words[0];
    if (command == "list" && words.size() == 1) {
        std::string answer;
        for (const auto &id : simulator_.deviceIds()) {
            DeviceState state;
            // Devices whose state cannot be read are left out of the list.
            if (simulator_.state(id, &state) < 0)
                continue;
            answer += id + (state.plugged ? " plugged" : " unplugged")
                      + (state.mode == Mode::Camera ? " camera" : " storage")
                      + (state.powered ? " on" : " off") + "\n";
        }
        return answer + "ok";
    }
    if ((command == "plug" || command == "unplug") && words.size() == 2)
        return describe(simulator_.setPlugged(words[1], command == "plug"));
    if (command == "mode" && words.size() == 3 && (words[2] == "camera" || words[2] == "storage"))
        return describe(simulator_.setMode(words[1], words[2] == "camera" ? Mode::Camera
                                                                          : Mode::Storage));
    if (command == "power" && words.size() == 3 && (words[2] == "on" || words[2] == "off"))
        return describe(simulator_.setPower(words[1], words[2] == "on"));
    if (command == "key" && words.size() == 3)
        return describe(simulator_.pressKey(words[1], words[2]));
    // At most 64 characters of the unknown line are echoed back.
    return "error unknown command: " + line.substr(0, 64);
}

} // namespace kestrix::platform::sim
