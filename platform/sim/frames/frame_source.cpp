// SPDX-License-Identifier: GPL-2.0-or-later
// Live push source drawing the page once per format and state, the counter band per frame.
#include "frame_source.h"

#include "counter_band.h"
#include "jpeg_splicer.h"
#include "page_painter.h"
#include "picture_state.h"
#include "platform/handover.h"
#include "platform/sim.h"

#include <gst/base/gstpushsrc.h>
#include <gst/gst.h>

#include <cstring>
#include <memory>
#include <mutex>
#include <vector>

namespace kestrix::platform::sim {
namespace {

// Produces a live GStreamer source of simulated camera frames: a document page with a counter band
// over its top rows, as either YUY2 or MJPEG. Each create() waits on the pipeline clock for the
// next frame slot, redraws the page only when the device's picture state changed, and then builds
// one frame from the page and a freshly drawn band. For MJPEG the page is encoded once by the
// splicer, and every frame is a new head (JPEG header plus band rows) followed by one shared
// read-only memory holding the page's remaining rows. For YUY2 the page is copied into a pooled
// buffer and the band is converted over its top. The streaming thread owns the state, except
// clockId and flushing, which it shares with unlock() under clockMutex.
struct SourceImpl {
    std::string deviceId;
    VideoFormat format;
    bool mjpeg = false;
    int fps = 30;
    // Nanoseconds per frame, truncated: 33333333 at 30 fps.
    GstClockTime frameDuration = 0;
    GstCaps *caps = nullptr;

    // Streaming-thread state.
    uint64_t drawnGeneration = ~uint64_t(0);
    // The picture state the page was last drawn for.
    PictureState state;
    // In MJPEG mode the pixels live in the splicer and this keeps a single byte, so empty() still
    // means the page is not drawn yet.
    std::vector<uint8_t> page;  // BGRx, or YUY2 for the raw format
    // Created on the first frame and kept until the element is finalized; its band height comes
    // from the format height.
    std::unique_ptr<CounterBand> counter;
    std::vector<uint8_t> band; // BGRx, for the raw format
    JpegSplicer splicer;
    // Compared with the splicer's tail each frame; an equal pointer means tailMemory can be
    // reused.
    std::shared_ptr<const std::vector<uint8_t>> tail; // what tailMemory shows
    // Our own reference; each MJPEG frame adds one more for the buffer it goes into.
    GstMemory *tailMemory = nullptr;
    uint64_t frameNumber = 0;
    // Index of the next frame slot, counted from firstSlot.
    uint64_t slot = 0;
    // Running time of slot 0; NONE until the first wait after start().
    GstClockTime firstSlot = GST_CLOCK_TIME_NONE;
    // Only created for YUY2; MJPEG frames are assembled from separate memories instead.
    GstBufferPool *pool = nullptr;

    std::mutex clockMutex; // clockId and flushing, shared with unlock()
    // Non-null only while create() is blocked in gst_clock_id_wait, so unlock() can unschedule it.
    GstClockID clockId = nullptr;
    // Set by unlock() and cleared by unlockStop(); while it is set, waitForSlot gives up before
    // waiting.
    bool flushing = false;
};

} // namespace
} // namespace kestrix::platform::sim

using kestrix::platform::sim::SourceImpl;

// GObject allocates the instance itself, so the C++ state lives behind impl, which is created in
// kestrix_sim_src_init and deleted in finalize.
struct KestrixSimSrc {
    GstPushSrc parent;
    SourceImpl *impl;
};
struct KestrixSimSrcClass {
    GstPushSrcClass parent_class;
};

// Also defines kestrix_sim_src_parent_class, which query() and finalize chain up to.
G_DEFINE_TYPE(KestrixSimSrc, kestrix_sim_src, GST_TYPE_PUSH_SRC)

