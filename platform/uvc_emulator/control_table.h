// SPDX-License-Identifier: GPL-2.0-or-later
// The emulated node's V4L2 controls, with uvcvideo's rules, backed by the simulated camera.
#pragma once

#include "platform/camera.h"

#include <linux/videodev2.h>

#include <vector>

namespace kestrix::uvcemu {

class ControlTable
{
public:
    // Lists the controls the simulated camera offers; an automatic switch
    // becomes its own control, as uvcvideo maps it.
    void load(platform::Camera &camera);

    int query(v4l2_queryctrl *query) const;
    int queryExtended(v4l2_query_ext_ctrl *query) const;
    int queryMenu(v4l2_querymenu *menu) const;
    int get(v4l2_control *control) const;
    // Integer values are clamped to the range and rounded to the step; a menu
    // or boolean value out of range is -ERANGE.
    int set(v4l2_control *control);
    // which: V4L2_CTRL_WHICH_CUR_VAL / DEF_VAL; tryOnly checks without writing.
    int extended(unsigned long request, v4l2_ext_controls *controls);

private:
    struct Entry {
        uint32_t id;
        v4l2_ctrl_type type;
        const char *name;
        int32_t minimum, maximum, step, defaultValue;
        uint64_t menuMask; // valid menu items
        platform::ControlId source;
        bool isAutoSwitch; // the automatic switch of `source`
        int32_t value;
    };
    const Entry *find(uint32_t id, bool next) const;
    Entry *find(uint32_t id);
    int check(const Entry &entry, int32_t *value) const;
    void write(Entry &entry, int32_t value);
    uint32_t flagsOf(const Entry &entry) const;

    platform::Camera *camera_ = nullptr;
    std::vector<Entry> entries_; // by id
};

} // namespace kestrix::uvcemu
