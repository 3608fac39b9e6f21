// SPDX-License-Identifier: GPL-2.0-or-later
// The simulated bus: listing and state changes under one lock.
#include "sim/sim_bus.h"

#include "platform/log.h"
#include "platform/platform.h"
#include "sim/control_server.h"
#include "sim/sim_camera.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <unistd.h>

namespace kestrix::platform::sim {

namespace {

std::string hardwareId(uint16_t vendor, uint16_t product)
{
    char text[32];
    std::snprintf(text, sizeof text, "USB\\Vid_%04X&Pid_%04X", vendor, product);
    return text;
}

std::string hardwareIdWithRevision(uint16_t vendor, uint16_t product, uint16_t revision)
{
    char text[48];
    std::snprintf(text, sizeof text, "USB\\Vid_%04X&Pid_%04X&Rev_%04X", vendor, product, revision);
    return text;
}

} // namespace

std::unique_ptr<SimBus> SimBus::load(const std::string &nameOrPath, int *error)
{
    Scenario scenario;
    std::string why;
    if (!loadScenario(nameOrPath, &scenario, &why)) {
        logLine("sim: %s", why.c_str());
        if (error)
            *error = -ENOENT;
        return nullptr;
    }
    auto bus = std::make_unique<SimBus>(std::move(scenario));
    const std::string socketPath = controlSocketPath();
    if (socketPath != "none")
        bus->startControlChannel(socketPath);
    if (error)
        *error = 0;
    return bus;
}

SimBus::SimBus(Scenario scenario)
    : name_(scenario.name)
{
    int index = 0;
    for (auto &spec : scenario.devices) {
        Device device;
        device.index = index++;
        device.plugged = spec.plugged;
        device.powered = spec.powered;
        device.mode = spec.startsInStorage ? Mode::Storage : Mode::Camera;
        device.spec = std::move(spec);
        devices_.push_back(std::move(device));
    }
}

SimBus::~SimBus()
{
    // The server calls back into the bus: stop it before the devices go.
    control_.reset();
}

int SimBus::startControlChannel(const std::string &socketPath)
{
    auto server = std::make_unique<ControlServer>(*this);
    const int status = server->start(socketPath);
    if (status < 0) {
        logLine("sim: control channel %s not available (error %d)", socketPath.c_str(), status);
        return status;
    }
    control_ = std::move(server);
    return 0;
}

SimBus::Device *SimBus::find(const std::string &id)
{
    for (auto &device : devices_)
        if (device.spec.id == id)
            return &device;
    return nullptr;
}

const SimBus::Device *SimBus::find(const std::string &id) const
{
    return const_cast<SimBus *>(this)->find(id);
}

SourceInfo SimBus::videoSourceOf(const Device &device)
{
    char path[128];
    std::snprintf(path, sizeof path, "usb#vid_%04x&pid_%04x#sim-%d#/dev/video%d",
                  device.spec.vendorId, device.spec.productId, device.index,
                  device.index * 2);
    return {device.spec.friendlyName, path, "sim:" + device.spec.id};
}

int SimBus::listSources(SourceCategory category, std::vector<SourceInfo> *sources)
{
    sources->clear();
    std::lock_guard lock(mutex_);
    for (const auto &device : devices_) {
        if (!device.plugged)
            continue;
        if (category == SourceCategory::Video && device.mode == Mode::Camera
            && device.spec.videoSource)
            sources->push_back(videoSourceOf(device));
        if (category == SourceCategory::Audio && !device.spec.microphone.empty())
            sources->push_back({device.spec.microphone, {}, "sim:" + device.spec.id});
    }
    return 0;
}

int SimBus::listUsbDevices(std::vector<UsbDeviceInfo> *devices)
{
    devices->clear();
    std::lock_guard lock(mutex_);
    for (const auto &device : devices_) {
        if (!device.plugged)
            continue;
        UsbDeviceInfo info;
        const bool storage = device.mode == Mode::Storage;
        info.vendorId = storage ? device.spec.storageVendorId : device.spec.vendorId;
        info.productId = storage ? device.spec.storageProductId : device.spec.productId;
        info.revision = device.spec.revision;
        info.product = device.spec.product;
        info.busPosition = "1-" + std::to_string(device.index + 1);
        if (!storage && !device.spec.hardwareIds.empty()) {
            info.hardwareIds = device.spec.hardwareIds;
        } else {
            info.hardwareIds = {hardwareIdWithRevision(info.vendorId, info.productId, info.revision),
                                hardwareId(info.vendorId, info.productId)};
        }
        devices->push_back(std::move(info));
    }
    return 0;
}

int SimBus::listDisks(std::vector<DiskInfo> *disks)
{
    disks->clear();
    std::lock_guard lock(mutex_);
    for (const auto &device : devices_)
        if (device.plugged && device.mode == Mode::Storage)
            disks->push_back({"/dev/sim/" + device.spec.id, device.spec.diskVendor,
                              device.spec.diskModel, true});
    return 0;
}

int SimBus::listMixers(std::vector<MixerInfo> *mixers)
{
    mixers->clear();
    std::lock_guard lock(mutex_);
    for (const auto &device : devices_)
        if (device.plugged && !device.spec.microphone.empty())
            mixers->push_back({device.spec.microphone, "sim:" + device.spec.id});
    return 0;
}

std::unique_ptr<Camera> SimBus::openCamera(const SourceInfo &source, int *error)
{
    std::lock_guard lock(mutex_);
    for (const auto &device : devices_) {
        if ("sim:" + device.spec.id != source.node)
            continue;
        if (!device.plugged || device.mode != Mode::Camera || !device.spec.videoSource)
            break;
        if (error)
            *error = 0;
        return std::make_unique<SimCamera>(*this, device.spec.id, videoSourceOf(device),
                                           device.spec.formats);
    }
    if (error)
        *error = -ENODEV;
    return nullptr;
}

std::unique_ptr<Disk> SimBus::openDisk(const std::string &, int *error)
{
    // The simulated disk's SCSI commands arrive with the mass-storage work.
    if (error)
        *error = -ENOTSUP;
    return nullptr;
}

std::unique_ptr<UsbDevice> SimBus::openUsbDevice(uint16_t, uint16_t, int *error)
{
    // Vendor requests of the old model arrive with the power work.
    if (error)
        *error = -ENOTSUP;
    return nullptr;
}

std::unique_ptr<Mixer> SimBus::openMixer(const std::string &, int *error)
{
    // The simulated microphone mixer arrives with the microphone work.
    if (error)
        *error = -ENOTSUP;
    return nullptr;
}

std::string SimBus::scenarioName() const
{
    return name_;
}

std::vector<std::string> SimBus::deviceIds() const
{
    std::lock_guard lock(mutex_);
    std::vector<std::string> ids;
    for (const auto &device : devices_)
        ids.push_back(device.spec.id);
    return ids;
}

int SimBus::state(const std::string &id, DeviceState *state) const
{
    std::lock_guard lock(mutex_);
    const Device *device = find(id);
    if (!device)
        return -ENODEV;
    state->id = device->spec.id;
    state->friendlyName = device->spec.friendlyName;
    state->plugged = device->plugged;
    state->powered = device->powered;
    state->mode = device->mode;
    const bool storage = device->mode == Mode::Storage;
    state->vendorId = storage ? device->spec.storageVendorId : device->spec.vendorId;
    state->productId = storage ? device->spec.storageProductId : device->spec.productId;
    state->pendingKeys = device->pendingKeys;
    return 0;
}

int SimBus::setPlugged(const std::string &id, bool plugged)
{
    std::lock_guard lock(mutex_);
    Device *device = find(id);
    if (!device)
        return -ENODEV;
    device->plugged = plugged;
    if (!plugged)
        device->pendingKeys.clear();
    return 0;
}

int SimBus::setMode(const std::string &id, Mode mode)
{
    std::lock_guard lock(mutex_);
    Device *device = find(id);
    if (!device)
        return -ENODEV;
    if (mode == Mode::Storage && !device->spec.hasStorageMode)
        return -EINVAL;
    device->mode = mode;
    return 0;
}

int SimBus::setPower(const std::string &id, bool on)
{
    std::lock_guard lock(mutex_);
    Device *device = find(id);
    if (!device)
        return -ENODEV;
    device->powered = on;
    return 0;
}

int SimBus::pressKey(const std::string &id, const std::string &key)
{
    std::lock_guard lock(mutex_);
    Device *device = find(id);
    if (!device)
        return -ENODEV;
    const auto &keys = device->spec.keys;
    if (std::find(keys.begin(), keys.end(), key) == keys.end())
        return -EINVAL;
    // A key press only reaches the host from a plugged camera; keep the queue short
    // like the firmware's latch.
    if (!device->plugged)
        return -ENODEV;
    if (device->pendingKeys.size() < 16)
        device->pendingKeys.push_back(key);
    return 0;
}

int SimBus::takeKey(const std::string &id, std::string *key)
{
    std::lock_guard lock(mutex_);
    Device *device = find(id);
    if (!device)
        return -ENODEV;
    if (device->pendingKeys.empty())
        return -EAGAIN;
    *key = device->pendingKeys.front();
    device->pendingKeys.erase(device->pendingKeys.begin());
    return 0;
}

int SimBus::controlValue(const std::string &id, ControlId control, ControlValue *value) const
{
    std::lock_guard lock(mutex_);
    const Device *device = find(id);
    if (!device)
        return -ENODEV;
    const auto it = device->controls.find(control);
    if (it == device->controls.end())
        return -ENOENT;
    *value = it->second;
    return 0;
}

int SimBus::setControlValue(const std::string &id, ControlId control, const ControlValue &value)
{
    std::lock_guard lock(mutex_);
    Device *device = find(id);
    if (!device)
        return -ENODEV;
    device->controls[control] = value;
    return 0;
}

Simulator *simulator()
{
    return dynamic_cast<Simulator *>(bus());
}

std::string controlSocketPath()
{
    if (const char *path = std::getenv("PLEXO_SIM_SOCKET"); path && *path)
        return path;
    if (const char *runtime = std::getenv("XDG_RUNTIME_DIR"); runtime && *runtime)
        return std::string(runtime) + "/plexo-sim.sock";
    return "/tmp/plexo-sim-" + std::to_string(geteuid()) + ".sock";
}

} // namespace kestrix::platform::sim