namespace kestrix::platform::sim {
namespace {

// Callers pass GstPushSrc, GstBaseSrc or GstElement views of the same object; parent comes first,
// so the cast reaches impl.
SourceImpl *implOf(gpointer object)
{
    return reinterpret_cast<KestrixSimSrc *>(object)->impl;
}

// Two pixels in, four bytes out (Y0 U Y1 V); an odd last pixel is skipped. Example: a white pair
// gives Y = ((220 * 255 + 128) >> 8) + 16 = 235 and U = V = 128.
void bgrxToYuy2(const uint8_t *in, uint8_t *out, size_t pixels)
{
    for (size_t i = 0; i + 1 < pixels; i += 2, in += 8, out += 4) {
        const int b0 = in[0], g0 = in[1], r0 = in[2], b1 = in[4], g1 = in[5], r1 = in[6];
        // Chroma is taken from the pair's average because YUY2 shares one U and V between two
        // pixels.
        const int r = (r0 + r1) / 2, g = (g0 + g1) / 2, b = (b0 + b1) / 2;
        out[0] = uint8_t(((66 * r0 + 129 * g0 + 25 * b0 + 128) >> 8) + 16);
        out[1] = uint8_t(((-38 * r - 74 * g + 112 * b + 128) >> 8) + 128);
        out[2] = uint8_t(((66 * r1 + 129 * g1 + 25 * b1 + 128) >> 8) + 16);
        out[3] = uint8_t(((112 * r - 94 * g - 18 * b + 128) >> 8) + 128);
    }
}

std::string formatText(const SourceImpl &s)
{
    return s.format.fourcc + " " + std::to_string(s.format.width) + "x"
           + std::to_string(s.format.height) + " " + std::to_string(s.fps) + " fps";
}

void redrawPageIfNeeded(SourceImpl &s)
{
    // The generation is checked first so that most frames skip fetching this device's state.
    const uint64_t generation = pictureStateGeneration();
    if (generation == s.drawnGeneration)
        return;
    s.drawnGeneration = generation;
    const PictureState state = pictureState(s.deviceId);
    // A new generation that left this device's state unchanged draws nothing; the empty() test
    // forces the first draw after start() cleared the page.
    if (state == s.state && !s.page.empty())
        return;
    s.state = state;
    const int w = s.format.width, h = s.format.height;
    std::vector<uint8_t> bgrx(size_t(w) * h * 4);
    PagePainter::drawPage(bgrx.data(), w, h, state, s.deviceId + "  " + formatText(s));
    if (s.mjpeg) {
        // The splicer encodes the page once and keeps its rows; every frame afterwards reuses
        // them.
        s.splicer.setPage(bgrx.data(), w, h);
        s.page.assign(1, 0); // only marks the page as drawn
    } else {
        s.page.resize(size_t(w) * h * 2);
        bgrxToYuy2(bgrx.data(), s.page.data(), size_t(w) * h);
    }
}

// Waits for the clock to reach the next frame slot; returns its running time
// or GST_CLOCK_TIME_NONE when the wait was interrupted by a flush.
GstClockTime waitForSlot(GstElement *element, SourceImpl &s)
{
    // Without a clock, nothing waits: timestamps advance by one frame duration per call.
    GstClock *clock = gst_element_get_clock(element);
    if (!clock)
        return s.slot++ * s.frameDuration;
    const GstClockTime base = gst_element_get_base_time(element);
    const GstClockTime now = gst_clock_get_time(clock) - base;
    // The first wait after start() puts slot 0 at the current running time.
    if (!GST_CLOCK_TIME_IS_VALID(s.firstSlot)) {
        s.firstSlot = now;
        s.slot = 0;
    }
    GstClockTime target = s.firstSlot + s.slot * s.frameDuration;
    // Example at 30 fps: firstSlot 0, slot 5, target 166666665 ns. If now is 250000000, slot
    // becomes 250000000 / 33333333 + 1 = 8 and the target is 266666664.
    if (now > target + s.frameDuration) { // fell behind: drop the missed slots
        s.slot = (now - s.firstSlot) / s.frameDuration + 1;
        target = s.firstSlot + s.slot * s.frameDuration;
    }
    // A slot that is late by no more than one duration is sent at once, without waiting.
    if (target > now) {
        GstClockID id = gst_clock_new_single_shot_id(clock, base + target);
        {
            // The id is published and flushing is checked under the same lock, so a flush that
            // comes before the wait is not missed and one during it can unschedule the id.
            std::lock_guard lock(s.clockMutex);
            if (s.flushing) {
                gst_clock_id_unref(id);
                gst_object_unref(clock);
                return GST_CLOCK_TIME_NONE;
            }
            s.clockId = id;
        }
        const GstClockReturn result = gst_clock_id_wait(id, nullptr);
        {
            std::lock_guard lock(s.clockMutex);
            // Cleared before the id is released, so unlock() never touches a released id.
            s.clockId = nullptr;
        }
        gst_clock_id_unref(id);
        // An unscheduled wait means a flush; the slot is not consumed, so after unlockStop() the
        // same slot is waited for again.
        if (result == GST_CLOCK_UNSCHEDULED) {
            gst_object_unref(clock);
            return GST_CLOCK_TIME_NONE;
        }
    }
    gst_object_unref(clock);
    ++s.slot;
    return target;
}

// Frames already sent keep their own memory references; the bytes go only when the last one is
// released.
void dropTailMemory(SourceImpl &s)
{
    if (s.tailMemory)
        gst_memory_unref(s.tailMemory);
    s.tailMemory = nullptr;
    s.tail.reset();
}

// Wraps the splicer's page rows after the band in a GstMemory without copying them.
void refreshTailMemory(SourceImpl &s)
{
    auto tail = s.splicer.tail();
    // The splicer returns the same pointer while the band's row count is unchanged, so one memory
    // serves every frame.
    if (tail == s.tail)
        return;
    dropTailMemory(s);
    s.tail = tail;
    // Empty when the band covers every page row; frames are then only a head.
    if (tail->empty())
        return;
    // Frames still on their way keep the bytes through their own reference.
    using Kept = std::shared_ptr<const std::vector<uint8_t>>;
    // The heap copy of the shared pointer keeps the bytes alive until the memory's destroy
    // callback deletes it.
    auto *keep = new Kept(tail);
    handOver(keep); // to the thread that lets go of the last frame
    s.tailMemory = gst_memory_new_wrapped(GST_MEMORY_FLAG_READONLY,
                                          const_cast<uint8_t *>(tail->data()), tail->size(), 0,
                                          tail->size(), keep, [](gpointer kept) {
                                              takeOver(kept);
                                              delete static_cast<Kept *>(kept);
                                          });
}

GstBuffer *makeFrame(SourceImpl &s)
{
    const int w = s.format.width;
    // A 16x16 MCU band needs a multiple of 16; setBandUnits rejects units that do not fill whole
    // rows.
    const int bandHeight = PagePainter::bandHeight(s.format.height);
    if (!s.counter)
        s.counter = std::make_unique<CounterBand>(w, bandHeight, formatText(s));
    s.counter->show(s.frameNumber, PagePainter::timecodeNow());
    if (s.mjpeg) {
        // Units coded with the splicer's own entropy coder, so their tables match the page header.
        const std::vector<const CodedUnit *> &units = s.counter->units(s.splicer.coder());
        // False when the units are not whole rows or have more rows than the page; create() then
        // reports a flow error.
        if (!s.splicer.setBandUnits(units.data(), units.size()))
            return nullptr;
        // A camera's frame costs its host no copy: the page rows below the
        // band are one shared piece, only the head is new.
        refreshTailMemory(s);
        // A new head for each frame, since the band changes; its size is the header, the band rows
        // and two marker bytes per row.
        GstMemory *head = gst_allocator_alloc(nullptr, s.splicer.headSize(), nullptr);
        GstMapInfo map;
        gst_memory_map(head, &map, GST_MAP_WRITE);
        s.splicer.writeHead(map.data);
        gst_memory_unmap(head, &map);
        GstBuffer *buffer = gst_buffer_new();
        gst_buffer_append_memory(buffer, head);
        // The tail is appended only when it exists; a band covering the whole page leaves the head
        // as the frame.
        if (s.tail->size() > 0)
            gst_buffer_append_memory(buffer, gst_memory_ref(s.tailMemory));
        return buffer;
    }
    // BGRx band, converted to YUY2 straight into the frame.
    s.band.resize(size_t(w) * bandHeight * 4);
    s.counter->draw(s.band.data());
    GstBuffer *buffer = nullptr;
    // Fails when the pool is inactive, for example after stop().
    if (gst_buffer_pool_acquire_buffer(s.pool, &buffer, nullptr) != GST_FLOW_OK)
        return nullptr;
    takeOver(buffer); // a pooled buffer, last used downstream
    GstMapInfo map;
    gst_buffer_map(buffer, &map, GST_MAP_WRITE);
    // Page first, then the band converted over the first bandHeight rows: w * bandHeight pixels
    // become w * bandHeight * 2 bytes.
    std::memcpy(map.data, s.page.data(), s.page.size());
    bgrxToYuy2(s.band.data(), map.data, size_t(w) * bandHeight);
    gst_buffer_unmap(buffer, &map);
    return buffer;
}

GstFlowReturn create(GstPushSrc *src, GstBuffer **out)
{
    SourceImpl &s = *implOf(src);
    // Loops only over slots in which nothing is sent, so an off camera delivers nothing but still
    // wakes each slot to notice flushes and removal.
    for (;;) {
        const GstClockTime when = waitForSlot(GST_ELEMENT(src), s);
        if (!GST_CLOCK_TIME_IS_VALID(when))
            return GST_FLOW_FLUSHING;
        redrawPageIfNeeded(s);
        DeviceState device;
        Simulator *simulator = sim::simulator();
        // The device checks run only when a simulator exists and its state() returns 0; otherwise
        // the picture state alone decides.
        if (simulator && simulator->state(s.deviceId, &device) == 0) {
            // An unplugged device or one in another mode ends the stream with an element error.
            if (!device.plugged || device.mode != Mode::Camera) {
                GST_ELEMENT_ERROR(src, RESOURCE, NOT_FOUND, ("The camera was removed"),
                                  ("device %s", s.deviceId.c_str()));
                return GST_FLOW_ERROR;
            }
            if (!device.powered)
                continue;
        }
        // The power flag from the picture state skips the slot as well, even when the device
        // reports power.
        if (!s.state.powered)
            continue;
        GstBuffer *buffer = makeFrame(s);
        if (!buffer)
            return GST_FLOW_ERROR;
        // PTS is the slot's running time rather than the moment of creation, so frames stay evenly
        // spaced.
        GST_BUFFER_PTS(buffer) = when;
        GST_BUFFER_DTS(buffer) = GST_CLOCK_TIME_NONE;
        GST_BUFFER_DURATION(buffer) = s.frameDuration;
        // The offset counts frames actually sent; skipped slots do not advance it.
        GST_BUFFER_OFFSET(buffer) = s.frameNumber++;
        handOver(buffer); // to the threads downstream, through their queues
        *out = buffer;
        return GST_FLOW_OK;
    }
}

GstCaps *getCaps(GstBaseSrc *src, GstCaps *filter)
{
    SourceImpl &s = *implOf(src);
    // Fixed caps built in createFrameSource; a filter is intersected with its own order first.
    return filter ? gst_caps_intersect_full(filter, s.caps, GST_CAPS_INTERSECT_FIRST)
                  : gst_caps_ref(s.caps);
}

gboolean start(GstBaseSrc *src)
{
    SourceImpl &s = *implOf(src);
    // Resets pacing, so the next wait anchors a new firstSlot, and forces a redraw through both
    // the generation and the empty page.
    s.firstSlot = GST_CLOCK_TIME_NONE;
    s.slot = 0;
    s.frameNumber = 0;
    s.drawnGeneration = ~uint64_t(0);
    s.page.clear();
    if (!s.mjpeg) {
        s.pool = gst_buffer_pool_new();
        GstStructure *config = gst_buffer_pool_get_config(s.pool);
        // Each buffer is one whole YUY2 frame; at least 2 are kept and 0 means there is no
        // maximum.
        gst_buffer_pool_config_set_params(config, s.caps,
                                          guint(s.format.width) * s.format.height * 2, 2, 0);
        gst_buffer_pool_set_config(s.pool, config);
        gst_buffer_pool_set_active(s.pool, TRUE);
    }
    return TRUE;
}

gboolean stop(GstBaseSrc *src)
{
    SourceImpl &s = *implOf(src);
    // Releases only this element's tail reference; frames still downstream keep theirs.
    dropTailMemory(s);
    if (s.pool) {
        gst_buffer_pool_set_active(s.pool, FALSE);
        gst_object_unref(s.pool);
        s.pool = nullptr;
    }
    return TRUE;
}

gboolean unlock(GstBaseSrc *src)
{
    SourceImpl &s = *implOf(src);
    // Base source calls this on flush to interrupt create(); the flag stays until unlockStop(), so
    // a wait that has not started yet also returns.
    std::lock_guard lock(s.clockMutex);
    s.flushing = true;
    if (s.clockId)
        gst_clock_id_unschedule(s.clockId);
    return TRUE;
}

gboolean unlockStop(GstBaseSrc *src)
{
    SourceImpl &s = *implOf(src);
    std::lock_guard lock(s.clockMutex);
    s.flushing = false;
    return TRUE;
}

gboolean query(GstBaseSrc *src, GstQuery *query)
{
    // As a live source a frame can be up to one frame duration late, so min and max latency are
    // both one duration.
    if (GST_QUERY_TYPE(query) == GST_QUERY_LATENCY) {
        const SourceImpl &s = *implOf(src);
        gst_query_set_latency(query, TRUE, s.frameDuration, s.frameDuration);
        return TRUE;
    }
    return GST_BASE_SRC_CLASS(kestrix_sim_src_parent_class)->query(src, query);
}

} // namespace
} // namespace kestrix::platform::sim

