// SPDX-License-Identifier: GPL-2.0-or-later
// StartCaptureVideo and its variants, StartRecordVideo, StopCaptureVideo.
#include "recording.h"

#include "audio_sources.h"
#include "avi_repair.h"
#include "compressors.h"
#include "graph_links.h"
#include "graph_state.h"
#include "jpeg_decoder.h"
#include "platform/handover.h"
#include "platform/log.h"
#include "platform/platform.h"
#include "state.h"
#include "wide_text.h"

#include <gst/gst.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstring>
#include <cwchar>
#include <initializer_list>
#include <memory>
#include <mutex>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

using kestrix::platform::HandedOverUse;
using kestrix::platform::LogLevel;
using kestrix::platform::handOver;
using kestrix::platform::logAt;
using kestrix::platform::takeOver;
namespace logcat = kestrix::platform::logcat;

namespace plexo {

namespace {

constexpr GstClockTime kHeld = GST_CLOCK_TIME_NONE; // "start at the maximum time"
constexpr auto kCloseTimeout = std::chrono::seconds(5);

RecordingWatch &watch()
{
    return mediaGraph().recordingWatch;
}

void rememberBranchElements(std::initializer_list<GstElement *> elements)
{
    RecordingWatch &w = watch();
    std::lock_guard lock(w.elementsMutex);
    for (GstObject *old : w.elements)
        gst_object_unref(old);
    w.elements.clear();
    for (GstElement *element : elements)
        if (element)
            w.elements.push_back(GST_OBJECT(gst_object_ref(element)));
}

bool isBranchElement(GstObject *object)
{
    RecordingWatch &w = watch();
    std::lock_guard lock(w.elementsMutex);
    return std::find(w.elements.begin(), w.elements.end(), object) != w.elements.end();
}

GstPadProbeReturn gateProbe(GstPad *, GstPadProbeInfo *info, gpointer data)
{
    RecordingGate *gate = static_cast<RecordingGate *>(data);
    const HandedOverUse use(gate);
    if (watch().branchBroken.load())
        return GST_PAD_PROBE_DROP;
    GstBuffer *buffer = GST_PAD_PROBE_INFO_BUFFER(info);
    const HandedOverUse bufferUse(buffer);
    const GstClockTime startAt = gate->startAt.load();
    if (startAt == kHeld)
        return GST_PAD_PROBE_DROP;
    const GstClockTime pts = GST_BUFFER_PTS(buffer);
    if (startAt && GST_CLOCK_TIME_IS_VALID(pts) && pts < startAt)
        return GST_PAD_PROBE_DROP;
    if (gate->follows) {
        const GstClockTime leader = gate->follows->firstPassed.load();
        if (!GST_CLOCK_TIME_IS_VALID(leader) || (GST_CLOCK_TIME_IS_VALID(pts) && pts < leader))
            return GST_PAD_PROBE_DROP;
    }
    GstClockTime none = GST_CLOCK_TIME_NONE;
    if (GST_CLOCK_TIME_IS_VALID(pts))
        gate->firstPassed.compare_exchange_strong(none, pts);
    return GST_PAD_PROBE_OK;
}

GstPadProbeReturn eosProbe(GstPad *, GstPadProbeInfo *info, gpointer data)
{
    (void)data;
    if (GST_EVENT_TYPE(GST_PAD_PROBE_INFO_EVENT(info)) == GST_EVENT_EOS) {
        RecordingWatch &w = watch();
        std::lock_guard lock(w.closeMutex);
        w.eosReached = true;
        w.closed.notify_all();
    }
    return GST_PAD_PROBE_OK;
}

// An allocation query waits behind the queued frames, and those wait in the
// multiplexer for the other stream: answered here, it cannot hold up the
// camera's thread (the branch needs no shared buffer pool).
GstPadProbeReturn answerAllocation(GstPad *, GstPadProbeInfo *info, gpointer)
{
    GstQuery *query = GST_PAD_PROBE_INFO_QUERY(info);
    return GST_QUERY_TYPE(query) == GST_QUERY_ALLOCATION ? GST_PAD_PROBE_HANDLED
                                                         : GST_PAD_PROBE_OK;
}

// The branch's first pad: a failure downstream of it (an encoder that cannot
// take the stream, a writer that stopped) ends the recording, never the
// camera's stream that also feeds the preview.
GstFlowReturn absorbed(GstFlowReturn result)
{
    if (result == GST_FLOW_OK || result == GST_FLOW_FLUSHING)
        return result;
    RecordingWatch &w = watch();
    w.branchBroken = true;
    std::lock_guard lock(w.closeMutex);
    w.closed.notify_all();
    return GST_FLOW_OK;
}

GstFlowReturn firewallChain(GstPad *pad, GstObject *parent, GstBuffer *buffer)
{
    takeOver(&watch().queueChain);
    if (watch().branchBroken.load()) {
        gst_buffer_unref(buffer);
        return GST_FLOW_OK;
    }
    return absorbed(watch().queueChain(pad, parent, buffer));
}

GstFlowReturn firewallChainList(GstPad *pad, GstObject *parent, GstBufferList *list)
{
    takeOver(&watch().queueChain);
    if (watch().branchBroken.load()) {
        gst_buffer_list_unref(list);
        return GST_FLOW_OK;
    }
    return absorbed(watch().queueChainList(pad, parent, list));
}

void addFirewall(GstElement *queue)
{
    RecordingWatch &w = watch();
    GstPad *pad = gst_element_get_static_pad(queue, "sink");
    w.queueChain = GST_PAD_CHAINFUNC(pad);
    w.queueChainList = GST_PAD_CHAINLISTFUNC(pad);
    handOver(&w.queueChain); // to the camera's thread, through the link made later
    if (w.queueChain)
        gst_pad_set_chain_function(pad, firewallChain);
    if (w.queueChainList)
        gst_pad_set_chain_list_function(pad, firewallChainList);
    gst_object_unref(pad);
}

GstPadProbeReturn noteFlowing(GstPad *, GstPadProbeInfo *, gpointer)
{
    RecordingWatch &w = watch();
    if (!w.branchFlowing.exchange(true)) {
        std::lock_guard lock(w.closeMutex);
        w.closed.notify_all();
    }
    return GST_PAD_PROBE_OK;
}

void addGate(GstElement *element, RecordingGate *gate)
{
    GstPad *pad = gst_element_get_static_pad(element, "sink");
    handOver(gate); // to the streaming thread, through the pad's probe list
    gst_pad_add_probe(pad, GST_PAD_PROBE_TYPE_BUFFER, gateProbe, gate, nullptr);
    gst_pad_add_probe(pad, GST_PAD_PROBE_TYPE_QUERY_DOWNSTREAM, answerAllocation, nullptr, nullptr);
    gst_object_unref(pad);
}

void removeBranchElements(RecordingBranch *b)
{
    MediaGraph &graph = mediaGraph();
    // Downstream first: a sink left waiting for preroll (a paused graph) holds
    // its upstream streaming thread, and stopping that thread would wait for ever.
    for (GstElement *e : {b->sink, b->mux, b->codec, b->convert, b->decoder, b->queue,
                          b->audioCodec, b->audioResample, b->audioConvert, b->audioQueue,
                          b->audioSource}) {
        if (!e)
            continue;
        gst_element_set_state(e, GST_STATE_NULL);
        if (graph.pipeline && GST_OBJECT_PARENT(e) == GST_OBJECT(graph.pipeline))
            gst_bin_remove(GST_BIN(graph.pipeline), e);
    }
    b->audioSource = nullptr;
}

// A start that failed, or a disk full from the first byte, leaves no empty
// file behind (the file writer truncated or created it).
void removeIfEmpty(const std::string &path, ino_t ours)
{
    struct stat st;
    if (!path.empty() && stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode) && st.st_size == 0
        && (!ours || st.st_ino == ours))
        unlink(path.c_str());
}

// Takes out a branch whose start failed.
PlexoResult abandonBranch(std::unique_ptr<RecordingBranch> b)
{
    removeBranchElements(b.get());
    removeIfEmpty(b->path, b->inode);
    return PLEXO_E_FAIL;
}

bool teeCarriesJpeg()
{
    GstPad *sink = gst_element_get_static_pad(mediaGraph().smartTee, "sink");
    GstCaps *caps = gst_pad_get_current_caps(sink);
    if (!caps)
        caps = gst_pad_peer_query_caps(sink, nullptr);
    gst_object_unref(sink);
    const bool jpeg = caps && !gst_caps_is_empty(caps) && !gst_caps_is_any(caps)
                      && gst_structure_has_name(gst_caps_get_structure(caps, 0), "image/jpeg");
    if (caps)
        gst_caps_unref(caps);
    return jpeg;
}

enum class Variant { Immediate, Uvc, Plover };

constexpr size_t kMaxPathCharacters = 255;
// How long a start waits to see the branch take the stream or fail.
constexpr auto kStartCheck = std::chrono::seconds(3);

bool teeIsFed()
{
    MediaGraph &graph = mediaGraph();
    GstPad *sink = gst_element_get_static_pad(graph.smartTee, "sink");
    const bool fed = sink && gst_pad_is_linked(sink);
    if (sink)
        gst_object_unref(sink);
    if (!fed || !graph.source)
        return false;
    GstPad *source = gst_element_get_static_pad(graph.source, "src");
    const bool linked = source && gst_pad_is_linked(source);
    if (source)
        gst_object_unref(source);
    return linked;
}

// The queue, multiplexer and file writer, in the graph and linked, with the
// probes that watch them; null when they cannot be made.
std::unique_ptr<RecordingBranch> makeBranch(const std::string &path)
{
    auto b = std::make_unique<RecordingBranch>();
    b->mux = gst_element_factory_make("avimux", "AVI Mux");
    b->sink = gst_element_factory_make("filesink", "File Writer");
    b->queue = gst_element_factory_make("queue", "Capture Queue");
    if (!b->mux || !b->sink || !b->queue) {
        logAt(logcat::Recording, LogLevel::Error, "***** SetOutputFileName fail! *****");
        for (GstElement *e : {b->mux, b->sink, b->queue})
            if (e)
                gst_object_unref(gst_object_ref_sink(e));
        return nullptr;
    }
    b->path = path;
    g_object_set(b->sink, "location", b->path.c_str(), "async", FALSE, nullptr);
    g_object_set(b->queue, "max-size-buffers", 0, "max-size-bytes", 0, "max-size-time",
                 guint64(3 * GST_SECOND), nullptr);
    gst_bin_add_many(GST_BIN(mediaGraph().pipeline), b->queue, b->mux, b->sink, nullptr);
    GstPad *sinkPad = gst_element_get_static_pad(b->sink, "sink");
    gst_pad_add_probe(sinkPad, GST_PAD_PROBE_TYPE_EVENT_DOWNSTREAM, eosProbe, nullptr, nullptr);
    gst_object_unref(sinkPad);
    gst_element_link(b->mux, b->sink);
    addFirewall(b->queue);
    addGate(b->queue, &b->videoGate);
    return b;
}

// Queue → [decoder → converter → encoder] → multiplexer's video input.
bool buildVideoBranch(RecordingBranch &b, const char *videoCodec)
{
    // A name not offered (the stored default "Microsoft Video 1" among them)
    // records compressed all the same: raw video only when no name is given.
    Compressor compressor;
    if (videoCodec && findCompressor(CompressorKind::Video, videoCodec, &compressor)) {
        if (!compressor.automatic || !teeCarriesJpeg())
            b.codec = makeCompressor(compressor, "Video Codec");
        if (!b.codec && !compressor.automatic)
            logAt(logcat::Recording, LogLevel::Error, "***** Get Video Codec Filter fail! *****");
    } else if (videoCodec) {
        logAt(logcat::Recording, LogLevel::Error, "***** Get Video Codec Filter fail! *****");
    }
    // The multiplexer's video input, asked for by name (a plain link can take an audio input).
    GstPad *muxVideo = gst_element_request_pad_simple(b.mux, "video_%u");
    if (muxVideo)
        gst_pad_add_probe(muxVideo, GST_PAD_PROBE_TYPE_BUFFER, noteFlowing, nullptr, nullptr);
    GstElement *last = b.queue;
    bool linked = true;
    if (b.codec) {
        if (!addToGraph(b.codec)) {
            logAt(logcat::Recording, LogLevel::Error, "***** Add Video Codec Filter fail! *****");
            gst_object_unref(gst_object_ref_sink(b.codec));
            b.codec = nullptr;
            if (muxVideo)
                gst_object_unref(muxVideo);
            return false;
        }
        // The encoder takes raw frames: decode the camera's JPEG first.
        b.convert = gst_element_factory_make("videoconvert", "Capture Convert");
        addToGraph(b.convert);
        if (teeCarriesJpeg()) {
            b.decoder = createJpegDecoder("Capture Decoder");
            addToGraph(b.decoder);
            linked = gst_element_link_many(b.queue, b.decoder, b.convert, b.codec, nullptr);
        } else {
            linked = gst_element_link_many(b.queue, b.convert, b.codec, nullptr);
        }
        if (!linked)
            logAt(logcat::Recording, LogLevel::Error,
                  "***** Connect g_pSmartTee <-> g_pVideoCodec fail! *****");
        last = b.codec;
    }
    if (linked) {
        GstPad *lastSrc = gst_element_get_static_pad(last, "src");
        linked = muxVideo && gst_pad_link(lastSrc, muxVideo) == GST_PAD_LINK_OK;
        gst_object_unref(lastSrc);
        if (!linked)
            logAt(logcat::Recording, LogLevel::Error,
                  b.codec ? "***** Connect g_pVideoCodec <-> g_pAviMux fail! *****"
                          : "***** Connect g_pSmartTee <-> g_pAviMux fail! *****");
    }
    if (muxVideo)
        gst_object_unref(muxVideo);
    return linked;
}

// Audio source → queue → converter → resampler → [encoder] → multiplexer's audio input.
bool buildAudioBranch(RecordingBranch &b, const char *audioDevice)
{
    b.audioSource = createAudioSource(audioDevice, "Audio Capture Sources");
    if (!b.audioSource || !addToGraph(b.audioSource)) {
        if (b.audioSource)
            gst_object_unref(gst_object_ref_sink(b.audioSource));
        b.audioSource = nullptr;
        return false;
    }
    b.audioCodec = createCompressor(CompressorKind::Audio, "GSM 6.10", "Audio Codec");
    if (!b.audioCodec) // recorded uncompressed
        logAt(logcat::Recording, LogLevel::Error, "***** Get Audio Codec Filter fail! *****");
    b.audioQueue = gst_element_factory_make("queue", "Audio Queue");
    b.audioConvert = gst_element_factory_make("audioconvert", nullptr);
    b.audioResample = gst_element_factory_make("audioresample", nullptr);
    gst_bin_add_many(GST_BIN(mediaGraph().pipeline), b.audioQueue, b.audioConvert, b.audioResample,
                     nullptr);
    GstElement *audioLast = b.audioResample;
    bool audioLinked = gst_element_link(b.audioSource, b.audioQueue)
                       && gst_element_link_many(b.audioQueue, b.audioConvert, b.audioResample,
                                                nullptr);
    if (b.audioCodec) {
        addToGraph(b.audioCodec);
        audioLinked = audioLinked && gst_element_link(b.audioResample, b.audioCodec);
        if (!audioLinked)
            logAt(logcat::Recording, LogLevel::Error,
                  "***** Connect g_pAudioSource <-> g_pAudioCodec fail! *****");
        audioLast = b.audioCodec;
    }
    GstPad *muxAudio = gst_element_request_pad_simple(b.mux, "audio_%u");
    GstPad *convertSrc = gst_element_get_static_pad(audioLast, "src");
    audioLinked = audioLinked && muxAudio && gst_pad_link(convertSrc, muxAudio) == GST_PAD_LINK_OK;
    if (!audioLinked && b.audioCodec)
        logAt(logcat::Recording, LogLevel::Error,
              "***** Connect g_pAudioCodec <-> g_pAviMux fail! *****");
    gst_object_unref(convertSrc);
    if (muxAudio)
        gst_object_unref(muxAudio);
    if (audioLinked) {
        b.audioGate.follows = &b.videoGate;
        addGate(b.audioQueue, &b.audioGate);
    }
    return audioLinked;
}

// The stream-start controls of the variants.
void armGates(RecordingBranch &b, Variant variant)
{
    switch (variant) {
    case Variant::Immediate:
        break;
    case Variant::Uvc:
        b.audioGate.startAt = 10 * GST_SECOND;
        b.videoGate.startAt = kHeld;
        break;
    case Variant::Plover:
        b.audioGate.startAt = 12 * GST_SECOND;
        b.videoGate.startAt = 12 * GST_SECOND;
        break;
    }
}

// Lets the camera's frames and the sound in; false when the branch cannot
// take them.
bool runBranch(RecordingBranch &b, Variant variant)
{
    MediaGraph &graph = mediaGraph();
    // Everything downstream runs before the camera's frames and the sound
    // are let in, so no element meets data in the wrong state.
    for (GstElement *e : {b.sink, b.mux, b.codec, b.convert, b.decoder, b.queue, b.audioCodec,
                          b.audioResample, b.audioConvert, b.audioQueue})
        if (e)
            gst_element_sync_state_with_parent(e);
    if (connectTeeOutput(0, b.queue) != PLEXO_S_OK) {
        logAt(logcat::Recording, LogLevel::Error,
              "***** Connect g_pSmartTee <-> g_pAviMux fail! *****");
        return false;
    }
    if (b.audioSource)
        gst_element_sync_state_with_parent(b.audioSource);
    GstState current = GST_STATE_NULL;
    gst_element_get_state(graph.pipeline, &current, nullptr, 0);
    if (current == GST_STATE_PLAYING || runGraph(5000) == PLEXO_S_OK)
        graph.previewState = 3;
    // An encoder that cannot take the stream fails as soon as it meets it:
    // the start reports that instead of a recording that writes nothing. A
    // held stream has no frame to show it yet; the event poll reports it later.
    RecordingWatch &w = watch();
    std::unique_lock closeLock(w.closeMutex);
    if (variant == Variant::Immediate)
        w.closed.wait_for(closeLock, kStartCheck,
                          [&w] { return w.branchFailed || w.branchBroken || w.branchFlowing; });
    if (w.branchFailed || w.branchBroken) {
        logAt(logcat::Recording, LogLevel::Error,
              "***** Connect g_pVideoCodec <-> g_pAviMux fail! *****");
        return false;
    }
    return true;
}

PlexoResult startCapture(Variant variant, const wchar_t *file, const char *videoCodec,
                         const char *audioDevice)
{
    MediaGraph &graph = mediaGraph();
    std::lock_guard lock(graph.mutex);
    if (!file)
        return PLEXO_E_POINTER;
    // A longer path would be cut short: a file under a name nobody asked for.
    const size_t length = wcslen(file);
    if (length == 0 || length > kMaxPathCharacters) {
        logAt(logcat::Recording, LogLevel::Error, "***** SetOutputFileName fail! *****");
        return PLEXO_E_INVALIDARG;
    }
    finaliseRecording();
    // Without a chain from the camera into the Smart Tee nothing would reach the file.
    if (!graph.pipeline || !graph.smartTee || !teeIsFed()) {
        logAt(logcat::Recording, LogLevel::Error, "***** SetOutputFileName fail! *****");
        return PLEXO_E_FAIL;
    }
    RecordingWatch &w = watch();
    {
        std::lock_guard closeLock(w.closeMutex);
        w.eosReached = false;
        w.branchFailed = false;
        w.branchBroken = false;
        w.branchFlowing = false;
    }
    w.failureReported = false;
    std::unique_ptr<RecordingBranch> b = makeBranch(wideToUtf8(file, kMaxPathCharacters));
    if (!b)
        return PLEXO_E_FAIL;
    if (!buildVideoBranch(*b, videoCodec) || (audioDevice && !buildAudioBranch(*b, audioDevice)))
        return abandonBranch(std::move(b));
    armGates(*b, variant);
    rememberBranchElements({b->queue, b->decoder, b->convert, b->codec, b->mux, b->sink,
                            b->audioQueue, b->audioConvert, b->audioResample, b->audioCodec,
                            b->audioSource});
    if (!runBranch(*b, variant))
        return abandonBranch(std::move(b));
    struct stat st;
    if (stat(b->path.c_str(), &st) == 0)
        b->inode = st.st_ino;
    graph.recording = std::move(b);
    return PLEXO_S_OK;
}

} // namespace

