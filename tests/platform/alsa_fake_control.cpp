// SPDX-License-Identifier: GPL-2.0-or-later
// An ALSA control plug-in for tests: a sound card of mixer controls kept in memory,
// described by its configuration ("Mic Capture Volume=0,127,2;Mic Capture Switch=bool,2").
#include <alsa/asoundlib.h>
#include <alsa/control_external.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <sstream>
#include <string>
#include <vector>

namespace {

struct FakeElement {
    std::string name;
    bool boolean = false;
    long minimum = 0;
    long maximum = 1;
    int count = 1;
    bool inactive = false;
    std::vector<long> values;
};

// Owns the ext record handed to alsa-lib; ext.private_data points back at this object, so
// callbacks reach the elements through it and closeControl frees both together.
struct FakeControl {
    snd_ctl_ext_t ext{};
    std::vector<FakeElement> elements;
};

// Empty pieces are dropped, so "a;;b;" gives two parts and a trailing separator adds nothing.
std::vector<std::string> split(const std::string &text, char separator)
{
    std::vector<std::string> parts;
    std::stringstream stream(text);
    for (std::string part; std::getline(stream, part, separator);)
        if (!part.empty())
            parts.push_back(part);
    return parts;
}

// NAME=MIN,MAX,COUNT[,inactive] or NAME=bool,COUNT[,inactive]
bool parseElements(const std::string &text, std::vector<FakeElement> *elements)
{
    // Elements are appended in configuration order, and that order becomes their keys; an entry
    // without '=' fails the whole parse, and the caller then deletes the control.
    for (const std::string &entry : split(text, ';')) {
        const auto equals = entry.find('=');
        if (equals == std::string::npos)
            return false;
        FakeElement element;
        element.name = entry.substr(0, equals);
        const auto fields = split(entry.substr(equals + 1), ',');
        size_t next = 0;
        // "Mic Capture Switch=bool,2" gives fields {"bool","2"}: boolean, count read from the
        // second field, so two channels, with minimum 0 and maximum 1 left at their defaults.
        if (!fields.empty() && fields[0] == "bool") {
            element.boolean = true;
            next = 1;
        } else if (fields.size() >= 2) {
            element.minimum = std::atol(fields[0].c_str());
            element.maximum = std::atol(fields[1].c_str());
            next = 2;
        } else {
            // A single field other than "bool", such as "Gain=5", is refused.
            return false;
        }
        // The count is optional and stays 1 without it; atoi turns a non-number into 0.
        if (next < fields.size())
            element.count = std::atoi(fields[next++].c_str());
        // "inactive" is recognised only in the field right after the count, as in
        // "0,3,2,inactive".
        element.inactive = next < fields.size() && fields[next] == "inactive";
        // Every channel starts at the minimum, so switches start off and volumes start at their
        // lowest.
        element.values.assign(size_t(element.count), element.minimum);
        elements->push_back(std::move(element));
    }
    return true;
}

FakeControl *control(snd_ctl_ext_t *ext)
{
    return static_cast<FakeControl *>(ext->private_data);
}

int elemCount(snd_ctl_ext_t *ext)
{
    return int(control(ext)->elements.size());
}

// Offset indexes the configured elements in order; at() throws rather than reading past the end,
// and every element is announced on the mixer interface.
int elemList(snd_ctl_ext_t *ext, unsigned int offset, snd_ctl_elem_id_t *id)
{
    snd_ctl_elem_id_set_interface(id, SND_CTL_ELEM_IFACE_MIXER);
    snd_ctl_elem_id_set_name(id, control(ext)->elements.at(offset).name.c_str());
    return 0;
}

// The key is the element's index; only the name is compared, so with duplicate names the first one
// wins.
snd_ctl_ext_key_t findElem(snd_ctl_ext_t *ext, const snd_ctl_elem_id_t *id)
{
    const auto &elements = control(ext)->elements;
    for (size_t i = 0; i < elements.size(); ++i)
        if (elements[i].name == snd_ctl_elem_id_get_name(id))
            return i;
    return SND_CTL_EXT_KEY_NOT_FOUND;
}

int getAttribute(snd_ctl_ext_t *ext, snd_ctl_ext_key_t key, int *type, unsigned int *access,
                 unsigned int *count)
{
    // Every element is read-write; the inactive flag is added only for elements configured with
    // "inactive", and count is the channel count.
    const FakeElement &element = control(ext)->elements.at(key);
    *type = element.boolean ? SND_CTL_ELEM_TYPE_BOOLEAN : SND_CTL_ELEM_TYPE_INTEGER;
    *access = SND_CTL_EXT_ACCESS_READWRITE | (element.inactive ? SND_CTL_EXT_ACCESS_INACTIVE : 0);
    *count = unsigned(element.count);
    return 0;
}

int getIntegerInfo(snd_ctl_ext_t *ext, snd_ctl_ext_key_t key, long *minimum, long *maximum,
                   long *step)
{
    // A step of 1 lets every integer between minimum and maximum be written.
    const FakeElement &element = control(ext)->elements.at(key);
    *minimum = element.minimum;
    *maximum = element.maximum;
    *step = 1;
    return 0;
}

int readInteger(snd_ctl_ext_t *ext, snd_ctl_ext_key_t key, long *value)
{
    const FakeElement &element = control(ext)->elements.at(key);
    // All count channels are copied, so the caller's buffer must hold that many longs.
    std::copy(element.values.begin(), element.values.end(), value);
    return 0;
}

int writeInteger(snd_ctl_ext_t *ext, snd_ctl_ext_key_t key, long *value)
{
    FakeElement &element = control(ext)->elements.at(key);
    // Values are checked and stored channel by channel: with range 0..127 and input {100, 200},
    // channel 0 becomes 100 before -EINVAL is returned for channel 1.
    for (int i = 0; i < element.count; ++i) {
        if (value[i] < element.minimum || value[i] > element.maximum)
            return -EINVAL;
        element.values[size_t(i)] = value[i];
    }
    // 1 is returned whenever every channel was accepted, even if nothing changed.
    return 1;
}

int readEvent(snd_ctl_ext_t *, snd_ctl_elem_id_t *, unsigned int *)
{
    return -EAGAIN; // nothing changes behind the caller's back
}

void closeControl(snd_ctl_ext_t *ext)
{
    // Frees the object that also contains ext, so ext must not be touched after this.
    delete control(ext);
}

// Built once by an immediately called lambda; value-initialising leaves every callback not set
// here null.
const snd_ctl_ext_callback_t callbacks = [] {
    snd_ctl_ext_callback_t c{};
    c.close = closeControl;
    c.elem_count = elemCount;
    c.elem_list = elemList;
    c.find_elem = findElem;
    c.get_attribute = getAttribute;
    c.get_integer_info = getIntegerInfo;
    c.read_integer = readInteger;
    c.write_integer = writeInteger;
    c.read_event = readEvent;
    return c;
}();

} // namespace

