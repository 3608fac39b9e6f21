// SPDX-License-Identifier: GPL-2.0-or-later
// InitializeMicVolume, UninitializeMicVolume, SetMicVolume, GetMicVolume over the platform's mixer.
#include "microphone_line.h"

#include "platform/log.h"
#include "platform/platform.h"
#include "plexo.h"

#include <cerrno>
#include <memory>
#include <mutex>
#include <new>
#include <strings.h>

using kestrix::platform::LogLevel;
using kestrix::platform::logAt;
namespace logcat = kestrix::platform::logcat;
using kestrix::platform::Mixer;
using kestrix::platform::MixerElement;
using kestrix::platform::MixerInfo;

namespace plexo {

namespace {

// Codes returned by InitializeMicVolume. 0 means the mixer is open and the control's range is
// known.
enum InitResult { kReady = 0, kNoDevice = 1, kCannotOpen = 2, kNoMicrophone = 3, kNoVolume = 4,
                  kOutOfMemory = 5 };

// Process-wide microphone state. Every export holds mutex while it reads or changes the state, so
// mixer, control and range change together.
struct MicrophoneState {
    std::mutex mutex;
    std::unique_ptr<Mixer> mixer;
    MixerElement control;
    long minimum = 0;
    long maximum = 0;
    // The last volume set, reported while the control stays at its level.
    bool remembered = false;
    int rememberedVolume = 0;
    // The raw level that rememberedVolume was mapped to; GetMicVolume compares it with the
    // device's reading.
    long rememberedRaw = 0;
};

MicrophoneState &state()
{
    // A function-local static: it is built on first use, and C++ makes that first construction
    // thread-safe.
    static MicrophoneState instance;
    return instance;
}

// Drops the mixer and the chosen control, and clears the remembered volume so a later mixer cannot
// report a level set on this one. minimum and maximum are left as they are, but every use first
// checks mixer.
void forget(MicrophoneState &s)
{
    s.mixer.reset();
    s.control = {};
    s.remembered = false;
}

// Picks the first mixer whose name equals deviceName, ignoring case, opens it, chooses the
// microphone's capture control and reads its range. s is written only at the end, so an early
// return leaves it as forget left it.
int initialize(MicrophoneState &s, const char *deviceName)
{
    kestrix::platform::DeviceBus *bus = kestrix::platform::bus();
    std::vector<MixerInfo> mixers;
    if (!deviceName || !bus || bus->listMixers(&mixers) < 0)
        return kNoDevice;
    const MixerInfo *device = nullptr;
    for (const MixerInfo &info : mixers)
        if (strcasecmp(info.name.c_str(), deviceName) == 0) {
            device = &info;
            break;
        }
    if (!device)
        return kNoDevice;

    int error = 0;
    std::unique_ptr<Mixer> mixer = bus->openMixer(device->id, &error);
    if (!mixer) {
        logAt(logcat::Mixer, LogLevel::Error,
              "InitializeMicVolume -> cannot open the mixer of \"%s\" (error %d)", deviceName,
              error);
        // -ENOMEM from the platform is reported as out of memory; any other open failure is
        // reported as cannot open.
        return error == -ENOMEM ? kOutOfMemory : kCannotOpen;
    }
    std::vector<MixerElement> elements;
    if (mixer->listElements(&elements) < 0)
        return kCannotOpen;
    MixerElement control;
    switch (chooseMicrophoneVolume(elements, &control)) {
    case MicrophoneLine::NoMicrophone:
        return kNoMicrophone;
    case MicrophoneLine::NoVolume:
        return kNoVolume;
    case MicrophoneLine::Found:
        break;
    }
    long minimum = 0, maximum = 0;
    // A range whose maximum is not above its minimum cannot carry 0-65535, so it counts as having
    // no volume.
    if (mixer->captureVolumeRange(control, &minimum, &maximum) < 0 || maximum <= minimum)
        return kNoVolume;
    s.mixer = std::move(mixer);
    s.control = control;
    s.minimum = minimum;
    s.maximum = maximum;
    return kReady;
}

} // namespace

} // namespace plexo

using namespace plexo;

extern "C" {

// The window id is ignored. Any earlier mixer is dropped first, so a failed call leaves no
// microphone open. A bad_alloc thrown while building the lists or strings returns 5.
PLEXO_API int InitializeMicVolume(PlexoWindowId, const char *deviceName)
{
    MicrophoneState &s = state();
    std::lock_guard lock(s.mutex);
    forget(s);
    try {
        return initialize(s, deviceName);
    } catch (const std::bad_alloc &) {
        forget(s);
        return kOutOfMemory;
    }
}

PLEXO_API int UninitializeMicVolume(void)
{
    MicrophoneState &s = state();
    std::lock_guard lock(s.mutex);
    forget(s);
    return 0;
}

PLEXO_API int SetMicVolume(int volume)
{
    MicrophoneState &s = state();
    std::lock_guard lock(s.mutex);
    long current = 0;
    // Returns 1 when nothing is initialised or the control no longer reads. This check comes
    // before the range check, so an out-of-range volume with no mixer also returns 1.
    if (!s.mixer || s.mixer->captureVolume(s.control, 0, &current) < 0)
        return 1;
    if (volume < 0 || volume > kMicVolumeMaximum)
        return 2;
    const long raw = rawFromVolume(volume, s.minimum, s.maximum);
    // Every capture channel gets the same raw level. A failure stops the loop, and channels set
    // before it keep their new level.
    for (int channel = 0; channel < s.control.captureChannels; ++channel)
        if (s.mixer->setCaptureVolume(s.control, channel, raw) < 0) {
            s.remembered = false;
            return 2;
        }
    // Only a level the device really took reads back as set; a device that
    // rounds it reports its own.
    long taken = 0;
    // Worked example on a 0-31 control: volume 32768 maps to raw 16. If the device reads back 16,
    // GetMicVolume returns 32768 rather than volumeFromRaw's 33825.
    s.remembered = s.mixer->captureVolume(s.control, 0, &taken) == 0 && taken == raw;
    s.rememberedRaw = raw;
    s.rememberedVolume = volume;
    return 0;
}

PLEXO_API int GetMicVolume(int *volume)
{
    MicrophoneState &s = state();
    std::lock_guard lock(s.mutex);
    long raw = 0;
    // Only channel 0 is read. A level changed elsewhere no longer matches rememberedRaw and is
    // converted from the raw value.
    if (!volume || !s.mixer || s.mixer->captureVolume(s.control, 0, &raw) < 0)
        return 1;
    *volume = s.remembered && raw == s.rememberedRaw ? s.rememberedVolume
                                                     : volumeFromRaw(raw, s.minimum, s.maximum);
    return 0;
}

} // extern "C"