void finaliseRecording()
{
    MediaGraph &graph = mediaGraph();
    const std::unique_ptr<RecordingBranch> b = std::move(graph.recording);
    if (!b)
        return;
    b->videoGate.startAt = 0; // let the end-of-stream through a held stream's gate
    b->audioGate.startAt = 0;
    // In a paused or stopped graph the end-of-stream would wait in the file
    // writer for a preroll that never comes: the branch runs on its own to
    // close the file (the writer needs no clock).
    if (!graph.pipeline || GST_STATE(graph.pipeline) != GST_STATE_PLAYING)
        for (GstElement *e : {b->sink, b->mux, b->codec, b->convert, b->decoder, b->queue,
                              b->audioCodec, b->audioResample, b->audioConvert, b->audioQueue})
            if (e)
                gst_element_set_state(e, GST_STATE_PLAYING);
    GstPad *queueSink = gst_element_get_static_pad(b->queue, "sink");
    if (GstPad *teePad = gst_pad_get_peer(queueSink)) {
        gst_pad_unlink(teePad, queueSink);
        gst_object_unref(teePad);
    }
    gst_pad_send_event(queueSink, gst_event_new_eos());
    gst_object_unref(queueSink);
    if (b->audioQueue) {
        // Stopped first: a live source left without its link would post an error.
        if (b->audioSource)
            gst_element_set_state(b->audioSource, GST_STATE_NULL);
        GstPad *audioSink = gst_element_get_static_pad(b->audioQueue, "sink");
        if (GstPad *sourcePad = gst_pad_get_peer(audioSink)) {
            gst_pad_unlink(sourcePad, audioSink);
            gst_object_unref(sourcePad);
        }
        gst_pad_send_event(audioSink, gst_event_new_eos());
        gst_object_unref(audioSink);
    }
    bool closedCleanly;
    {
        RecordingWatch &w = watch();
        std::unique_lock lock(w.closeMutex);
        w.closed.wait_for(lock, kCloseTimeout, [&w] { return w.eosReached || w.branchFailed; });
        closedCleanly = w.eosReached && !w.branchFailed;
    }
    removeBranchElements(b.get());
    removeIfEmpty(b->path, b->inode); // a disk full from the start: nothing to keep
    // A full disk or a stalled writer leaves the headers unfinished: mend them.
    if (!closedCleanly && !repairAvi(b->path))
        logAt(logcat::Recording, LogLevel::Error, "recording: %s could not be made playable",
              b->path.c_str());
}

