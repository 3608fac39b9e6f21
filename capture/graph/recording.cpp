// SPDX-License-Identifier: GPL-2.0-or-later
// StartCaptureVideo and its variants, StartRecordVideo, StopCaptureVideo.
#include "recording.h"

#include "graph_links.h"
#include "graph_state.h"
#include "platform/log.h"
#include "platform/platform.h"
#include "state.h"

#include <gst/gst.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstring>
#include <mutex>
#include <strings.h>
#include <thread>
#include <vector>

using kestrix::platform::logLine;

namespace plexo {

namespace {

constexpr GstClockTime kHeld = GST_CLOCK_TIME_NONE; // "start at the maximum time"
constexpr auto kCloseTimeout = std::chrono::seconds(5);

// Buffers before their gate time are dropped: the stream-start controls.
struct Gate {
    std::atomic<GstClockTime> startAt{0};
};

struct Branch {
    GstElement *queue = nullptr;
    GstElement *codec = nullptr;
    GstElement *mux = nullptr;
    GstElement *sink = nullptr;
    GstElement *audioQueue = nullptr;
    GstElement *audioConvert = nullptr;
    Gate videoGate, audioGate;
    std::mutex mutex;
    std::condition_variable closed;
    bool eosReached = false;
};
Branch *g_branch = nullptr;
GstElement *g_pAudioSource = nullptr;

GstPadProbeReturn gateProbe(GstPad *, GstPadProbeInfo *info, gpointer data)
{
    const Gate *gate = static_cast<const Gate *>(data);
    GstBuffer *buffer = GST_PAD_PROBE_INFO_BUFFER(info);
    const GstClockTime startAt = gate->startAt.load();
    if (startAt == kHeld)
        return GST_PAD_PROBE_DROP;
    if (startAt && GST_BUFFER_PTS_IS_VALID(buffer) && GST_BUFFER_PTS(buffer) < startAt)
        return GST_PAD_PROBE_DROP;
    return GST_PAD_PROBE_OK;
}

GstPadProbeReturn eosProbe(GstPad *, GstPadProbeInfo *info, gpointer data)
{
    if (GST_EVENT_TYPE(GST_PAD_PROBE_INFO_EVENT(info)) == GST_EVENT_EOS) {
        Branch *branch = static_cast<Branch *>(data);
        std::lock_guard lock(branch->mutex);
        branch->eosReached = true;
        branch->closed.notify_all();
    }
    return GST_PAD_PROBE_OK;
}

void addGate(GstElement *element, Gate *gate)
{
    GstPad *pad = gst_element_get_static_pad(element, "sink");
    gst_pad_add_probe(pad, GST_PAD_PROBE_TYPE_BUFFER, gateProbe, gate, nullptr);
    gst_object_unref(pad);
}

std::string utf8Path(const wchar_t *file)
{
    std::string out;
    for (size_t i = 0; file[i] && i < 255; ++i) {
        const uint32_t c = uint32_t(file[i]);
        if (c < 0x80) {
            out += char(c);
        } else if (c < 0x800) {
            out += char(0xC0 | (c >> 6));
            out += char(0x80 | (c & 0x3F));
        } else if (c < 0x10000) {
            out += char(0xE0 | (c >> 12));
            out += char(0x80 | ((c >> 6) & 0x3F));
            out += char(0x80 | (c & 0x3F));
        } else {
            out += char(0xF0 | (c >> 18));
            out += char(0x80 | ((c >> 12) & 0x3F));
            out += char(0x80 | ((c >> 6) & 0x3F));
            out += char(0x80 | (c & 0x3F));
        }
    }
    return out;
}

// Friendly names for encoders users know under another name.
const char *friendlyAlias(const char *factory)
{
    static const struct {
        const char *factory, *name;
    } aliases[] = {{"avenc_msvideo1", "Microsoft Video 1"},
                   {"jpegenc", "MJPEG Compressor"},
                   {"avenc_huffyuv", "Huffyuv"}};
    for (const auto &alias : aliases)
        if (!std::strcmp(alias.factory, factory))
            return alias.name;
    return nullptr;
}

void removeBranchElements(Branch *b)
{
    for (GstElement *e : {b->queue, b->codec, b->mux, b->sink, b->audioQueue, b->audioConvert,
                          g_pAudioSource}) {
        if (!e)
            continue;
        gst_element_set_state(e, GST_STATE_NULL);
        if (g_pGraph && GST_OBJECT_PARENT(e) == GST_OBJECT(g_pGraph))
            gst_bin_remove(GST_BIN(g_pGraph), e);
    }
    g_pAudioSource = nullptr;
}

GstElement *makeAudioSource(const char *name)
{
    std::vector<kestrix::platform::SourceInfo> sources;
    auto *bus = kestrix::platform::bus();
    if (!bus || bus->listSources(kestrix::platform::SourceCategory::Audio, &sources) != 0)
        return nullptr;
    for (const auto &source : sources) {
        if (strcasecmp(source.friendlyName.c_str(), name) != 0)
            continue;
        GstElement *element = nullptr;
        if (!std::strcmp(bus->backendName(), "sim")) {
            element = gst_element_factory_make("audiotestsrc", "Audio Capture Sources");
            if (element)
                g_object_set(element, "is-live", TRUE, "wave", 0, "volume", 0.2, nullptr);
        } else {
            element = gst_element_factory_make("alsasrc", "Audio Capture Sources");
            if (element && !source.node.empty())
                g_object_set(element, "device", source.node.c_str(), nullptr);
        }
        return element;
    }
    return nullptr;
}

enum class Variant { Immediate, Uvc, Plover };

PlexoResult startCapture(Variant variant, const wchar_t *file, const char *videoCodec,
                         const char *audioDevice)
{
    std::lock_guard lock(graphMutex());
    if (!file || !g_pGraph || !g_pSmartTee)
        return file ? PLEXO_E_FAIL : PLEXO_E_POINTER;
    finaliseRecording();
    auto *b = new Branch;
    b->mux = gst_element_factory_make("avimux", "AVI Mux");
    b->sink = gst_element_factory_make("filesink", "File Writer");
    b->queue = gst_element_factory_make("queue", "Capture Queue");
    if (!b->mux || !b->sink || !b->queue) {
        logLine("***** SetOutputFileName fail! *****");
        for (GstElement *e : {b->mux, b->sink, b->queue})
            if (e)
                gst_object_unref(gst_object_ref_sink(e));
        delete b;
        return PLEXO_E_FAIL;
    }
    const std::string path = utf8Path(file);
    g_object_set(b->sink, "location", path.c_str(), "async", FALSE, nullptr);
    g_object_set(b->queue, "max-size-buffers", 0, "max-size-bytes", 0, "max-size-time",
                 guint64(3 * GST_SECOND), nullptr);
    gst_bin_add_many(GST_BIN(g_pGraph), b->queue, b->mux, b->sink, nullptr);
    g_branch = b;
    GstPad *sinkPad = gst_element_get_static_pad(b->sink, "sink");
    gst_pad_add_probe(sinkPad, GST_PAD_PROBE_TYPE_EVENT_DOWNSTREAM, eosProbe, b, nullptr);
    gst_object_unref(sinkPad);
    gst_element_link(b->mux, b->sink);
    addGate(b->queue, &b->videoGate);

    if (videoCodec) {
        const std::string factory = videoEncoderFactory(videoCodec);
        if (factory.empty())
            logLine("***** Get Video Codec Filter fail! *****");
        else
            b->codec = gst_element_factory_make(factory.c_str(), "Video Codec");
    }
    // The capture output first, so the links below see what it carries.
    if (connectTeeOutput(0, b->queue) != PLEXO_S_OK) {
        logLine("***** Connect g_pSmartTee <-> g_pAviMux fail! *****");
        removeBranchElements(b);
        g_branch = nullptr;
        delete b;
        return PLEXO_E_FAIL;
    }
    // The multiplexer's video input, asked for by name (a plain link can take an audio input).
    GstPad *muxVideo = gst_element_request_pad_simple(b->mux, "video_%u");
    GstElement *last = b->queue;
    if (b->codec) {
        GstElement *convert = gst_element_factory_make("videoconvert", nullptr);
        if (!addToGraph(b->codec)) {
            logLine("***** Add Video Codec Filter fail! *****");
            return PLEXO_E_FAIL;
        }
        addToGraph(convert);
        if (connectFilters(b->queue, convert) != PLEXO_S_OK || !gst_element_link(convert, b->codec)) {
            logLine("***** Connect g_pSmartTee <-> g_pVideoCodec fail! *****");
            return PLEXO_E_FAIL;
        }
        last = b->codec;
    }
    GstPad *lastSrc = gst_element_get_static_pad(last, "src");
    const bool linked = muxVideo && gst_pad_link(lastSrc, muxVideo) == GST_PAD_LINK_OK;
    gst_object_unref(lastSrc);
    if (muxVideo)
        gst_object_unref(muxVideo);
    if (!linked) {
        logLine(b->codec ? "***** Connect g_pVideoCodec <-> g_pAviMux fail! *****"
                         : "***** Connect g_pSmartTee <-> g_pAviMux fail! *****");
        finaliseRecording();
        return PLEXO_E_FAIL;
    }

    if (audioDevice) {
        g_pAudioSource = makeAudioSource(audioDevice);
        if (!g_pAudioSource || !addToGraph(g_pAudioSource)) {
            if (variant == Variant::Immediate) {
                removeBranchElements(b);
                g_branch = nullptr;
                delete b;
            }
            return PLEXO_E_FAIL;
        }
        logLine("***** Get Audio Codec Filter fail! *****"); // no GSM 6.10 encoder here
        b->audioQueue = gst_element_factory_make("queue", "Audio Queue");
        b->audioConvert = gst_element_factory_make("audioconvert", nullptr);
        gst_bin_add_many(GST_BIN(g_pGraph), b->audioQueue, b->audioConvert, nullptr);
        GstPad *muxAudio = gst_element_request_pad_simple(b->mux, "audio_%u");
        GstPad *convertSrc = gst_element_get_static_pad(b->audioConvert, "src");
        GstCaps *pcm = gst_caps_from_string("audio/x-raw,format=S16LE,rate=44100,channels=1");
        const bool audioLinked =
            gst_element_link(g_pAudioSource, b->audioQueue)
            && gst_element_link_filtered(b->audioQueue, b->audioConvert, nullptr)
            && muxAudio && gst_pad_link(convertSrc, muxAudio) == GST_PAD_LINK_OK;
        gst_caps_unref(pcm);
        gst_object_unref(convertSrc);
        if (muxAudio)
            gst_object_unref(muxAudio);
        if (!audioLinked)
            return PLEXO_E_FAIL;
        addGate(b->audioQueue, &b->audioGate);
    }

    switch (variant) {
    case Variant::Immediate:
        break;
    case Variant::Uvc:
        b->audioGate.startAt = 10 * GST_SECOND;
        b->videoGate.startAt = kHeld;
        break;
    case Variant::Plover:
        b->audioGate.startAt = 12 * GST_SECOND;
        b->videoGate.startAt = 12 * GST_SECOND;
        break;
    }
    for (GstElement *e : {b->sink, b->mux, b->codec, b->queue, b->audioConvert, b->audioQueue,
                          g_pAudioSource})
        if (e)
            gst_element_sync_state_with_parent(e);
    if (runGraph(5000) == PLEXO_S_OK)
        g_PreviewState = 3;
    return PLEXO_S_OK;
}

} // namespace

void finaliseRecording()
{
    Branch *b = g_branch;
    if (!b)
        return;
    g_branch = nullptr;
    b->videoGate.startAt = 0; // let the end-of-stream through a held stream's gate
    b->audioGate.startAt = 0;
    GstPad *queueSink = gst_element_get_static_pad(b->queue, "sink");
    if (GstPad *teePad = gst_pad_get_peer(queueSink)) {
        gst_pad_unlink(teePad, queueSink);
        gst_object_unref(teePad);
    }
    gst_pad_send_event(queueSink, gst_event_new_eos());
    gst_object_unref(queueSink);
    if (g_pAudioSource)
        gst_element_send_event(g_pAudioSource, gst_event_new_eos());
    {
        std::unique_lock lock(b->mutex);
        if (!b->closed.wait_for(lock, kCloseTimeout, [b] { return b->eosReached; }))
            logLine("recording: the file was not closed in time");
    }
    removeBranchElements(b);
    delete b;
}

void releaseAudioSource()
{
    g_pAudioSource = nullptr;
}

bool isRecordingMessage(GstMessage *message)
{
    Branch *b = g_branch;
    if (!b)
        return false;
    GstObject *source = GST_MESSAGE_SRC(message);
    for (GstElement *e : {b->queue, b->codec, b->mux, b->sink})
        if (e && source == GST_OBJECT(e))
            return true;
    return false;
}

std::string videoEncoderFactory(const char *friendlyName)
{
    GList *encoders = gst_element_factory_list_get_elements(GST_ELEMENT_FACTORY_TYPE_VIDEO_ENCODER,
                                                            GST_RANK_NONE);
    std::string found;
    // Only encoders whose output the AVI multiplexer takes.
    GstElementFactory *muxFactory = gst_element_factory_find("avimux");
    GstCaps *muxCaps = nullptr;
    if (muxFactory) {
        for (const GList *t = gst_element_factory_get_static_pad_templates(muxFactory); t; t = t->next) {
            auto *templ = static_cast<GstStaticPadTemplate *>(t->data);
            if (!std::strcmp(templ->name_template, "video_%u"))
                muxCaps = gst_static_pad_template_get_caps(templ);
        }
        gst_object_unref(muxFactory);
    }
    for (GList *l = encoders; l && found.empty() && muxCaps; l = l->next) {
        GstElementFactory *factory = GST_ELEMENT_FACTORY(l->data);
        if (!gst_element_factory_can_src_any_caps(factory, muxCaps))
            continue;
        const char *name = gst_plugin_feature_get_name(GST_PLUGIN_FEATURE(factory));
        const char *alias = friendlyAlias(name);
        const char *longName = gst_element_factory_get_metadata(factory, GST_ELEMENT_METADATA_LONGNAME);
        if ((alias && !strcasecmp(alias, friendlyName))
            || (longName && !strcasecmp(longName, friendlyName)))
            found = name;
    }
    gst_plugin_feature_list_free(encoders);
    if (muxCaps)
        gst_caps_unref(muxCaps);
    return found;
}

} // namespace plexo

