// SPDX-License-Identifier: GPL-2.0-or-later
// The simulated bus: devices of a scenario whose state can change while running.
#pragma once

#include "platform/device_bus.h"
#include "platform/sim.h"
#include "sim/extension_units.h"
#include "sim/firmware/firmware.h"
#include "sim/scenario.h"

#include <map>
#include <memory>
#include <mutex>

namespace kestrix::platform::sim {

class ControlServer;

class SimBus : public DeviceBus, public Simulator
{
public:
    // Loads a scenario by name or path; the control channel listens unless
    // PLEXO_SIM_SOCKET is "none".
    static std::unique_ptr<SimBus> load(const std::string &nameOrPath, int *error);

    explicit SimBus(Scenario scenario);
    ~SimBus() override;

    int startControlChannel(const std::string &socketPath);

    // DeviceBus
    const char *backendName() const override { return "sim"; }
    int listSources(SourceCategory category, std::vector<SourceInfo> *sources) override;
    int listUsbDevices(std::vector<UsbDeviceInfo> *devices) override;
    int listDisks(std::vector<DiskInfo> *disks) override;
    int listMixers(std::vector<MixerInfo> *mixers) override;
    std::unique_ptr<Camera> openCamera(const SourceInfo &source, int *error) override;
    std::unique_ptr<Disk> openDisk(const std::string &node, int *error) override;
    std::unique_ptr<UsbDevice> openUsbDevice(uint16_t vendorId, uint16_t productId,
                                             int *error) override;
    std::unique_ptr<UsbDevice> openUsbDeviceFile(const std::string &path, int *error) override;
    std::unique_ptr<Mixer> openMixer(const std::string &name, int *error) override;

    // Simulator
    std::string scenarioName() const override;
    std::vector<std::string> deviceIds() const override;
    int state(const std::string &id, DeviceState *state) const override;
    int setPlugged(const std::string &id, bool plugged) override;
    int setMode(const std::string &id, Mode mode) override;
    int setPower(const std::string &id, bool on) override;
    int pressKey(const std::string &id, const std::string &key) override;
    int takeKey(const std::string &id, std::string *key) override;

    // Picture controls persist per device across opens, as on a real camera.
    int controlValue(const std::string &id, ControlId control, ControlValue *value) const;
    int setControlValue(const std::string &id, ControlId control, const ControlValue &value);

    // Requests to a device's firmware (camera mode, storage mode, vendor
    // requests); -ENODEV when it is unplugged or in the other mode, -ENOTSUP
    // when the device has no firmware model. The firmware's effects on power,
    // mode and picture are applied to the bus afterwards.
    int extensionUnit(const std::string &id, XuRequest &request);
    int scsi(const std::string &id, ScsiRequest &request);
    int usbControl(const std::string &id, UsbControlRequest &request);
    // The sound mixer of a device with a microphone; volumes persist per
    // device across opens. -ENODEV when it is unplugged, -ENOENT for an
    // element or channel it does not have.
    int mixerElements(const std::string &id, std::vector<MixerElementConfig> *elements) const;
    int mixerVolume(const std::string &id, const MixerElement &element, int channel,
                    long *value) const;
    int setMixerVolume(const std::string &id, const MixerElement &element, int channel,
                       long value);

    // The device's firmware, for tests; null when it has none.
    std::shared_ptr<Firmware> firmware(const std::string &id) const;

private:
    struct Device {
        DeviceConfig config;
        int index = 0; // position on the bus, fixed for the run
        bool plugged = true;
        bool powered = true;
        Mode mode = Mode::Camera;
        std::vector<std::string> pendingKeys;
        std::map<ControlId, ControlValue> controls;
        std::map<std::pair<std::string, int>, std::vector<long>> mixerVolumes;
        std::shared_ptr<Firmware> firmware;
        std::vector<XuUnit> units; // extension units it declares
    };

    enum class Need { Camera, Storage, Any };
    std::shared_ptr<Firmware> firmwareFor(const std::string &id, Need need, int *error) const;
    void applyOutward(const std::string &id, const Firmware &firmware);

    Device *find(const std::string &id);
    const Device *find(const std::string &id) const;
    const MixerElementConfig *mixerElementOf(const Device &device, const MixerElement &element) const;
    static SourceInfo videoSourceOf(const Device &device);

    mutable std::mutex mutex_;
    std::string name_;
    std::vector<Device> devices_;
    std::unique_ptr<ControlServer> control_;
};

} // namespace kestrix::platform::sim
