// SPDX-License-Identifier: GPL-2.0-or-later
// Sound cards through ALSA's simple mixer.
#pragma once

#include "platform/mixer.h"
#include "platform/types.h"

#include <memory>
#include <string>
#include <vector>

typedef struct _snd_mixer snd_mixer_t;
typedef struct _snd_mixer_elem snd_mixer_elem_t;

namespace kestrix::platform {

// One entry per sound card: the card's name, and "hw:N" to open it with.
int listAlsaMixers(std::vector<MixerInfo> *mixers);

class AlsaMixer : public Mixer
{
public:
    // The simple mixer of a control device ("hw:1"). localConfig, when not
    // empty, is ALSA configuration text that defines the device instead of
    // the system's configuration (tests use it for a control plug-in).
    static std::unique_ptr<AlsaMixer> open(const std::string &device, int *error,
                                           const std::string &localConfig = {});
    ~AlsaMixer() override;
    AlsaMixer(const AlsaMixer &) = delete;
    AlsaMixer &operator=(const AlsaMixer &) = delete;

    int listElements(std::vector<MixerElement> *elements) override;
    int captureVolumeRange(const MixerElement &element, long *minimum, long *maximum) override;
    int captureVolume(const MixerElement &element, int channel, long *value) override;
    int setCaptureVolume(const MixerElement &element, int channel, long value) override;

private:
    explicit AlsaMixer(snd_mixer_t *mixer);
    // Takes in what changed on the device since the last call.
    int refresh();
    snd_mixer_elem_t *find(const MixerElement &element, int *error);

    snd_mixer_t *mixer_;
};

} // namespace kestrix::platform
