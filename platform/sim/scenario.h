// SPDX-License-Identifier: GPL-2.0-or-later
// Simulator scenarios: the devices on a simulated bus, read from small text files.
#pragma once

#include "platform/mixer.h"
#include "platform/types.h"

#include <string>
#include <vector>

namespace kestrix::platform::sim {

// A device behind a wireless receiver, as the receiver reports it.
struct WirelessLink {
    std::string name;
    uint16_t vendorId = 0;
    uint16_t productId = 0;
};

// A picture or camera control that differs from the usual set: another range,
// no automatic switch, or not there at all.
struct ControlOverride {
    ControlId id;
    bool present = true;
    ControlRange range;
};

// One element of a device's sound mixer, with its capture volume's range.
struct MixerElementConfig {
    MixerElement element;
    long minimum = 0;
    long maximum = 0;
};

struct DeviceConfig {
    std::string id; // the name tests and the control channel use
    std::string friendlyName;
    uint16_t vendorId = 0;
    uint16_t productId = 0;
    uint16_t revision = 0x0100;
    std::string product;             // USB product string
    bool hasStorageMode = false;     // ids after switching to mass storage
    uint16_t storageVendorId = 0;
    uint16_t storageProductId = 0;
    bool startsInStorage = false;
    bool plugged = true;
    bool powered = true;
    bool videoSource = true;         // appears as a video capture source in camera mode
    std::vector<std::string> hardwareIds; // replaces the ids made from the USB ids
    std::vector<VideoFormat> formats;
    std::vector<std::string> keys;
    std::string diskVendor = "Ostrel";
    std::string diskModel = "Document Camera";
    std::string microphone;          // name of its sound device, if any
    // Its mixer's elements; a microphone without "mixer" lines gets the one
    // element "Mic" with a capture volume of 0 to 127.
    std::vector<MixerElementConfig> mixer;
    std::vector<WirelessLink> wireless;
    std::vector<ControlOverride> controls;
};

struct Scenario {
    std::string name;
    std::string description;
    std::vector<DeviceConfig> devices;
};

// Parses scenario text; on failure returns false and describes the first bad
// line in *error ("line 4: unknown key \"colour\"").
bool parseScenario(const std::string &text, Scenario *scenario, std::string *error);

// A shipped scenario name ("heron") or a path to a scenario file.
bool loadScenario(const std::string &nameOrPath, Scenario *scenario, std::string *error);

std::vector<std::string> builtinScenarioNames();

struct BuiltinScenario {
    const char *name;
    const char *text;
};
extern const BuiltinScenario builtinScenarios[];

} // namespace kestrix::platform::sim
