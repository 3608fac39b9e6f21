// SPDX-License-Identifier: GPL-2.0-or-later
// StartCaptureVideo and its variants, StartRecordVideo, StopCaptureVideo.
#include "recording.h"

#include "audio_sources.h"
#include "avi_repair.h"
#include "compressors.h"
#include "graph_links.h"
#include "graph_state.h"
#include "jpeg_decoder.h"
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
    GstElement *convert = nullptr;
    GstElement *decoder = nullptr;
    GstElement *audioQueue = nullptr;
    GstElement *audioConvert = nullptr;
    GstElement *audioResample = nullptr;
    GstElement *audioCodec = nullptr;
    Gate videoGate, audioGate;
    std::string path;
    ino_t inode = 0;
};

// End of the file, or an error in the branch: set on streaming threads,
// waited for by finaliseRecording.
std::mutex g_closeMutex;
std::condition_variable g_closed;
bool g_eosReached = false;
bool g_branchFailed = false;
// Read by the gates on the streaming threads: a failed branch swallows what
// the Smart Tee still sends it, so its error never reaches the camera's
// thread and the preview goes on.
std::atomic<bool> g_branchBroken{false};
// The event poll has reported this recording's failure (under the graph lock).
bool g_failureReported = false;

// The elements of the current recording, or of the last one until the next
// start: errors they post, even after the branch left the graph, are the
// recording's. Read on streaming threads, hence the lock.
std::mutex g_elementsMutex;
std::vector<GstObject *> g_branchElements; // each with a reference of its own

void rememberBranchElements(std::initializer_list<GstElement *> elements)
{
    std::lock_guard lock(g_elementsMutex);
    for (GstObject *old : g_branchElements)
        gst_object_unref(old);
    g_branchElements.clear();
    for (GstElement *element : elements)
        if (element)
            g_branchElements.push_back(GST_OBJECT(gst_object_ref(element)));
}

bool isBranchElement(GstObject *object)
{
    std::lock_guard lock(g_elementsMutex);
    return std::find(g_branchElements.begin(), g_branchElements.end(), object)
           != g_branchElements.end();
}


std::unique_ptr<Branch> g_branch; // the recording in progress, under the graph lock
GstElement *g_pAudioSource = nullptr;