static void kestrix_sim_src_finalize(GObject *object)
{
    SourceImpl *impl = reinterpret_cast<KestrixSimSrc *>(object)->impl;
    // Tail memory and caps are released before impl is deleted, since both are reached through it.
    kestrix::platform::sim::dropTailMemory(*impl);
    if (impl->caps)
        gst_caps_unref(impl->caps);
    delete impl;
    G_OBJECT_CLASS(kestrix_sim_src_parent_class)->finalize(object);
}

static void kestrix_sim_src_class_init(KestrixSimSrcClass *klass)
{
    using namespace kestrix::platform::sim;
    G_OBJECT_CLASS(klass)->finalize = kestrix_sim_src_finalize;
    GstElementClass *element = GST_ELEMENT_CLASS(klass);
    gst_element_class_set_static_metadata(element, "Simulated document camera", "Source/Video",
                                          "A live document page with a frame counter",
                                          "Kestrix");
    // Lists both media types; getCaps narrows each element to its one format.
    static GstStaticPadTemplate srcTemplate = GST_STATIC_PAD_TEMPLATE(
        "src", GST_PAD_SRC, GST_PAD_ALWAYS,
        GST_STATIC_CAPS("image/jpeg; video/x-raw, format=(string)YUY2"));
    gst_element_class_add_static_pad_template(element, &srcTemplate);
    GstBaseSrcClass *base = GST_BASE_SRC_CLASS(klass);
    base->get_caps = getCaps;
    base->start = start;
    base->stop = stop;
    base->unlock = unlock;
    base->unlock_stop = unlockStop;
    base->query = query;
    GST_PUSH_SRC_CLASS(klass)->create = create;
}

