// SPDX-License-Identifier: GPL-2.0-or-later
// Backend factory and the process-wide bus.
#include "platform/platform.h"

#include "linux/linux_bus.h"
#include "platform/log.h"
#include "sim/sim_bus.h"

#include <cerrno>
#include <cstdlib>
#include <mutex>

namespace kestrix::platform {

namespace {

struct Backend {
    const char *name;
    // Returns the bus, or null while possibly storing a negative errno through the pointer.
    std::unique_ptr<DeviceBus> (*create)(const std::string &argument, int *error);
};

// PLEXO_SYSFS_ROOT points the USB facts at another tree (the emulated camera's).
std::unique_ptr<DeviceBus> createLinux(const std::string &, int *)
{
    const char *root = std::getenv("PLEXO_SYSFS_ROOT");
    // An empty PLEXO_SYSFS_ROOT counts as unset, so "/sys" is used.
    return std::make_unique<LinuxBus>(root && *root ? root : "/sys");
}

std::unique_ptr<DeviceBus> createSim(const std::string &argument, int *error)
{
    return sim::SimBus::load(argument, error);
}

// createBus looks up backends here by exact name.
constexpr Backend backends[] = {
    {"linux", createLinux},
    {"sim", createSim},
};

std::mutex busMutex;
std::unique_ptr<DeviceBus> currentBus;

} // namespace

std::unique_ptr<DeviceBus> createBus(const std::string &backend, const std::string &argument,
                                     int *error)
{
    for (const Backend &entry : backends) {
        if (backend == entry.name) {
            int status = 0;
            auto bus = entry.create(argument, &status);
            if (error)
                *error = bus ? 0 : (status ? status : -EINVAL);
            return bus;
        }
    }
    if (error)
        *error = -ENOENT;
    return nullptr;
}

std::unique_ptr<DeviceBus> createBusFromEnvironment()
{
    const char *backend = std::getenv("PLEXO_PLATFORM");
    // Any value other than exactly "sim", including an unset variable, selects the Linux bus.
    if (!backend || std::string(backend) != "sim")
        return createBus("linux", {}, nullptr);

    const char *scenario = std::getenv("PLEXO_SIM");
    const std::string argument = scenario && *scenario ? scenario : "none";
    int error = 0;
    auto bus = createBus("sim", argument, &error);
    if (!bus) {
        logLine("PLEXO_SIM: cannot load scenario \"%s\" (error %d), simulating no device",
                argument.c_str(), error);
        // Falling back to the "none" scenario means a bus exists even when the named scenario
        // fails to load.
        bus = createBus("sim", "none", nullptr);
    }
    return bus;
}

DeviceBus *bus()
{
    std::lock_guard lock(busMutex);
    // The bus is created on first use; the returned pointer stays valid until setBus replaces it.
    if (!currentBus)
        currentBus = createBusFromEnvironment();
    return currentBus.get();
}

void setBus(std::unique_ptr<DeviceBus> bus)
{
    // The previous bus is moved out under the lock and destroyed when this function returns, after
    // the lock has been released.
    std::unique_ptr<DeviceBus> old;
    {
        std::lock_guard lock(busMutex);
        old = std::move(currentBus);
        currentBus = std::move(bus);
    }
}

} // namespace kestrix::platform