GstPadProbeReturn gateProbe(GstPad *, GstPadProbeInfo *info, gpointer data)
{
    const Gate *gate = static_cast<const Gate *>(data);
    if (g_branchBroken.load())
        return GST_PAD_PROBE_DROP;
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
    (void)data;
    if (GST_EVENT_TYPE(GST_PAD_PROBE_INFO_EVENT(info)) == GST_EVENT_EOS) {
        std::lock_guard lock(g_closeMutex);
        g_eosReached = true;
        g_closed.notify_all();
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
GstPadChainFunction g_queueChain = nullptr;
GstPadChainListFunction g_queueChainList = nullptr;

GstFlowReturn absorbed(GstFlowReturn result)
{
    if (result == GST_FLOW_OK || result == GST_FLOW_FLUSHING)
        return result;
    g_branchBroken = true;
    std::lock_guard lock(g_closeMutex);
    g_closed.notify_all();
    return GST_FLOW_OK;
}

GstFlowReturn firewallChain(GstPad *pad, GstObject *parent, GstBuffer *buffer)
{
    if (g_branchBroken.load()) {
        gst_buffer_unref(buffer);
        return GST_FLOW_OK;
    }
    return absorbed(g_queueChain(pad, parent, buffer));
}

GstFlowReturn firewallChainList(GstPad *pad, GstObject *parent, GstBufferList *list)
{
    if (g_branchBroken.load()) {
        gst_buffer_list_unref(list);
        return GST_FLOW_OK;
    }
    return absorbed(g_queueChainList(pad, parent, list));
}

void addFirewall(GstElement *queue)
{
    GstPad *pad = gst_element_get_static_pad(queue, "sink");
    g_queueChain = GST_PAD_CHAINFUNC(pad);
    g_queueChainList = GST_PAD_CHAINLISTFUNC(pad);
    if (g_queueChain)
        gst_pad_set_chain_function(pad, firewallChain);
    if (g_queueChainList)
        gst_pad_set_chain_list_function(pad, firewallChainList);
    gst_object_unref(pad);
}

// Set when the branch's first frame reaches the multiplexer.
std::atomic<bool> g_branchFlowing{false};

GstPadProbeReturn noteFlowing(GstPad *, GstPadProbeInfo *, gpointer)
{
    if (!g_branchFlowing.exchange(true)) {
        std::lock_guard lock(g_closeMutex);
        g_closed.notify_all();
    }
    return GST_PAD_PROBE_OK;
}

void addGate(GstElement *element, Gate *gate)
{
    GstPad *pad = gst_element_get_static_pad(element, "sink");
    gst_pad_add_probe(pad, GST_PAD_PROBE_TYPE_BUFFER, gateProbe, gate, nullptr);
    gst_pad_add_probe(pad, GST_PAD_PROBE_TYPE_QUERY_DOWNSTREAM, answerAllocation, nullptr, nullptr);
    gst_object_unref(pad);
}

void removeBranchElements(Branch *b)
{
    // Downstream first: a sink left waiting for preroll (a paused graph) holds
    // its upstream streaming thread, and stopping that thread would wait for ever.
    for (GstElement *e : {b->sink, b->mux, b->codec, b->convert, b->decoder, b->queue,
                          b->audioCodec, b->audioResample, b->audioConvert, b->audioQueue,
                          g_pAudioSource}) {
        if (!e)
            continue;
        gst_element_set_state(e, GST_STATE_NULL);
        if (g_pGraph && GST_OBJECT_PARENT(e) == GST_OBJECT(g_pGraph))
            gst_bin_remove(GST_BIN(g_pGraph), e);
    }
    g_pAudioSource = nullptr;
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
PlexoResult abandonBranch(std::unique_ptr<Branch> b)
{
    removeBranchElements(b.get());
    removeIfEmpty(b->path, b->inode);
    return PLEXO_E_FAIL;
}

bool teeCarriesJpeg()
{
    GstPad *sink = gst_element_get_static_pad(g_pSmartTee, "sink");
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
    GstPad *sink = gst_element_get_static_pad(g_pSmartTee, "sink");
    const bool fed = sink && gst_pad_is_linked(sink);
    if (sink)
        gst_object_unref(sink);
    if (!fed || !g_pSrcFilter)
        return false;
    GstPad *source = gst_element_get_static_pad(g_pSrcFilter, "src");
    const bool linked = source && gst_pad_is_linked(source);
    if (source)
        gst_object_unref(source);
    return linked;
}

// The queue, multiplexer and file writer, in the graph and linked, with the
// probes that watch them; null when they cannot be made.
std::unique_ptr<Branch> makeBranch(const std::string &path)
{
    auto b = std::make_unique<Branch>();
    b->mux = gst_element_factory_make("avimux", "AVI Mux");
    b->sink = gst_element_factory_make("filesink", "File Writer");
    b->queue = gst_element_factory_make("queue", "Capture Queue");
    if (!b->mux || !b->sink || !b->queue) {
        logLine("***** SetOutputFileName fail! *****");
        for (GstElement *e : {b->mux, b->sink, b->queue})
            if (e)
                gst_object_unref(gst_object_ref_sink(e));
        return nullptr;
    }
    b->path = path;
    g_object_set(b->sink, "location", b->path.c_str(), "async", FALSE, nullptr);
    g_object_set(b->queue, "max-size-buffers", 0, "max-size-bytes", 0, "max-size-time",
                 guint64(3 * GST_SECOND), nullptr);
    gst_bin_add_many(GST_BIN(g_pGraph), b->queue, b->mux, b->sink, nullptr);
    GstPad *sinkPad = gst_element_get_static_pad(b->sink, "sink");
    gst_pad_add_probe(sinkPad, GST_PAD_PROBE_TYPE_EVENT_DOWNSTREAM, eosProbe, nullptr, nullptr);
    gst_object_unref(sinkPad);
    gst_element_link(b->mux, b->sink);
    addFirewall(b->queue);
    addGate(b->queue, &b->videoGate);
    return b;
}

// Queue → [decoder → converter → encoder] → multiplexer's video input.
bool buildVideoBranch(Branch &b, const char *videoCodec)
{
    // A name not offered (the stored default "Microsoft Video 1" among them)
    // records compressed all the same: raw video only when no name is given.
    Compressor compressor;
    if (videoCodec && findCompressor(CompressorKind::Video, videoCodec, &compressor)) {
        if (!compressor.automatic || !teeCarriesJpeg())
            b.codec = makeCompressor(compressor, "Video Codec");
        if (!b.codec && !compressor.automatic)
            logLine("***** Get Video Codec Filter fail! *****");
    } else if (videoCodec) {
        logLine("***** Get Video Codec Filter fail! *****");
    }
    // The multiplexer's video input, asked for by name (a plain link can take an audio input).
    GstPad *muxVideo = gst_element_request_pad_simple(b.mux, "video_%u");
    if (muxVideo)
        gst_pad_add_probe(muxVideo, GST_PAD_PROBE_TYPE_BUFFER, noteFlowing, nullptr, nullptr);
    GstElement *last = b.queue;
    bool linked = true;
    if (b.codec) {
        if (!addToGraph(b.codec)) {
            logLine("***** Add Video Codec Filter fail! *****");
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
            b.decoder = kestrix::capture::createJpegDecoder("Capture Decoder");
            addToGraph(b.decoder);
            linked = gst_element_link_many(b.queue, b.decoder, b.convert, b.codec, nullptr);
        } else {
            linked = gst_element_link_many(b.queue, b.convert, b.codec, nullptr);
        }
        if (!linked)
            logLine("***** Connect g_pSmartTee <-> g_pVideoCodec fail! *****");
        last = b.codec;
    }
    if (linked) {
        GstPad *lastSrc = gst_element_get_static_pad(last, "src");
        linked = muxVideo && gst_pad_link(lastSrc, muxVideo) == GST_PAD_LINK_OK;
        gst_object_unref(lastSrc);
        if (!linked)
            logLine(b.codec ? "***** Connect g_pVideoCodec <-> g_pAviMux fail! *****"
                            : "***** Connect g_pSmartTee <-> g_pAviMux fail! *****");
    }
    if (muxVideo)
        gst_object_unref(muxVideo);
    return linked;
}

// Audio source → queue → converter → resampler → [encoder] → multiplexer's audio input.
bool buildAudioBranch(Branch &b, const char *audioDevice)
{
    g_pAudioSource = createAudioSource(audioDevice, "Audio Capture Sources");
    if (!g_pAudioSource || !addToGraph(g_pAudioSource)) {
        if (g_pAudioSource)
            gst_object_unref(gst_object_ref_sink(g_pAudioSource));
        g_pAudioSource = nullptr;
        return false;
    }
    b.audioCodec = createCompressor(CompressorKind::Audio, "GSM 6.10", "Audio Codec");
    if (!b.audioCodec)
        logLine("***** Get Audio Codec Filter fail! *****"); // recorded uncompressed
    b.audioQueue = gst_element_factory_make("queue", "Audio Queue");
    b.audioConvert = gst_element_factory_make("audioconvert", nullptr);
    b.audioResample = gst_element_factory_make("audioresample", nullptr);
    gst_bin_add_many(GST_BIN(g_pGraph), b.audioQueue, b.audioConvert, b.audioResample, nullptr);
    GstElement *audioLast = b.audioResample;
    bool audioLinked = gst_element_link(g_pAudioSource, b.audioQueue)
                       && gst_element_link_many(b.audioQueue, b.audioConvert, b.audioResample,
                                                nullptr);
    if (b.audioCodec) {
        addToGraph(b.audioCodec);
        audioLinked = audioLinked && gst_element_link(b.audioResample, b.audioCodec);
        if (!audioLinked)
            logLine("***** Connect g_pAudioSource <-> g_pAudioCodec fail! *****");
        audioLast = b.audioCodec;
    }
    GstPad *muxAudio = gst_element_request_pad_simple(b.mux, "audio_%u");
    GstPad *convertSrc = gst_element_get_static_pad(audioLast, "src");
    audioLinked = audioLinked && muxAudio && gst_pad_link(convertSrc, muxAudio) == GST_PAD_LINK_OK;
    if (!audioLinked && b.audioCodec)
        logLine("***** Connect g_pAudioCodec <-> g_pAviMux fail! *****");
    gst_object_unref(convertSrc);
    if (muxAudio)
        gst_object_unref(muxAudio);
    if (audioLinked)
        addGate(b.audioQueue, &b.audioGate);
    return audioLinked;
}

// The stream-start controls of the variants.
void armGates(Branch &b, Variant variant)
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
bool runBranch(Branch &b, Variant variant)
{
    // Everything downstream runs before the camera's frames and the sound
    // are let in, so no element meets data in the wrong state.
    for (GstElement *e : {b.sink, b.mux, b.codec, b.convert, b.decoder, b.queue, b.audioCodec,
                          b.audioResample, b.audioConvert, b.audioQueue})
        if (e)
            gst_element_sync_state_with_parent(e);
    if (connectTeeOutput(0, b.queue) != PLEXO_S_OK) {
        logLine("***** Connect g_pSmartTee <-> g_pAviMux fail! *****");
        return false;
    }
    if (g_pAudioSource)
        gst_element_sync_state_with_parent(g_pAudioSource);
    GstState current = GST_STATE_NULL;
    gst_element_get_state(g_pGraph, &current, nullptr, 0);
    if (current == GST_STATE_PLAYING || runGraph(5000) == PLEXO_S_OK)
        g_PreviewState = 3;
    // An encoder that cannot take the stream fails as soon as it meets it:
    // the start reports that instead of a recording that writes nothing. A
    // held stream has no frame to show it yet; the event poll reports it later.
    std::unique_lock closeLock(g_closeMutex);
    if (variant == Variant::Immediate)
        g_closed.wait_for(closeLock, kStartCheck,
                          [] { return g_branchFailed || g_branchBroken || g_branchFlowing; });
    if (g_branchFailed || g_branchBroken) {
        logLine("***** Connect g_pVideoCodec <-> g_pAviMux fail! *****");
        return false;
    }
    return true;
}

PlexoResult startCapture(Variant variant, const wchar_t *file, const char *videoCodec,
                         const char *audioDevice)
{
    std::lock_guard lock(graphMutex());
    if (!file)
        return PLEXO_E_POINTER;
    // A longer path would be cut short: a file under a name nobody asked for.
    const size_t length = wcslen(file);
    if (length == 0 || length > kMaxPathCharacters) {
        logLine("***** SetOutputFileName fail! *****");
        return PLEXO_E_INVALIDARG;
    }
    finaliseRecording();
    // Without a chain from the camera into the Smart Tee nothing would reach the file.
    if (!g_pGraph || !g_pSmartTee || !teeIsFed()) {
        logLine("***** SetOutputFileName fail! *****");
        return PLEXO_E_FAIL;
    }
    {
        std::lock_guard closeLock(g_closeMutex);
        g_eosReached = false;
        g_branchFailed = false;
        g_branchBroken = false;
        g_branchFlowing = false;
    }
    g_failureReported = false;
    std::unique_ptr<Branch> b = makeBranch(wideToUtf8(file, kMaxPathCharacters));
    if (!b)
        return PLEXO_E_FAIL;
    if (!buildVideoBranch(*b, videoCodec) || (audioDevice && !buildAudioBranch(*b, audioDevice)))
        return abandonBranch(std::move(b));
    armGates(*b, variant);
    rememberBranchElements({b->queue, b->decoder, b->convert, b->codec, b->mux, b->sink,
                            b->audioQueue, b->audioConvert, b->audioResample, b->audioCodec,
                            g_pAudioSource});
    if (!runBranch(*b, variant))
        return abandonBranch(std::move(b));
    struct stat st;
    if (stat(b->path.c_str(), &st) == 0)
        b->inode = st.st_ino;
    g_branch = std::move(b);
    return PLEXO_S_OK;
}

} // namespace

void finaliseRecording()
{
    const std::unique_ptr<Branch> b = std::move(g_branch);
    if (!b)
        return;
    b->videoGate.startAt = 0; // let the end-of-stream through a held stream's gate
    b->audioGate.startAt = 0;
    // In a paused or stopped graph the end-of-stream would wait in the file
    // writer for a preroll that never comes: the branch runs on its own to
    // close the file (the writer needs no clock).
    if (!g_pGraph || GST_STATE(g_pGraph) != GST_STATE_PLAYING)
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
        if (g_pAudioSource)
            gst_element_set_state(g_pAudioSource, GST_STATE_NULL);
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
        std::unique_lock lock(g_closeMutex);
        g_closed.wait_for(lock, kCloseTimeout, [] { return g_eosReached || g_branchFailed; });
        closedCleanly = g_eosReached && !g_branchFailed;
    }
    removeBranchElements(b.get());
    removeIfEmpty(b->path, b->inode); // a disk full from the start: nothing to keep
    // A full disk or a stalled writer leaves the headers unfinished: mend them.
    if (!closedCleanly && !repairAvi(b->path))
        logLine("recording: %s could not be made playable", b->path.c_str());
}

void releaseAudioSource()
{
    g_pAudioSource = nullptr;
}

void noteRecordingError(GstMessage *message)
{
    if (GST_MESSAGE_TYPE(message) != GST_MESSAGE_ERROR || !isRecordingMessage(message))
        return;
    g_branchBroken = true;
    std::lock_guard lock(g_closeMutex);
    g_branchFailed = true;
    g_closed.notify_all();
}

void noteRecordingFailureReported()
{
    g_failureReported = true;
}

bool recordingFailureReported()
{
    return g_failureReported;
}

bool recordingBranchBroken()
{
    return g_branch && g_branchBroken.load();
}

PlexoResult recordingFileProblem()
{
    const Branch *b = g_branch.get();
    if (!b || !b->inode)
        return PLEXO_S_OK;
    struct stat st;
    if (stat(b->path.c_str(), &st) != 0)
        return PlexoResult(0x80070002); // removed
    if (st.st_ino != b->inode)
        return PlexoResult(0x800703EE); // replaced by another file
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
    Branch *b;
    {
        std::lock_guard lock(graphMutex());
        b = g_branch.get();
        if (!b) {
            logLine("pInPin1 QueryInterface IID_IAMStreamControl fail !!! ");
            return PLEXO_E_FAIL;
        }
        b->videoGate.startAt = 0;
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(500));
    std::lock_guard lock(graphMutex());
    if (g_branch.get() == b)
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