void noteRecordingError(GstMessage *message)
{
    if (GST_MESSAGE_TYPE(message) != GST_MESSAGE_ERROR || !isRecordingMessage(message))
        return;
    RecordingWatch &w = watch();
    w.branchBroken = true;
    std::lock_guard lock(w.closeMutex);
    w.branchFailed = true;
    w.closed.notify_all();
}

void noteRecordingFailureReported()
{
    watch().failureReported = true;
}

bool recordingFailureReported()
{
    return watch().failureReported;
}

bool recordingBranchBroken()
{
    return mediaGraph().recording && watch().branchBroken.load();
}

PlexoResult recordingFileProblem()
{
    const RecordingBranch *b = mediaGraph().recording.get();
    if (!b || !b->inode)
        return PLEXO_S_OK;
    struct stat st;
    if (stat(b->path.c_str(), &st) != 0)
        return PLEXO_E_FILE_NOT_FOUND; // removed
    if (st.st_ino != b->inode)
        return PLEXO_E_FILE_INVALID; // replaced by another file
    return PLEXO_S_OK;
}

bool isRecordingMessage(GstMessage *message)
{
    return isBranchElement(GST_MESSAGE_SRC(message));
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
    MediaGraph &graph = mediaGraph();
    std::lock_guard lock(graph.mutex);
    RecordingBranch *b = graph.recording.get();
    if (!b) {
        logAt(logcat::Recording, LogLevel::Error,
              "pInPin1 QueryInterface IID_IAMStreamControl fail !!! ");
        return PLEXO_E_FAIL;
    }
    // The sound opens with the picture rather than half a second after it:
    // it follows the picture's first frame, which keeps the two in step.
    b->videoGate.startAt = 0;
    b->audioGate.startAt = 0;
    return PLEXO_S_OK;
}

PLEXO_API PlexoResult StopCaptureVideo(void)
{
    std::lock_guard lock(mediaGraph().mutex);
    finaliseRecording();
    return PLEXO_S_OK;
}

} // extern "C"
