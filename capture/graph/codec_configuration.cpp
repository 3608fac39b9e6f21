// SPDX-License-Identifier: GPL-2.0-or-later
// ShowCompressCodecConfiguration: an encoder's main settings through the dialog plug-in, kept on OK.
#include "compressors.h"
#include "dialog_plugin.h"
#include "dialogs/dialogs_plugin.h"
#include "plexo.h"

#include <gst/gst.h>

#include <algorithm>
#include <climits>
#include <string>
#include <strings.h>
#include <vector>

namespace plexo {

namespace {

const PlexoResult kNoGui = PLEXO_E_NOT_SUPPORTED; // not supported here

// One setting as the dialog sees it, with what it takes to turn the chosen
// value back into text.
struct Described {
    PlexoDialogSetting setting{};
    std::vector<const char *> choices;
};

bool isMainSetting(const GParamSpec *param)
{
    const GParamFlags wanted = GParamFlags(G_PARAM_READABLE | G_PARAM_WRITABLE);
    if ((param->flags & wanted) != wanted || (param->flags & G_PARAM_CONSTRUCT_ONLY))
        return false;
    // Settings of the encoder itself, not of GstObject or GstElement.
    return param->owner_type != GST_TYPE_OBJECT && param->owner_type != GST_TYPE_ELEMENT
           && param->owner_type != G_TYPE_OBJECT;
}

// Fills in kind, range and current value; false for types the dialog has no editor for.
bool describeValue(GParamSpec *param, const GValue &current, Described *out)
{
    PlexoDialogSetting &s = out->setting;
    if (G_IS_PARAM_SPEC_BOOLEAN(param)) {
        s.kind = PLEXO_SETTING_SWITCH;
        s.value = g_value_get_boolean(&current) ? 1 : 0;
    } else if (G_IS_PARAM_SPEC_INT(param)) {
        s.kind = PLEXO_SETTING_INTEGER;
        s.minimum = G_PARAM_SPEC_INT(param)->minimum;
        s.maximum = G_PARAM_SPEC_INT(param)->maximum;
        s.value = g_value_get_int(&current);
    } else if (G_IS_PARAM_SPEC_UINT(param)) {
        // The editor counts in int.
        s.kind = PLEXO_SETTING_INTEGER;
        s.minimum = std::min<guint>(G_PARAM_SPEC_UINT(param)->minimum, INT_MAX);
        s.maximum = std::min<guint>(G_PARAM_SPEC_UINT(param)->maximum, INT_MAX);
        s.value = std::min<guint>(g_value_get_uint(&current), INT_MAX);
    } else if (G_IS_PARAM_SPEC_DOUBLE(param)) {
        s.kind = PLEXO_SETTING_NUMBER;
        s.minimum = G_PARAM_SPEC_DOUBLE(param)->minimum;
        s.maximum = G_PARAM_SPEC_DOUBLE(param)->maximum;
        s.value = g_value_get_double(&current);
    } else if (G_IS_PARAM_SPEC_FLOAT(param)) {
        s.kind = PLEXO_SETTING_NUMBER;
        s.minimum = G_PARAM_SPEC_FLOAT(param)->minimum;
        s.maximum = G_PARAM_SPEC_FLOAT(param)->maximum;
        s.value = g_value_get_float(&current);
    } else if (G_IS_PARAM_SPEC_ENUM(param)) {
        s.kind = PLEXO_SETTING_CHOICE;
        const GEnumClass *values = G_PARAM_SPEC_ENUM(param)->enum_class;
        for (guint i = 0; i < values->n_values; ++i) {
            out->choices.push_back(values->values[i].value_nick);
            if (values->values[i].value == g_value_get_enum(&current))
                s.value = i;
        }
        if (out->choices.empty())
            return false;
    } else {
        return false;
    }
    return true;
}

// The encoder's main settings with their current values.
std::vector<Described> describeSettings(GstElement *element)
{
    std::vector<Described> described;
    guint count = 0;
    GParamSpec **params = g_object_class_list_properties(G_OBJECT_GET_CLASS(element), &count);
    for (guint i = 0; i < count; ++i) {
        if (!isMainSetting(params[i]))
            continue;
        GValue current = G_VALUE_INIT;
        g_value_init(&current, params[i]->value_type);
        g_object_get_property(G_OBJECT(element), params[i]->name, &current);
        Described one;
        one.setting.name = params[i]->name;
        one.setting.label = g_param_spec_get_nick(params[i]);
        one.setting.toolTip = g_param_spec_get_blurb(params[i]);
        if (describeValue(params[i], current, &one))
            described.push_back(std::move(one));
        g_value_unset(&current);
    }
    g_free(params);
    return described;
}

// The chosen value as text for gst_util_set_object_arg.
std::string valueText(const Described &described)
{
    const PlexoDialogSetting &s = described.setting;
    switch (s.kind) {
    case PLEXO_SETTING_SWITCH:
        return s.value != 0 ? "true" : "false";
    case PLEXO_SETTING_INTEGER:
        return std::to_string(static_cast<long long>(s.value));
    case PLEXO_SETTING_CHOICE: {
        const size_t index = std::min(static_cast<size_t>(std::max(s.value, 0.0)),
                                      described.choices.size() - 1); // never empty
        return described.choices[index];
    }
    default: {
        char text[G_ASCII_DTOSTR_BUF_SIZE];
        return g_ascii_dtostr(text, sizeof text, s.value); // the same in every locale
    }
    }
}

} // namespace

} // namespace plexo

extern "C" {

PLEXO_API PlexoResult ShowCompressCodecConfiguration(PlexoWindowId owner, const char *codecName)
{
    using namespace plexo;
    if (!codecName)
        return PLEXO_E_POINTER;
    const std::vector<Compressor> list = compressors(CompressorKind::Video);
    const auto found = std::find_if(list.begin(), list.end(), [codecName](const Compressor &c) {
        return !strcasecmp(c.friendlyName.c_str(), codecName);
    });
    if (found == list.end())
        return 1; // the enumeration ended without it
    auto run = reinterpret_cast<decltype(&plexoCodecDialogRun)>(
        dialogEntry("ShowCompressCodecConfiguration", PLEXO_CODEC_DIALOG_ENTRY));
    if (!run)
        return kNoGui;

    // Made as a recording would make it, so the dialog starts from the
    // settings chosen so far.
    GstElement *element =
        createCompressor(CompressorKind::Video, found->friendlyName.c_str(), nullptr);
    if (!element)
        return PLEXO_E_FAIL;
    gst_object_ref_sink(element);
    // The texts handed over belong to the encoder's class: keep it until the dialog is done.
    std::vector<Described> described = describeSettings(element);
    std::vector<PlexoDialogSetting> settings;
    for (Described &one : described) {
        one.setting.choices = one.choices.data();
        one.setting.choiceCount = int(one.choices.size());
        settings.push_back(one.setting);
    }
    const int result = run(found->friendlyName.c_str(), settings.data(), int(settings.size()), owner);
    gst_object_unref(element);
    if (result == PLEXO_DIALOG_NO_GUI)
        return kNoGui;
    if (result == 1) {
        // Applied to the next recording that uses this compressor.
        for (size_t i = 0; i < described.size(); ++i) {
            described[i].setting.value = settings[i].value;
            setCompressorSetting(found->factory, settings[i].name, valueText(described[i]));
        }
    }
    return PLEXO_S_OK;
}

} // extern "C"