extern "C" {

SND_CTL_PLUGIN_DEFINE_FUNC(kestrixfake)
{
    (void)root;
    // Heap-allocated because the ext handle outlives this call; closeControl deletes it.
    auto *fake = new FakeControl;
    std::string cardName = "Fake Card";
    snd_config_iterator_t i, next;
    snd_config_for_each(i, next, conf)
    {
        snd_config_t *node = snd_config_iterator_entry(i);
        const char *id = nullptr;
        const char *value = nullptr;
        // Configuration nodes that are not strings are skipped; string nodes other than "elements"
        // and "name", such as "type", pass through both checks unused.
        if (snd_config_get_id(node, &id) < 0 || snd_config_get_string(node, &value) < 0)
            continue;
        // A refused element list frees the control and returns -EINVAL, which is how the mixer
        // tests see an open fail on bad configuration.
        if (std::strcmp(id, "elements") == 0 && !parseElements(value, &fake->elements)) {
            delete fake;
            return -EINVAL;
        }
        if (std::strcmp(id, "name") == 0)
            cardName = value;
    }
    fake->ext.version = SND_CTL_EXT_VERSION;
    fake->ext.card_idx = 0;
    // ext was zeroed by its member initializer and only size-1 bytes are copied, so each string
    // field stays terminated even when the card name is long.
    std::strncpy(fake->ext.id, "Fake", sizeof fake->ext.id - 1);
    std::strncpy(fake->ext.driver, "kestrixfake", sizeof fake->ext.driver - 1);
    std::strncpy(fake->ext.name, cardName.c_str(), sizeof fake->ext.name - 1);
    std::strncpy(fake->ext.longname, cardName.c_str(), sizeof fake->ext.longname - 1);
    std::strncpy(fake->ext.mixername, cardName.c_str(), sizeof fake->ext.mixername - 1);
    // No descriptor to poll: readEvent never has anything to report.
    fake->ext.poll_fd = -1;
    fake->ext.callback = &callbacks;
    fake->ext.private_data = fake;
    // The object is freed here only on failure; on success the created handle is returned and
    // closeControl frees it later.
    const int status = snd_ctl_ext_create(&fake->ext, name, mode);
    if (status < 0) {
        delete fake;
        return status;
    }
    *handlep = fake->ext.handle;
    return 0;
}

SND_CTL_PLUGIN_SYMBOL(kestrixfake);

} // extern "C"
