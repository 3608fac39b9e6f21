// SPDX-License-Identifier: GPL-2.0-or-later
// Encoder discovery against avimux's pad templates, friendly names and stored settings.
#include "compressors.h"

#include <gst/gst.h>

#include <algorithm>
#include <cstring>
#include <set>
#include <map>
#include <mutex>
#include <strings.h>

namespace plexo {

namespace {

// The names stored settings use for these codecs; every other encoder goes
// by its long name ("JPEG image encoder").
const struct {
    // Compared exactly with the factory name, first match wins. Both GSM encoders get the same
    // name here, and findInstalled later makes the names unique.
    const char *factory;
    const char *name;
} kAliases[] = {
    {"avenc_msvideo1", "Microsoft Video 1"},
    {"avenc_gsm", "GSM 6.10"},
    {"gsmenc", "GSM 6.10"},
};

// Preferred in this order for the automatic entry when the stream must be encoded.
const char *const kAutomaticEncoders[] = {"jpegenc", "avenc_mjpeg"};

// Guards g_settings, which setCompressorSetting writes and makeCompressor reads, possibly from
// different threads.
std::mutex g_settingsMutex;
// Factory name to property name to value text, held in memory for the life of the process.
std::map<std::string, std::map<std::string, std::string>> g_settings;

// Caps of avimux's video or audio sink pad template, owned by the caller. Null when avimux is not
// installed or has no such template.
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

// Alias first, then the factory's long name, then the bare factory name when the metadata has no
// long name.
std::string friendlyName(GstElementFactory *factory)
{
    const char *name = gst_plugin_feature_get_name(GST_PLUGIN_FEATURE(factory));
    for (const auto &alias : kAliases)
        if (!std::strcmp(alias.factory, name))
            return alias.name;
    const char *longName = gst_element_factory_get_metadata(factory, GST_ELEMENT_METADATA_LONGNAME);
    return longName ? longName : name;
}


// Listed encoders that fail when they meet data (a hardware encoder without
// its hardware) would stop the camera: each is tried once on a few frames.
bool encoderRuns(CompressorKind kind, const std::string &factory)
{
    // Three test buffers, CIF at 25 fps or 44.1 kHz stereo, passed through converters so the
    // encoder can negotiate an input format it supports.
    const std::string source =
        kind == CompressorKind::Video
            ? "videotestsrc num-buffers=3 ! video/x-raw,width=352,height=288,framerate=25/1 ! "
              "videoconvert"
            : "audiotestsrc num-buffers=3 ! audio/x-raw,rate=44100,channels=2 ! audioconvert ! "
              "audioresample";
    // For example "videotestsrc … ! jpegenc ! avimux ! fakesink": the encoder has to produce
    // output that avimux takes, not merely exist.
    const std::string description = source + " ! " + factory + " ! avimux ! fakesink";
    GError *error = nullptr;
    GstElement *pipeline = gst_parse_launch(description.c_str(), &error);
    // gst_parse_launch can return a pipeline together with a recoverable error. Both cases count
    // as failure and are released.
    if (!pipeline || error) {
        g_clear_error(&error);
        if (pipeline)
            gst_object_unref(pipeline);
        return false;
    }
    bool runs = false;
    if (gst_element_set_state(pipeline, GST_STATE_PLAYING) != GST_STATE_CHANGE_FAILURE) {
        GstBus *bus = gst_element_get_bus(pipeline);
        // Blocks for up to 5 seconds per encoder. A timeout gives null, and that counts as not
        // running.
        GstMessage *message = gst_bus_timed_pop_filtered(
            bus, 5 * GST_SECOND, GstMessageType(GST_MESSAGE_EOS | GST_MESSAGE_ERROR));
        // Only end of stream counts as running: all three buffers went through the encoder and the
        // muxer.
        runs = message && GST_MESSAGE_TYPE(message) == GST_MESSAGE_EOS;
        if (message)
            gst_message_unref(message);
        gst_object_unref(bus);
    }
    gst_element_set_state(pipeline, GST_STATE_NULL);
    gst_object_unref(pipeline);
    return runs;
}

std::vector<Compressor> findInstalled(CompressorKind kind)
{
    std::vector<Compressor> result;
    GstCaps *accepted = muxInputCaps(kind);
    if (!accepted)
        return result;
    const GstElementFactoryListType type = kind == CompressorKind::Video
                                               ? GST_ELEMENT_FACTORY_TYPE_VIDEO_ENCODER
                                               : GST_ELEMENT_FACTORY_TYPE_AUDIO_ENCODER;
    GList *encoders = gst_element_factory_list_get_elements(type, GST_RANK_NONE);
    // Highest rank first, which the renaming loop below relies on.
    encoders = g_list_sort(encoders, gst_plugin_feature_rank_compare_func);
    for (GList *l = encoders; l; l = l->next) {
        auto *factory = GST_ELEMENT_FACTORY(l->data);
        const std::string factoryName = gst_plugin_feature_get_name(GST_PLUGIN_FEATURE(factory));
        // The cheap caps check comes first, so test pipelines run only for encoders whose output
        // avimux can take.
        if (gst_element_factory_can_src_any_caps(factory, accepted) && encoderRuns(kind, factoryName))
            result.push_back({friendlyName(factory), factoryName});
    }
    gst_plugin_feature_list_free(encoders);
    gst_caps_unref(accepted);
    // Two encoders may share a long name: the higher ranked keeps it, the
    // other is told apart by its factory, so each can be chosen.
    std::set<std::string> taken;
    // In rank order the first holder keeps a name, and later ones get their factory appended. For
    // example, a second "GSM 6.10" becomes "GSM 6.10 (gsmenc)".
    for (Compressor &c : result)
        if (!taken.insert(c.friendlyName).second) {
            c.friendlyName += " (" + c.factory + ")";
            taken.insert(c.friendlyName);
        }
    // Sorting by name must come after the renaming, which needs rank order.
    std::sort(result.begin(), result.end(),
              [](const Compressor &a, const Compressor &b) { return a.friendlyName < b.friendlyName; });
    if (kind == CompressorKind::Video) {
        // jpegenc if it passed, else avenc_mjpeg. With neither, video has no automatic entry, and
        // findCompressor has nothing to fall back to.
        for (const char *preferred : kAutomaticEncoders) {
            const auto it = std::find_if(result.begin(), result.end(),
                                         [&](const Compressor &c) { return c.factory == preferred; });
            if (it != result.end()) {
                result.insert(result.begin(), {kAutomaticCompressorName, it->factory, true});
                break;
            }
        }
    }
    return result;
}

} // namespace

const char *const kAutomaticCompressorName = "Automatic: the camera's MJPEG, else JPEG encoding";

// Discovery runs once per kind under a lock, so concurrent first callers do not both run test
// pipelines, and callers get a copy. Without GStreamer initialised the result is empty and not
// cached, so a later call still discovers. An empty discovery is cached.
std::vector<Compressor> compressors(CompressorKind kind)
{
    if (!gst_is_initialized())
        return {};
    static std::mutex mutex;
    static std::map<CompressorKind, std::vector<Compressor>> found;
    std::lock_guard lock(mutex);
    auto it = found.find(kind);
    if (it == found.end())
        it = found.emplace(kind, findInstalled(kind)).first;
    return it->second;
}

// A name match without case comes first. For video, any other name gives the automatic entry at
// the front.
bool findCompressor(CompressorKind kind, const char *friendly, Compressor *found)
{
    if (!friendly)
        return false;
    const std::vector<Compressor> list = compressors(kind);
    for (const Compressor &c : list)
        if (!strcasecmp(c.friendlyName.c_str(), friendly)) {
            *found = c;
            return true;
        }
    if (kind == CompressorKind::Video && !list.empty() && list.front().automatic) {
        *found = list.front();
        return true;
    }
    return false;
}

// Applies stored settings in property name order, skipping properties this element lacks. The
// settings lock is held throughout.
GstElement *makeCompressor(const Compressor &c, const char *name)
{
    GstElement *element = gst_element_factory_make(c.factory.c_str(), name);
    if (!element)
        return nullptr;
    std::lock_guard lock(g_settingsMutex);
    for (const auto &[property, value] : g_settings[c.factory])
        if (g_object_class_find_property(G_OBJECT_GET_CLASS(element), property.c_str()))
            gst_util_set_object_arg(G_OBJECT(element), property.c_str(), value.c_str());
    return element;
}

// Unlike findCompressor there is no fallback: an unknown name gives null.
GstElement *createCompressor(CompressorKind kind, const char *friendly, const char *name)
{
    if (!friendly)
        return nullptr;
    for (const Compressor &c : compressors(kind))
        if (!strcasecmp(c.friendlyName.c_str(), friendly))
            return makeCompressor(c, name);
    return nullptr;
}

// Replaces any earlier value for the same property. It affects only elements made afterwards.
void setCompressorSetting(const std::string &factory, const std::string &property,
                          const std::string &value)
{
    std::lock_guard lock(g_settingsMutex);
    g_settings[factory][property] = value;
}

} // namespace plexo
