// SPDX-License-Identifier: GPL-2.0-or-later
// The simulator's live state: plug, mode, power and keys, for tests and the control channel.
#pragma once

#include "platform/types.h"

#include <string>
#include <vector>

typedef struct _GstElement GstElement;

namespace kestrix::platform::sim {

enum class Mode { Camera, Storage };

// A copy of one simulated device's state at the moment it was asked for.
struct DeviceState {
    std::string id;
    std::string friendlyName;
    bool plugged = true;
    bool powered = true;
    Mode mode = Mode::Camera;
    uint16_t vendorId = 0;  // the ids of the current mode
    uint16_t productId = 0;
    std::vector<std::string> pendingKeys; // pressed, not yet taken, oldest first
};

// Implemented by the sim backend's bus; every call is safe from any thread.
// Calls return 0, -ENODEV for an unknown id, -EINVAL for a request the device
// cannot take (a mode it has no ids for, a key it does not have).
class Simulator
{
public:
    virtual ~Simulator() = default;
    virtual std::string scenarioName() const = 0;
    virtual std::vector<std::string> deviceIds() const = 0;
    virtual int state(const std::string &id, DeviceState *state) const = 0;
    virtual int setPlugged(const std::string &id, bool plugged) = 0;
    virtual int setMode(const std::string &id, Mode mode) = 0;
    virtual int setPower(const std::string &id, bool on) = 0;
    virtual int pressKey(const std::string &id, const std::string &key) = 0;
    // Takes the oldest pressed key; -EAGAIN when none is pending.
    virtual int takeKey(const std::string &id, std::string *key) = 0;
};

// The simulator behind the process-wide bus, or null when the bus is not simulated.
Simulator *simulator();

// Produces the frames of a simulated camera. Until one is installed the
// simulator hands out a plain test pattern with the requested caps.
using FrameSourceFactory = GstElement *(*)(const std::string &deviceId, const VideoFormat &format);
void setFrameSourceFactory(FrameSourceFactory factory);

// Where the control channel listens: PLEXO_SIM_SOCKET, else
// "$XDG_RUNTIME_DIR/plexo-sim.sock" (or "/tmp/plexo-sim-<uid>.sock" without one).
std::string controlSocketPath();

} // namespace kestrix::platform::sim