static void kestrix_sim_src_init(KestrixSimSrc *self)
{
    self->impl = new SourceImpl;
    // Live and in time format, so base source runs create() only while playing and buffers carry
    // running-time stamps.
    gst_base_src_set_live(GST_BASE_SRC(self), TRUE);
    gst_base_src_set_format(GST_BASE_SRC(self), GST_FORMAT_TIME);
}

namespace kestrix::platform::sim {

GstElement *createFrameSource(const std::string &deviceId, const VideoFormat &format)
{
    const bool mjpeg = format.fourcc == "MJPG";
    // Only MJPG and YUY2, at least 16x16 and with an even width, because YUY2 packs pixels in
    // pairs.
    if ((!mjpeg && format.fourcc != "YUY2") || format.width < 16 || format.height < 16
        || format.width % 2 != 0)
        return nullptr;
    // The first listed rate is used; an empty list means 30.
    const int fps = format.framesPerSecond.empty() ? 30 : format.framesPerSecond.front();
    if (fps <= 0)
        return nullptr;
    auto *element = static_cast<GstElement *>(g_object_new(kestrix_sim_src_get_type(), nullptr));
    SourceImpl &s = *implOf(element);
    s.deviceId = deviceId;
    s.format = format;
    s.mjpeg = mjpeg;
    s.fps = fps;
    // Integer nanoseconds, rounded down: 30 fps gives 33333333.
    s.frameDuration = gst_util_uint64_scale_int(GST_SECOND, 1, fps);
    s.caps = mjpeg ? gst_caps_new_simple("image/jpeg", "width", G_TYPE_INT, format.width, "height",
                                         G_TYPE_INT, format.height, "framerate", GST_TYPE_FRACTION,
                                         fps, 1, nullptr)
                   : gst_caps_new_simple("video/x-raw", "format", G_TYPE_STRING, "YUY2", "width",
                                         G_TYPE_INT, format.width, "height", G_TYPE_INT,
                                         format.height, "framerate", GST_TYPE_FRACTION, fps, 1,
                                         nullptr);
    return element;
}

} // namespace kestrix::platform::sim
