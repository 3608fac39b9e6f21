// SPDX-License-Identifier: GPL-2.0-or-later
// Sound cards through ALSA's simple mixer.
#include "linux/alsa_mixer.h"

#include "platform/log.h"

#include <alsa/asoundlib.h>

#include <cerrno>
#include <cstdlib>

namespace kestrix::platform {

namespace {

// ALSA's capture channels in the order the simple mixer numbers them.
int captureChannelCount(snd_mixer_elem_t *elem)
{
    // A mono element counts as one channel; otherwise the count is one past the highest channel
    // number present, so an element with front left (0) and front right (1) gives 2, and callers
    // may address channels 0 to count-1.
    if (snd_mixer_selem_is_capture_mono(elem))
        return 1;
    int count = 0;
    for (int channel = 0; channel <= SND_MIXER_SCHN_LAST; ++channel)
        if (snd_mixer_selem_has_capture_channel(elem, snd_mixer_selem_channel_id_t(channel)))
            count = channel + 1;
    return count;
}

// Non-blocking, so taking in the device's pending changes never waits for one.
snd_ctl_t *openControl(const std::string &device, const std::string &localConfig, int *error)
{
    snd_ctl_t *ctl = nullptr;
    // With no local configuration, the device name is resolved through the system's ALSA
    // configuration.
    if (localConfig.empty()) {
        *error = snd_ctl_open(&ctl, device.c_str(), SND_CTL_NONBLOCK);
        return *error < 0 ? nullptr : ctl;
    }
    // The configuration text is parsed from memory into a fresh top node, and the control is
    // opened against that tree alone; the input is closed whether or not loading succeeded, and
    // the tree is deleted once the open call returns.
    snd_config_t *config = nullptr;
    snd_input_t *input = nullptr;
    *error = snd_input_buffer_open(&input, localConfig.data(), ssize_t(localConfig.size()));
    if (*error < 0)
        return nullptr;
    *error = snd_config_top(&config);
    if (*error == 0)
        *error = snd_config_load(config, input);
    snd_input_close(input);
    if (*error == 0)
        *error = snd_ctl_open_lconf(&ctl, device.c_str(), SND_CTL_NONBLOCK, config);
    if (config)
        snd_config_delete(config);
    return *error < 0 ? nullptr : ctl;
}

} // namespace

int listAlsaMixers(std::vector<MixerInfo> *mixers)
{
    mixers->clear();
    int card = -1;
    while (snd_card_next(&card) == 0 && card >= 0) {
        char *name = nullptr;
        if (snd_card_get_name(card, &name) < 0 || !name)
            continue;
        mixers->push_back({name, "hw:" + std::to_string(card)});
        std::free(name);
    }
    return 0;
}

std::unique_ptr<AlsaMixer> AlsaMixer::open(const std::string &device, int *error,
                                           const std::string &localConfig)
{
    // Each step runs only while status is still 0, so the first failure's code is the one
    // reported. Each failing step closes what nothing else owns yet: the control when no hctl can
    // wrap it, and the hctl when no mixer opens.
    int status = 0;
    snd_ctl_t *ctl = openControl(device, localConfig, &status);
    snd_hctl_t *hctl = nullptr;
    snd_mixer_t *mixer = nullptr;
    if (ctl && (status = snd_hctl_open_ctl(&hctl, ctl)) < 0)
        snd_ctl_close(ctl);
    if (status == 0 && (status = snd_mixer_open(&mixer, 0)) < 0)
        snd_hctl_close(hctl);
    // The mixer owns the control handle from here (and closes it on failure).
    if (status == 0 && (status = snd_mixer_attach_hctl(mixer, hctl)) == 0
        && (status = snd_mixer_selem_register(mixer, nullptr, nullptr)) == 0)
        status = snd_mixer_load(mixer);
    if (status < 0) {
        logAt(logcat::Mixer, LogLevel::Error, "alsa: cannot open the mixer of %s: %s",
              device.c_str(), snd_strerror(status));
        if (mixer)
            snd_mixer_close(mixer);
        // Here error may be null, unlike the pointer openControl takes, which must always be
        // given.
        if (error)
            *error = status;
        return nullptr;
    }
    if (error)
        *error = 0;
    return std::unique_ptr<AlsaMixer>(new AlsaMixer(mixer));
}

AlsaMixer::AlsaMixer(snd_mixer_t *mixer)
    : mixer_(mixer)
{
}

AlsaMixer::~AlsaMixer()
{
    snd_mixer_close(mixer_);
}

int AlsaMixer::refresh()
{
    // snd_mixer_handle_events returns how many events it processed, so any non-negative count
    // becomes 0 for callers.
    const int status = snd_mixer_handle_events(mixer_);
    // A card that went away reports -ENODEV from here on.
    return status < 0 ? status : 0;
}

int AlsaMixer::listElements(std::vector<MixerElement> *elements)
{
    // Clearing first leaves the list empty when the refresh fails.
    elements->clear();
    if (const int status = refresh(); status < 0)
        return status;
    for (snd_mixer_elem_t *elem = snd_mixer_first_elem(mixer_); elem;
         elem = snd_mixer_elem_next(elem)) {
        MixerElement element;
        element.name = snd_mixer_selem_get_name(elem);
        element.index = int(snd_mixer_selem_get_index(elem));
        element.captureVolume = snd_mixer_selem_has_capture_volume(elem);
        element.captureSwitch = snd_mixer_selem_has_capture_switch(elem);
        element.active = snd_mixer_selem_is_active(elem);
        // Elements without a capture volume are still listed, with zero channels, so callers must
        // check captureVolume before using them.
        element.captureChannels = element.captureVolume ? captureChannelCount(elem) : 0;
        elements->push_back(std::move(element));
    }
    return 0;
}

snd_mixer_elem_t *AlsaMixer::find(const MixerElement &element, int *error)
{
    *error = refresh();
    if (*error < 0)
        return nullptr;
    // The id lives on this call's stack; the element it finds belongs to the mixer and stays valid
    // after find returns.
    snd_mixer_selem_id_t *id = nullptr;
    snd_mixer_selem_id_alloca(&id);
    snd_mixer_selem_id_set_name(id, element.name.c_str());
    snd_mixer_selem_id_set_index(id, unsigned(element.index));
    snd_mixer_elem_t *elem = snd_mixer_find_selem(mixer_, id);
    // An element that exists but has no capture volume, such as a switch-only one, is reported as
    // -ENOENT, just like an unknown name or index.
    if (!elem || !snd_mixer_selem_has_capture_volume(elem)) {
        *error = -ENOENT;
        return nullptr;
    }
    return elem;
}

int AlsaMixer::captureVolumeRange(const MixerElement &element, long *minimum, long *maximum)
{
    int error = 0;
    snd_mixer_elem_t *elem = find(element, &error);
    return elem ? snd_mixer_selem_get_capture_volume_range(elem, minimum, maximum) : error;
}

int AlsaMixer::captureVolume(const MixerElement &element, int channel, long *value)
{
    int error = 0;
    snd_mixer_elem_t *elem = find(element, &error);
    if (!elem)
        return error;
    // Channels are numbered as captureChannelCount counts them: a mono element takes only channel
    // 0, and any other channel gives -ENOENT rather than an ALSA error.
    if (channel < 0 || channel >= captureChannelCount(elem))
        return -ENOENT;
    return snd_mixer_selem_get_capture_volume(elem, snd_mixer_selem_channel_id_t(channel), value);
}

int AlsaMixer::setCaptureVolume(const MixerElement &element, int channel, long value)
{
    int error = 0;
    snd_mixer_elem_t *elem = find(element, &error);
    if (!elem)
        return error;
    if (channel < 0 || channel >= captureChannelCount(elem))
        return -ENOENT;
    // Only the named channel is set; the element's other channels keep their volumes.
    return snd_mixer_selem_set_capture_volume(elem, snd_mixer_selem_channel_id_t(channel), value);
}

} // namespace kestrix::platform
