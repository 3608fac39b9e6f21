// SPDX-License-Identifier: GPL-2.0-or-later
// Encoder discovery against avimux's pad templates, friendly names and stored settings.
#include "compressors.h"

#include <gst/gst.h>

#include <algorithm>
#include <cstring>
#include <map>
#include <mutex>
#include <strings.h>

namespace plexo {

namespace {

// Names users know from other systems, where the encoder exists here.
const struct {
    const char *factory;
    const char *name;
} kAliases[] = {
    {"avenc_msvideo1", "Microsoft Video 1"},
    {"jpegenc", "MJPEG Compressor"},
    {"avenc_huffyuv", "Huffyuv"},
    {"avenc_gsm", "GSM 6.10"},
    {"gsmenc", "GSM 6.10"},
    {"lamemp3enc", "MPEG Layer-3"},
    {"alawenc", "CCITT A-Law"},
    {"mulawenc", "CCITT u-Law"},
};

std::mutex g_settingsMutex;
std::map<std::string, std::map<std::string, std::string>> g_settings;

GstCaps *muxInputCaps(CompressorKind kind)
{
    GstElementFactory *mux = gst_element_factory_find("avimux");
    if (!mux)
        return nullptr;
    GstCaps *caps = nullptr;
    const char *wanted = kind == CompressorKind::Video ? "video_%u" : "audio_%u";
    for (const GList *t = gst_element_factory_get_static_pad_templates(mux); t; t = t->next) {
        auto *templ = static_cast<GstStaticPadTemplate *>(t->data);
        if (!std::strcmp(templ->name_template, wanted))
            caps = gst_static_pad_template_get_caps(templ);
    }
    gst_object_unref(mux);
    return caps;
}

std::string friendlyName(GstElementFactory *factory)
{
    const char *name = gst_plugin_feature_get_name(GST_PLUGIN_FEATURE(factory));
    for (const auto &alias : kAliases)
        if (!std::strcmp(alias.factory, name))
            return alias.name;
    const char *longName = gst_element_factory_get_metadata(factory, GST_ELEMENT_METADATA_LONGNAME);
    return longName ? longName : name;
}

} // namespace

std::vector<Compressor> compressors(CompressorKind kind)
{
    std::vector<Compressor> result;
    if (!gst_is_initialized())
        return result;
    GstCaps *accepted = muxInputCaps(kind);
    if (!accepted)
        return result;
    const GstElementFactoryListType type = kind == CompressorKind::Video
                                               ? GST_ELEMENT_FACTORY_TYPE_VIDEO_ENCODER
                                               : GST_ELEMENT_FACTORY_TYPE_AUDIO_ENCODER;
    GList *encoders = gst_element_factory_list_get_elements(type, GST_RANK_NONE);
    for (GList *l = encoders; l; l = l->next) {
        auto *factory = GST_ELEMENT_FACTORY(l->data);
        if (gst_element_factory_can_src_any_caps(factory, accepted))
            result.push_back({friendlyName(factory),
                              gst_plugin_feature_get_name(GST_PLUGIN_FEATURE(factory))});
    }
    gst_plugin_feature_list_free(encoders);
    gst_caps_unref(accepted);
    std::sort(result.begin(), result.end(),
              [](const Compressor &a, const Compressor &b) { return a.friendlyName < b.friendlyName; });
    return result;
}

GstElement *createCompressor(CompressorKind kind, const char *friendly, const char *name)
{
    if (!friendly)
        return nullptr;
    for (const Compressor &c : compressors(kind)) {
        if (strcasecmp(c.friendlyName.c_str(), friendly) != 0)
            continue;
        GstElement *element = gst_element_factory_make(c.factory.c_str(), name);
        if (!element)
            return nullptr;
        std::lock_guard lock(g_settingsMutex);
        for (const auto &[property, value] : g_settings[c.factory])
            if (g_object_class_find_property(G_OBJECT_GET_CLASS(element), property.c_str()))
                gst_util_set_object_arg(G_OBJECT(element), property.c_str(), value.c_str());
        return element;
    }
    return nullptr;
}

void setCompressorSetting(const std::string &factory, const std::string &property,
                          const std::string &value)
{
    std::lock_guard lock(g_settingsMutex);
    g_settings[factory][property] = value;
}

} // namespace plexo