using namespace plexo;

extern "C" {

PLEXO_API PlexoResult StartCaptureVideo(const wchar_t *file, const char *videoCodec,
                                        const char *audioDevice)
{
    return startCapture(Variant::Immediate, file, videoCodec, audioDevice);
}

PLEXO_API PlexoResult StartCaptureVideo_UVC(const wchar_t *file, const char *videoCodec,
                                            const char *audioDevice, int)
{
    return startCapture(Variant::Uvc, file, videoCodec, audioDevice);
}

PLEXO_API PlexoResult StartCaptureVideo_Plover(const wchar_t *file, const char *videoCodec,
                                               const char *audioDevice, int)
{
    return startCapture(Variant::Plover, file, videoCodec, audioDevice);
}

PLEXO_API PlexoResult StartRecordVideo(void)
{
    Branch *b;
    {
        std::lock_guard lock(graphMutex());
        b = g_branch;
        if (!b) {
            logLine("pInPin1 QueryInterface IID_IAMStreamControl fail !!! ");
            return PLEXO_E_FAIL;
        }
        b->videoGate.startAt = 0;
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(500));
    std::lock_guard lock(graphMutex());
    if (g_branch == b)
        b->audioGate.startAt = 0;
    return PLEXO_S_OK;
}

PLEXO_API PlexoResult StopCaptureVideo(void)
{
    std::lock_guard lock(graphMutex());
    finaliseRecording();
    return PLEXO_S_OK;
}

} // extern "C"
