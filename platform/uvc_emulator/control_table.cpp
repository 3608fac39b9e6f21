// SPDX-License-Identifier: GPL-2.0-or-later
// The emulated node's V4L2 controls, with uvcvideo's rules, backed by the simulated camera.
#include "control_table.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <sys/ioctl.h>

namespace kestrix::uvcemu {

namespace {

using platform::ControlId;

// One row per camera control that can be exposed: its value control, plus optionally its automatic
// switch under a separate V4L2 id.
struct Mapping {
    ControlId source;
    uint32_t valueId;
    const char *valueName;
    uint32_t autoId; // 0: the camera control has no automatic switch in V4L2
    const char *autoName;
};

// uvcvideo's names for the standard UVC controls.
const Mapping mappings[] = {
    {ControlId::Brightness, V4L2_CID_BRIGHTNESS, "Brightness", 0, nullptr},
    {ControlId::Contrast, V4L2_CID_CONTRAST, "Contrast", 0, nullptr},
    {ControlId::Saturation, V4L2_CID_SATURATION, "Saturation", 0, nullptr},
    {ControlId::Hue, V4L2_CID_HUE, "Hue", 0, nullptr},
    {ControlId::WhiteBalance, V4L2_CID_WHITE_BALANCE_TEMPERATURE, "White Balance Temperature",
     V4L2_CID_AUTO_WHITE_BALANCE, "White Balance Temperature, Auto"},
    {ControlId::Gamma, V4L2_CID_GAMMA, "Gamma", 0, nullptr},
    {ControlId::Gain, V4L2_CID_GAIN, "Gain", 0, nullptr},
    {ControlId::PowerLineFrequency, V4L2_CID_POWER_LINE_FREQUENCY, "Power Line Frequency", 0,
     nullptr},
    {ControlId::Sharpness, V4L2_CID_SHARPNESS, "Sharpness", 0, nullptr},
    {ControlId::Backlight, V4L2_CID_BACKLIGHT_COMPENSATION, "Backlight Compensation", 0, nullptr},
    {ControlId::Exposure, V4L2_CID_EXPOSURE_ABSOLUTE, "Exposure (Absolute)", V4L2_CID_EXPOSURE_AUTO,
     "Exposure, Auto"},
    {ControlId::Focus, V4L2_CID_FOCUS_ABSOLUTE, "Focus (absolute)", V4L2_CID_FOCUS_AUTO,
     "Focus, Auto"},
};

// Menu texts indexed by menu value. queryMenu uses the exposure list for the exposure-auto control
// and this list for any other menu.
const char *const powerLineMenu[] = {"Disabled", "50 Hz", "60 Hz"};
const char *const exposureMenu[] = {"Auto Mode", "Manual Mode", "Shutter Priority Mode",
                                    "Aperture Priority Mode"};

} // namespace

void ControlTable::load(platform::Camera &camera)
{
    // The camera is kept for later writes, and a reload replaces every entry.
    camera_ = &camera;
    entries_.clear();
    for (const Mapping &m : mappings) {
        platform::ControlRange range;
        // A control the camera cannot describe is left out, and so is its automatic switch.
        if (camera.queryControl(m.source, &range) < 0)
            continue;
        platform::ControlValue current;
        // If the current value cannot be read, the default is used, and the switch counts as on
        // whenever the range offers one.
        if (camera.getControl(m.source, &current) < 0)
            current = {range.defaultValue, range.hasAuto};
        // Power line frequency becomes a menu with items 0 to 2, all valid, and the camera's
        // values are clamped into it, so 5 reads as 2. Every other control is an integer over the
        // camera's range, with a step below 1 raised to 1 so that check never divides by zero.
        if (m.source == ControlId::PowerLineFrequency)
            entries_.push_back({m.valueId, V4L2_CTRL_TYPE_MENU, m.valueName, 0, 2, 1,
                                std::clamp(range.defaultValue, 0, 2), 0b111, m.source, false,
                                std::clamp(current.value, 0, 2)});
        else
            entries_.push_back({m.valueId, V4L2_CTRL_TYPE_INTEGER, m.valueName, range.minimum,
                                range.maximum, std::max(range.step, 1), range.defaultValue, 0,
                                m.source, false, current.value});
        // A switch is added only when the mapping names one and the camera reports having it.
        if (!m.autoId || !range.hasAuto)
            continue;
        // Mask 0b1010 sets bits 1 and 3, so check and queryMenu accept only those two values, and
        // the default is aperture priority. Other switches become booleans that default to on.
        if (m.autoId == V4L2_CID_EXPOSURE_AUTO)
            // Manual and aperture priority: what UVC cameras offer.
            entries_.push_back({m.autoId, V4L2_CTRL_TYPE_MENU, m.autoName, 0, 3, 1,
                                V4L2_EXPOSURE_APERTURE_PRIORITY, 0b1010, m.source, true,
                                current.automatic ? V4L2_EXPOSURE_APERTURE_PRIORITY
                                                  : V4L2_EXPOSURE_MANUAL});
        else
            entries_.push_back({m.autoId, V4L2_CTRL_TYPE_BOOLEAN, m.autoName, 0, 1, 1, 1, 0,
                                m.source, true, current.automatic ? 1 : 0});
    }
    // Each class in use is announced by a control of its own, as the V4L2 core does.
    const std::pair<uint32_t, const char *> classes[] = {
        {V4L2_CTRL_CLASS_USER, "User Controls"}, {V4L2_CTRL_CLASS_CAMERA, "Camera Controls"}};
    // A class control gets the id class|1, and it is added only if some entry already belongs to
    // that class.
    for (const auto &[controlClass, name] : classes) {
        const bool used = std::any_of(entries_.begin(), entries_.end(), [&](const Entry &e) {
            return V4L2_CTRL_ID2WHICH(e.id) == controlClass;
        });
        if (used)
            entries_.push_back({controlClass | 1, V4L2_CTRL_TYPE_CTRL_CLASS, name, 0, 0, 0, 0, 0,
                                ControlId::Brightness, false, 0});
    }
    // Sorting by id lets find with next return the lowest id above the one asked for, which is how
    // enumeration walks the list.
    std::sort(entries_.begin(), entries_.end(),
              [](const Entry &a, const Entry &b) { return a.id < b.id; });
}

const ControlTable::Entry *ControlTable::find(uint32_t id, bool next) const
{
    // Scans the sorted entries: with next it returns the first id greater than id, otherwise the
    // exact match, and null if there is none.
    for (const Entry &entry : entries_)
        if (next ? entry.id > id : entry.id == id)
            return &entry;
    return nullptr;
}

ControlTable::Entry *ControlTable::find(uint32_t id)
{
    // Reuses the const lookup with exact matching only, dropping const so the caller can change
    // the entry.
    return const_cast<Entry *>(static_cast<const ControlTable *>(this)->find(id, false));
}

uint32_t ControlTable::flagsOf(const Entry &entry) const
{
    uint32_t flags = 0;
    // Class controls are marked both read-only and write-only, so they can be neither read nor
    // written.
    if (entry.type == V4L2_CTRL_TYPE_CTRL_CLASS)
        return V4L2_CTRL_FLAG_READ_ONLY | V4L2_CTRL_FLAG_WRITE_ONLY;
    // A switch carries UPDATE because changing it changes the flags of its value control.
    if (entry.isAutoSwitch)
        flags |= V4L2_CTRL_FLAG_UPDATE;
    // A value under automatic control is inactive, as uvcvideo marks its slaves.
    for (const Entry &other : entries_) {
        // Only a value entry looks for a switch with the same source, so a switch itself is never
        // marked inactive.
        if (!other.isAutoSwitch || other.source != entry.source || entry.isAutoSwitch)
            continue;
        // Exposure counts as automatic for any value other than manual; a boolean switch counts as
        // automatic when non-zero.
        const bool automatic = other.id == V4L2_CID_EXPOSURE_AUTO
                                   ? other.value != V4L2_EXPOSURE_MANUAL
                                   : other.value != 0;
        if (automatic)
            flags |= V4L2_CTRL_FLAG_INACTIVE | V4L2_CTRL_FLAG_VOLATILE;
    }
    return flags;
}

int ControlTable::query(v4l2_queryctrl *query) const
{
    const bool next = query->id & V4L2_CTRL_FLAG_NEXT_CTRL;
    // Both next flags are stripped to get the base id, but only NEXT_CTRL asks for the following
    // control here.
    const uint32_t id = query->id & ~(V4L2_CTRL_FLAG_NEXT_CTRL | V4L2_CTRL_FLAG_NEXT_COMPOUND);
    const Entry *entry = find(id, next);
    if (!entry)
        return -EINVAL;
    std::memset(query, 0, sizeof *query);
    query->id = entry->id;
    query->type = entry->type;
    std::strncpy(reinterpret_cast<char *>(query->name), entry->name, sizeof query->name - 1);
    // Class controls report only id, type, name and flags, so their range fields stay zero.
    if (entry->type == V4L2_CTRL_TYPE_CTRL_CLASS) {
        query->flags = flagsOf(*entry);
        return 0;
    }
    query->minimum = entry->minimum;
    query->maximum = entry->maximum;
    query->step = entry->step;
    query->default_value = entry->defaultValue;
    query->flags = flagsOf(*entry);
    return 0;
}

int ControlTable::queryExtended(v4l2_query_ext_ctrl *query) const
{
    // Either flag asks for the following control; wantsPlain says whether plain controls are among
    // those asked for.
    const bool next = query->id & (V4L2_CTRL_FLAG_NEXT_CTRL | V4L2_CTRL_FLAG_NEXT_COMPOUND);
    const bool wantsPlain = query->id & V4L2_CTRL_FLAG_NEXT_CTRL;
    const uint32_t id = query->id & ~(V4L2_CTRL_FLAG_NEXT_CTRL | V4L2_CTRL_FLAG_NEXT_COMPOUND);
    // No compound controls: asking only for those finds nothing.
    const Entry *entry = next && !wantsPlain ? nullptr : find(id, next);
    if (!entry)
        return -EINVAL;
    std::memset(query, 0, sizeof *query);
    query->id = entry->id;
    query->type = entry->type;
    std::strncpy(query->name, entry->name, sizeof query->name - 1);
    query->minimum = entry->minimum;
    query->maximum = entry->maximum;
    query->step = static_cast<uint64_t>(entry->step);
    query->default_value = entry->defaultValue;
    query->flags = flagsOf(*entry);
    // Class controls report a step of 0, and every control is a single 4-byte element.
    if (entry->type == V4L2_CTRL_TYPE_CTRL_CLASS)
        query->step = 0;
    query->elem_size = 4;
    query->elems = 1;
    return 0;
}

int ControlTable::queryMenu(v4l2_querymenu *menu) const
{
    const Entry *entry = find(menu->id, false);
    if (!entry || entry->type != V4L2_CTRL_TYPE_MENU)
        return -EINVAL;
    const uint32_t index = menu->index;
    // The index must lie within 0..maximum and have its bit set in the mask: for exposure auto,
    // index 0 or 2 is refused.
    if (index > uint32_t(entry->maximum) || !(entry->menuMask & (1ull << index)))
        return -EINVAL;
    const char *text = entry->id == V4L2_CID_EXPOSURE_AUTO ? exposureMenu[index]
                                                            : powerLineMenu[index];
    std::memset(menu->name, 0, sizeof menu->name);
    std::strncpy(reinterpret_cast<char *>(menu->name), text, sizeof menu->name - 1);
    menu->reserved = 0;
    return 0;
}

int ControlTable::get(v4l2_control *control) const
{
    const Entry *entry = find(control->id, false);
    if (!entry)
        return -EINVAL;
    // Class controls hold no value, so reading one gives -EACCES.
    if (entry->type == V4L2_CTRL_TYPE_CTRL_CLASS)
        return -EACCES;
    control->value = entry->value;
    return 0;
}

int ControlTable::check(const Entry &entry, int32_t *value) const
{
    if (entry.type == V4L2_CTRL_TYPE_INTEGER) {
        // Integers are clamped, rounded to the nearest step counted from minimum with halves
        // rounding up, then capped at maximum. With minimum 0, step 10 and maximum 95: 94 becomes
        // 90, while 96 clamps to 95, rounds to 100 and is capped at 95.
        int64_t v = std::clamp<int64_t>(*value, entry.minimum, entry.maximum);
        v = entry.minimum + (v - entry.minimum + entry.step / 2) / entry.step * entry.step;
        *value = int32_t(std::min<int64_t>(v, entry.maximum));
        return 0;
    }
    if (entry.type == V4L2_CTRL_TYPE_BOOLEAN) {
        *value = *value != 0;
        return 0;
    }
    // Menu values are not adjusted: a value out of range gives -ERANGE, and an unlisted item
    // inside the range gives -EINVAL.
    if (*value < entry.minimum || *value > entry.maximum)
        return -ERANGE;
    if (!(entry.menuMask & (1ull << *value)))
        return -EINVAL;
    return 0;
}

void ControlTable::write(Entry &entry, int32_t value)
{
    // The entry takes the new value, then the camera's pair is rebuilt from the entries that share
    // its source, since the camera takes the value and the automatic switch together.
    entry.value = value;
    platform::ControlValue wanted;
    const Entry *switchEntry = nullptr;
    const Entry *valueEntry = nullptr;
    // In id order, the last switch entry and the last non-switch entry with this source supply the
    // pair.
    for (const Entry &other : entries_) {
        if (other.source != entry.source)
            continue;
        (other.isAutoSwitch ? switchEntry : valueEntry) = &other;
    }
    // With no value entry, the value sent is 0.
    wanted.value = valueEntry ? valueEntry->value : 0;
    if (switchEntry)
        wanted.automatic = switchEntry->id == V4L2_CID_EXPOSURE_AUTO
                               ? switchEntry->value != V4L2_EXPOSURE_MANUAL
                               : switchEntry->value != 0;
    // Nothing is sent until load has supplied a camera.
    if (camera_)
        camera_->setControl(entry.source, wanted);
}

int ControlTable::set(v4l2_control *control)
{
    Entry *entry = find(control->id);
    if (!entry)
        return -EINVAL;
    if (entry->type == V4L2_CTRL_TYPE_CTRL_CLASS)
        return -EACCES;
    // The adjusted value is both written and returned to the caller, so a clamped or rounded
    // integer shows what was applied.
    int32_t value = control->value;
    if (const int status = check(*entry, &value); status < 0)
        return status;
    write(*entry, value);
    control->value = value;
    return 0;
}

int ControlTable::extended(unsigned long request, v4l2_ext_controls *controls)
{
    const uint32_t which = controls->which;
    // Besides current and default values, a control class may be given as which, and then every
    // control in the list must belong to that class.
    if (which != V4L2_CTRL_WHICH_CUR_VAL && which != V4L2_CTRL_WHICH_DEF_VAL
        && which != V4L2_CTRL_CLASS_USER && which != V4L2_CTRL_CLASS_CAMERA)
        return -EINVAL;
    // Default values can only be read.
    if (which == V4L2_CTRL_WHICH_DEF_VAL && request != VIDIOC_G_EXT_CTRLS)
        return -EINVAL;
    // error_idx starts at count, meaning no control failed, and an empty list succeeds at once.
    controls->error_idx = controls->count;
    if (controls->count == 0)
        return 0;
    // A list of more than 1024 controls is refused.
    if (!controls->controls || controls->count > 1024)
        return -EINVAL;
    // Every control is checked before any is read or written, so a bad one
    // changes nothing; the index then names it for TRY only, as the V4L2 core
    // does (for G and S it is count: nothing was touched).
    const auto refuse = [&](uint32_t i, int status) {
        controls->error_idx = request == VIDIOC_TRY_EXT_CTRLS ? i : controls->count;
        return status;
    };
    for (uint32_t i = 0; i < controls->count; ++i) {
        v4l2_ext_control &c = controls->controls[i];
        const Entry *entry = find(c.id, false);
        const bool wrongClass = (which == V4L2_CTRL_CLASS_USER || which == V4L2_CTRL_CLASS_CAMERA)
                                && V4L2_CTRL_ID2WHICH(c.id) != which;
        if (!entry || wrongClass)
            return refuse(i, -EINVAL);
        if (entry->type == V4L2_CTRL_TYPE_CTRL_CLASS)
            return refuse(i, -EACCES);
        // Reads skip value checks; only existence and class are checked.
        if (request == VIDIOC_G_EXT_CTRLS)
            continue;
        int32_t value = c.value;
        if (const int status = check(*entry, &value); status < 0)
            return refuse(i, status);
    }
    // This pass runs only after every control has passed, so find cannot fail here.
    for (uint32_t i = 0; i < controls->count; ++i) {
        v4l2_ext_control &c = controls->controls[i];
        Entry *entry = find(c.id);
        if (request == VIDIOC_G_EXT_CTRLS) {
            c.value = which == V4L2_CTRL_WHICH_DEF_VAL ? entry->defaultValue : entry->value;
            continue;
        }
        int32_t value = c.value;
        // The value is checked again to get its clamped and rounded form. TRY returns it without
        // writing, while S returns it and writes it, one camera write per control in list order.
        check(*entry, &value);
        c.value = value;
        if (request == VIDIOC_S_EXT_CTRLS)
            write(*entry, value);
    }
    return 0;
}

} // namespace kestrix::uvcemu
