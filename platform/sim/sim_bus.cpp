// SPDX-License-Identifier: GPL-2.0-or-later
// The simulated bus: listing and state changes under one lock.
#include "sim/sim_bus.h"

#include "platform/log.h"
#include "platform/platform.h"
#include "sim/control_server.h"
#include "sim/sim_camera.h"
#include "sim/sim_disk.h"
#include "sim/sim_mixer.h"
#include "picture_state.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <unistd.h>

namespace kestrix::platform::sim {

namespace {

// Builds the plain hardware id, e.g. vendor 0x1234 and product 0x0abc give
// "USB\Vid_1234&Pid_0ABC". Each 16-bit value prints as at most four hex digits, so the text always
// fits the buffer.
std::string hardwareId(uint16_t vendor, uint16_t product)
{
    char text[32];
    std::snprintf(text, sizeof text, "USB\\Vid_%04X&Pid_%04X", vendor, product);
    return text;
}

// Same as hardwareId with the revision appended, e.g. revision 0x0100 adds "&Rev_0100".
// listUsbDevices puts this more specific form first.
std::string hardwareIdWithRevision(uint16_t vendor, uint16_t product, uint16_t revision)
{
    char text[48];
    std::snprintf(text, sizeof text, "USB\\Vid_%04X&Pid_%04X&Rev_%04X", vendor, product, revision);
    return text;
}

// What the firmware's state does to the page the simulated source draws.
void publishPicture(const std::string &id, const Firmware &firmware)
{
    const FirmwareOutward out = firmware.outward();
    PictureState picture;
    picture.rotation = out.rotation;
    picture.flip = out.flip;
    picture.mirror = out.mirror;
    picture.lamp = out.lamp;
    picture.textMode = out.textMode;
    picture.powered = out.powered;
    // Writes only on a change, so publishing after every firmware request updates the shared
    // picture state only when something differs.
    if (!(pictureState(id) == picture))
        setPictureState(id, picture);
}

} // namespace

std::unique_ptr<SimBus> SimBus::load(const std::string &nameOrPath, int *error)
{
    Scenario scenario;
    std::string why;
    // A failed load prints the reason from loadScenario and reports -ENOENT whatever the cause
    // was.
    if (!loadScenario(nameOrPath, &scenario, &why)) {
        // The user chose this scenario: say why it is not used, logging or not.
        std::fprintf(stderr, "sim: %s\n", why.c_str());
        if (error)
            *error = -ENOENT;
        return nullptr;
    }
    auto bus = std::make_unique<SimBus>(std::move(scenario));
    const std::string socketPath = controlSocketPath();
    // "none" turns the control channel off. A channel that fails to start is only logged by
    // startControlChannel, and the bus is still returned with error 0.
    if (socketPath != "none")
        bus->startControlChannel(socketPath);
    if (error)
        *error = 0;
    return bus;
}

SimBus::SimBus(Scenario scenario)
    : name_(scenario.name)
{
    // Indexes follow the scenario's device order and feed the bus position, the video path and the
    // /dev/video number.
    int index = 0;
    for (auto &config : scenario.devices) {
        Device device;
        device.index = index++;
        device.plugged = config.plugged;
        device.powered = config.powered;
        device.mode = config.startsInStorage ? Mode::Storage : Mode::Camera;
        device.firmware = makeFirmware(config);
        device.units = extensionUnitsOf(config);
        // Publishing at construction makes the frame source show the firmware's starting rotation,
        // lamp and power before any request arrives.
        if (device.firmware)
            publishPicture(config.id, *device.firmware);
        // Only elements with a capture volume get stored volumes, one per capture channel, each
        // starting at the element's maximum; e.g. two channels with maximum 100 start as {100,
        // 100}.
        for (const auto &element : config.mixer)
            if (element.element.captureVolume)
                device.mixerVolumes[{element.element.name, element.element.index}] =
                    std::vector<long>(element.element.captureChannels, element.maximum);
        // The config is moved only after the steps above have read its id and mixer list.
        device.config = std::move(config);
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
    // The server is kept only when start succeeds; on failure the status is returned and control_
    // keeps whatever it held.
    auto server = std::make_unique<ControlServer>(*this);
    const int status = server->start(socketPath);
    if (status < 0) {
        logLine("sim: control channel %s not available (error %d)", socketPath.c_str(), status);
        return status;
    }
    control_ = std::move(server);
    return 0;
}

// Linear search by id, first match wins. Every caller holds mutex_ while using the returned
// pointer.
SimBus::Device *SimBus::find(const std::string &id)
{
    for (auto &device : devices_)
        if (device.config.id == id)
            return &device;
    return nullptr;
}

const SimBus::Device *SimBus::find(const std::string &id) const
{
    // The const overload reuses the non-const search, which changes nothing.
    return const_cast<SimBus *>(this)->find(id);
}

// The node "sim:<id>" is what openCamera matches on. Example: index 1, vendor 0x1234, product
// 0x5678 give "usb#vid_1234&pid_5678#sim-1#/dev/video2"; video numbers step by two per index.
SourceInfo SimBus::videoSourceOf(const Device &device)
{
    // A device without USB ids stands for a camera on another bus: no path.
    if (device.config.vendorId == 0 && device.config.productId == 0)
        return {device.config.friendlyName, {}, "sim:" + device.config.id};
    char path[128];
    std::snprintf(path, sizeof path, "usb#vid_%04x&pid_%04x#sim-%d#/dev/video%d",
                  device.config.vendorId, device.config.productId, device.index,
                  device.index * 2);
    return {device.config.friendlyName, path, "sim:" + device.config.id};
}

int SimBus::listSources(SourceCategory category, std::vector<SourceInfo> *sources)
{
    // The output is cleared before locking, so the caller gets only this call's entries.
    sources->clear();
    std::lock_guard lock(mutex_);
    for (const auto &device : devices_) {
        if (!device.plugged)
            continue;
        if (category == SourceCategory::Video && device.mode == Mode::Camera
            && device.config.videoSource)
            sources->push_back(videoSourceOf(device));
        // Audio sources appear in either mode, as long as the device is plugged and names a
        // microphone.
        if (category == SourceCategory::Audio && !device.config.microphone.empty())
            sources->push_back({device.config.microphone, {}, "sim:" + device.config.id});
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
        // In storage mode the device presents its storage ids, so this listing follows the current
        // mode.
        const bool storage = device.mode == Mode::Storage;
        info.vendorId = storage ? device.config.storageVendorId : device.config.vendorId;
        info.productId = storage ? device.config.storageProductId : device.config.productId;
        if (info.vendorId == 0 && info.productId == 0)
            continue; // not on USB
        info.revision = device.config.revision;
        info.product = device.config.product;
        // The bus position is one-based, e.g. index 0 gives "1-1".
        info.busPosition = "1-" + std::to_string(device.index + 1);
        // Hardware ids from the scenario are used only in camera mode. Otherwise two are
        // generated, revision form first, e.g. "USB\Vid_1234&Pid_5678&Rev_0100" then
        // "USB\Vid_1234&Pid_5678".
        if (!storage && !device.config.hardwareIds.empty()) {
            info.hardwareIds = device.config.hardwareIds;
        } else {
            info.hardwareIds = {hardwareIdWithRevision(info.vendorId, info.productId, info.revision),
                                hardwareId(info.vendorId, info.productId)};
        }
        devices->push_back(std::move(info));
    }
    return 0;
}

// Only plugged devices in storage mode are listed. The node "/dev/sim/<id>" is the name openDisk
// accepts.
int SimBus::listDisks(std::vector<DiskInfo> *disks)
{
    disks->clear();
    std::lock_guard lock(mutex_);
    for (const auto &device : devices_)
        if (device.plugged && device.mode == Mode::Storage)
            disks->push_back({"/dev/sim/" + device.config.id, device.config.diskVendor,
                              device.config.diskModel, true});
    return 0;
}

// One mixer per plugged device with a microphone, under the same "sim:<id>" id that openMixer
// matches.
int SimBus::listMixers(std::vector<MixerInfo> *mixers)
{
    mixers->clear();
    std::lock_guard lock(mutex_);
    for (const auto &device : devices_)
        if (device.plugged && !device.config.microphone.empty())
            mixers->push_back({device.config.microphone, "sim:" + device.config.id});
    return 0;
}

std::unique_ptr<Camera> SimBus::openCamera(const SourceInfo &source, int *error)
{
    std::lock_guard lock(mutex_);
    for (const auto &device : devices_) {
        if ("sim:" + device.config.id != source.node)
            continue;
        // The first device whose node matches decides the result. If it is unplugged, in storage
        // mode or has no video source, the search stops and -ENODEV is returned.
        if (!device.plugged || device.mode != Mode::Camera || !device.config.videoSource)
            break;
        if (error)
            *error = 0;
        // The camera gets the scenario's formats and control overrides and keeps a reference to
        // this bus.
        return std::make_unique<SimCamera>(*this, device.config.id, videoSourceOf(device),
                                           device.config.formats, device.config.controls);
    }
    if (error)
        *error = -ENODEV;
    return nullptr;
}

std::unique_ptr<Disk> SimBus::openDisk(const std::string &node, int *error)
{
    std::lock_guard lock(mutex_);
    for (const auto &device : devices_) {
        if ("/dev/sim/" + device.config.id != node)
            continue;
        // A matching disk must be plugged and in storage mode, else -ENODEV.
        if (!device.plugged || device.mode != Mode::Storage)
            break;
        if (error)
            *error = 0;
        return std::make_unique<SimDisk>(*this, device.config.id);
    }
    if (error)
        *error = -ENODEV;
    return nullptr;
}

std::unique_ptr<UsbDevice> SimBus::openUsbDevice(uint16_t vendorId, uint16_t productId, int *error)
{
    std::lock_guard lock(mutex_);
    for (const auto &device : devices_) {
        // Matching uses the ids of the device's current mode, so a device in storage mode is found
        // only by its storage ids. The first plugged match wins.
        const bool storage = device.mode == Mode::Storage;
        const uint16_t vid = storage ? device.config.storageVendorId : device.config.vendorId;
        const uint16_t pid = storage ? device.config.storageProductId : device.config.productId;
        if (!device.plugged || vid != vendorId || pid != productId)
            continue;
        if (error)
            *error = 0;
        return std::make_unique<SimUsbDevice>(*this, device.config.id);
    }
    if (error)
        *error = -ENODEV;
    return nullptr;
}

std::unique_ptr<UsbDevice> SimBus::openUsbDeviceFile(const std::string &path, int *error)
{
    std::lock_guard lock(mutex_);
    for (const auto &device : devices_) {
        if ("/dev/sim/usb/" + device.config.id != path)
            continue;
        // Opening by file checks only that the device is plugged; either mode is accepted.
        if (!device.plugged)
            break;
        if (error)
            *error = 0;
        return std::make_unique<SimUsbDevice>(*this, device.config.id);
    }
    if (error)
        *error = -ENODEV;
    return nullptr;
}

std::unique_ptr<Mixer> SimBus::openMixer(const std::string &id, int *error)
{
    std::lock_guard lock(mutex_);
    for (const auto &device : devices_) {
        if ("sim:" + device.config.id != id)
            continue;
        // The device must be plugged and name a microphone.
        if (!device.plugged || device.config.microphone.empty())
            break;
        if (error)
            *error = 0;
        return std::make_unique<SimMixer>(*this, device.config.id);
    }
    if (error)
        *error = -ENODEV;
    return nullptr;
}

const MixerElementConfig *SimBus::mixerElementOf(const Device &device,
                                                 const MixerElement &element) const
{
    // Matches on name and index. The result points into the device's config.
    for (const auto &config : device.config.mixer)
        if (config.element.name == element.name && config.element.index == element.index)
            return &config;
    return nullptr;
}

// Copies the whole element list from the scenario; the stored volumes are not part of it.
int SimBus::mixerElements(const std::string &id, std::vector<MixerElementConfig> *elements) const
{
    std::lock_guard lock(mutex_);
    const Device *device = find(id);
    if (!device || !device->plugged)
        return -ENODEV;
    *elements = device->config.mixer;
    return 0;
}

int SimBus::mixerVolume(const std::string &id, const MixerElement &element, int channel,
                        long *value) const
{
    std::lock_guard lock(mutex_);
    const Device *device = find(id);
    if (!device || !device->plugged)
        return -ENODEV;
    // Elements without a capture volume have no entry and so answer -ENOENT, as does a channel
    // outside the stored count.
    const auto it = device->mixerVolumes.find({element.name, element.index});
    if (it == device->mixerVolumes.end() || channel < 0 || channel >= int(it->second.size()))
        return -ENOENT;
    *value = it->second[channel];
    return 0;
}

int SimBus::setMixerVolume(const std::string &id, const MixerElement &element, int channel,
                           long value)
{
    std::lock_guard lock(mutex_);
    Device *device = find(id);
    if (!device || !device->plugged)
        return -ENODEV;
    // Both the scenario element and its stored volumes must exist before the channel is checked.
    const MixerElementConfig *config = mixerElementOf(*device, element);
    const auto it = device->mixerVolumes.find({element.name, element.index});
    if (!config || it == device->mixerVolumes.end() || channel < 0
        || channel >= int(it->second.size()))
        return -ENOENT;
    // An element marked inactive refuses changes with -EBUSY, but only after the id and channel
    // checks pass.
    if (!config->element.active)
        return -EBUSY;
    // ALSA clamps to the range; so does the simulated mixer.
    it->second[channel] = std::clamp(value, config->minimum, config->maximum);
    return 0;
}

std::string SimBus::scenarioName() const
{
    return name_;
}

std::vector<std::string> SimBus::deviceIds() const
{
    std::lock_guard lock(mutex_);
    std::vector<std::string> ids;
    // Every device is listed, plugged or not, in scenario order.
    for (const auto &device : devices_)
        ids.push_back(device.config.id);
    return ids;
}

int SimBus::state(const std::string &id, DeviceState *state) const
{
    std::lock_guard lock(mutex_);
    const Device *device = find(id);
    if (!device)
        return -ENODEV;
    state->id = device->config.id;
    state->friendlyName = device->config.friendlyName;
    state->plugged = device->plugged;
    state->powered = device->powered;
    state->mode = device->mode;
    // Reports the ids of the current mode, as listUsbDevices does.
    const bool storage = device->mode == Mode::Storage;
    state->vendorId = storage ? device->config.storageVendorId : device->config.vendorId;
    state->productId = storage ? device->config.storageProductId : device->config.productId;
    // The queue is copied, not consumed; only takeKey removes keys.
    state->pendingKeys = device->pendingKeys;
    return 0;
}

int SimBus::setPlugged(const std::string &id, bool plugged)
{
    std::lock_guard lock(mutex_);
    Device *device = find(id);
    if (!device)
        return -ENODEV;
    // Plugging back in leaves the queue empty. Mode, power and firmware are left as they are.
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
    // Switching to Camera is always accepted; storage mode only for devices configured with one,
    // else -EINVAL.
    if (mode == Mode::Storage && !device->config.hasStorageMode)
        return -EINVAL;
    device->mode = mode;
    // The firmware learns the new mode, but the picture is not republished here.
    if (device->firmware)
        device->firmware->setStorageMode(mode == Mode::Storage);
    return 0;
}

int SimBus::setPower(const std::string &id, bool on)
{
    std::lock_guard lock(mutex_);
    Device *device = find(id);
    if (!device)
        return -ENODEV;
    device->powered = on;
    if (device->firmware) {
        device->firmware->setPowered(on);
        // Power is part of the picture state, so the picture is republished after the firmware
        // changes.
        publishPicture(id, *device->firmware);
    }
    return 0;
}

int SimBus::pressKey(const std::string &id, const std::string &key)
{
    std::lock_guard lock(mutex_);
    Device *device = find(id);
    if (!device)
        return -ENODEV;
    const auto &keys = device->config.keys;
    // This check comes first, so an unknown key gives -EINVAL even on an unplugged device.
    if (std::find(keys.begin(), keys.end(), key) == keys.end())
        return -EINVAL;
    // A key press only reaches the host from a plugged camera; keep the queue short
    // like the firmware's latch.
    if (!device->plugged)
        return -ENODEV;
    // Keys the firmware knows (freeze, capture, power) also latch in its registers.
    if (device->firmware && device->firmware->pressKey(key) == 0) {
        // The firmware accepted the key (it returned 0) and may have toggled power. The bus copies
        // the firmware's power and republishes the picture.
        device->powered = device->firmware->outward().powered;
        publishPicture(id, *device->firmware);
    }
    // Presses beyond 16 queued keys are dropped, yet still return 0.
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
    // The queue is first in, first out: the oldest key comes out first. An empty queue answers
    // -EAGAIN.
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
    // -ENOENT means nothing has been stored yet; SimCamera then falls back to the control's
    // default.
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
    // Stores without checking the range or plug state. SimCamera checks presence and clamps before
    // calling.
    device->controls[control] = value;
    return 0;
}

std::shared_ptr<Firmware> SimBus::firmwareFor(const std::string &id, Need need, int *error) const
{
    std::lock_guard lock(mutex_);
    // The error starts as -ENODEV, so the unplugged and wrong-mode returns both report it.
    // Need::Any skips the mode check.
    const Device *device = find(id);
    *error = -ENODEV;
    if (!device || !device->plugged)
        return nullptr;
    if ((need == Need::Camera && device->mode != Mode::Camera)
        || (need == Need::Storage && device->mode != Mode::Storage))
        return nullptr;
    *error = device->firmware ? 0 : -ENOTSUP;
    // A device without firmware returns null with -ENOTSUP. The shared_ptr keeps the firmware
    // alive after the lock is released, and callers run requests on it outside the lock.
    return device->firmware;
}

void SimBus::applyOutward(const std::string &id, const Firmware &firmware)
{
    // The picture is published before taking mutex_, from the firmware passed in.
    publishPicture(id, firmware);
    const FirmwareOutward out = firmware.outward();
    std::lock_guard lock(mutex_);
    Device *device = find(id);
    if (!device)
        return;
    device->powered = out.powered;
    // Mode follows the firmware only for devices configured with a storage mode.
    if (device->config.hasStorageMode)
        device->mode = out.storageMode ? Mode::Storage : Mode::Camera;
}

int SimBus::extensionUnit(const std::string &id, XuRequest &request)
{
    int error = 0;
    // Camera mode is required. The units are copied under a fresh lock because firmwareFor has
    // already released its own.
    auto firmware = firmwareFor(id, Need::Camera, &error);
    if (!firmware)
        return error;
    std::vector<XuUnit> units;
    {
        std::lock_guard lock(mutex_);
        if (const Device *device = find(id))
            units = device->units;
    }
    // The request passes uvcvideo first, as on a real machine.
    if (const int checked = checkExtensionUnitRequest(units, request); checked <= 0)
        return checked;
    // Reached only when the check returned a positive value; zero or a negative code ends the
    // request before the firmware sees it.
    const int result = firmware->extensionUnit(request);
    // applyOutward runs after every request, whatever its result, so power, mode and picture
    // follow the firmware.
    applyOutward(id, *firmware);
    return result;
}

int SimBus::scsi(const std::string &id, ScsiRequest &request)
{
    int error = 0;
    // SCSI requests need the device in storage mode.
    auto firmware = firmwareFor(id, Need::Storage, &error);
    if (!firmware)
        return error;
    const int result = firmware->scsi(request);
    applyOutward(id, *firmware);
    return result;
}

int SimBus::usbControl(const std::string &id, UsbControlRequest &request)
{
    int error = 0;
    // Vendor requests work in either mode while the device is plugged.
    auto firmware = firmwareFor(id, Need::Any, &error);
    if (!firmware)
        return error;
    const int result = firmware->usbControl(request);
    applyOutward(id, *firmware);
    return result;
}

std::shared_ptr<Firmware> SimBus::firmware(const std::string &id) const
{
    std::lock_guard lock(mutex_);
    const Device *device = find(id);
    // There is no plug or mode check here, so a test can reach the firmware of an unplugged
    // device.
    return device ? device->firmware : nullptr;
}

Simulator *simulator()
{
    // Null when the active bus is not a Simulator.
    return dynamic_cast<Simulator *>(bus());
}

std::string controlSocketPath()
{
    // A non-empty PLEXO_SIM_SOCKET wins, then a socket in XDG_RUNTIME_DIR, then one in /tmp named
    // by effective uid; e.g. uid 1000 gives "/tmp/plexo-sim-1000.sock". Empty variables are
    // skipped.
    if (const char *path = std::getenv("PLEXO_SIM_SOCKET"); path && *path)
        return path;
    if (const char *runtime = std::getenv("XDG_RUNTIME_DIR"); runtime && *runtime)
        return std::string(runtime) + "/plexo-sim.sock";
    return "/tmp/plexo-sim-" + std::to_string(geteuid()) + ".sock";
}

} // namespace kestrix::platform::sim
