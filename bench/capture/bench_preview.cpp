// SPDX-License-Identifier: GPL-2.0-or-later
// Preview throughput: CPU per delivered frame of the full preview chain and frame tap,
// polled every 10 ms, against jpegdec ! videoconvert ! BGRx on the same frames.
#include "graph/graph_state.h"
#include "platform/platform.h"
#include "plexo.h"

#include <gst/app/gstappsink.h>
#include <gst/app/gstappsrc.h>
#include <gst/gst.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <fstream>
#include <string>
#include <thread>
#include <unistd.h>
#include <vector>

namespace {

// The 1080p, 30 fps format used by every stage here: the camera format, the baseline caps and the
// resolution lookup.
constexpr int kWidth = 1920, kHeight = 1080, kFps = 30;

double cpuSeconds()
{
    // Process CPU time, so the streaming threads' work is counted along with this one's.
    timespec ts;
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &ts);
    return ts.tv_sec + ts.tv_nsec / 1e9;
}

long residentKb()
{
    // VmRSS in /proc/self/status is the resident size in kB. Other lines are skipped whole, and 0
    // is returned if the key is missing.
    std::ifstream status("/proc/self/status");
    std::string key;
    long value = 0;
    while (status >> key) {
        if (key == "VmRSS:") {
            status >> value;
            return value;
        }
        status.ignore(1 << 20, '\n');
    }
    return 0;
}

kestrix::platform::VideoFormat benchFormat()
{
    // MJPG at kWidth x kHeight with a single frame-rate entry of kFps.
    return {"MJPG", kWidth, kHeight, {kFps}};
}

// The simulated camera on its own, into a sink: its CPU per frame, and a
// copy of its first frames for the decode-only baseline.
double sourceOnly(int frames, std::vector<GstBuffer *> *keep)
{
    std::vector<kestrix::platform::SourceInfo> sources;
    kestrix::platform::bus()->listSources(kestrix::platform::SourceCategory::Video, &sources);
    // Opens the first video source listed; at(0) throws if there is none.
    auto camera = kestrix::platform::bus()->openCamera(sources.at(0), nullptr);
    GstElement *pipeline = gst_pipeline_new(nullptr);
    GstElement *source = camera->createSourceElement(benchFormat());
    GstElement *sink = gst_element_factory_make("appsink", nullptr);
    // With sync off the sink takes frames as fast as they arrive; max-buffers limits how many wait
    // in its queue.
    g_object_set(sink, "sync", FALSE, "max-buffers", 4, nullptr);
    gst_bin_add_many(GST_BIN(pipeline), source, sink, nullptr);
    gst_element_link(source, sink);
    gst_element_set_state(pipeline, GST_STATE_PLAYING);
    double start = 0;
    // Pulls frames + 1 samples; timing starts at the first, so it covers frames frames. For 90
    // that is 91 pulls.
    for (int i = 0; i <= frames; ++i) {
        GstSample *sample = gst_app_sink_pull_sample(GST_APP_SINK(sink));
        if (!sample)
            break;
        if (i == 0)
            start = cpuSeconds(); // the page is drawn and encoded before the first frame
        // Up to 60 encoded frames are kept with an extra reference; main releases them at the end.
        if (keep->size() < 60)
            keep->push_back(gst_buffer_ref(gst_sample_get_buffer(sample)));
        gst_sample_unref(sample);
    }
    const double perFrame = (cpuSeconds() - start) / frames;
    gst_element_set_state(pipeline, GST_STATE_NULL);
    gst_object_unref(pipeline);
    return perFrame;
}

double decodeOnly(int frames, const std::vector<GstBuffer *> &jpegs)
{
    GstElement *pipeline = gst_parse_launch(
        "appsrc name=src format=time is-live=false ! jpegdec ! videoconvert ! "
        "video/x-raw,format=BGRx ! fakesink sync=false",
        nullptr);
    GstElement *src = gst_bin_get_by_name(GST_BIN(pipeline), "src");
    GstCaps *caps = gst_caps_new_simple("image/jpeg", "width", G_TYPE_INT, kWidth, "height",
                                        G_TYPE_INT, kHeight, "framerate", GST_TYPE_FRACTION, kFps,
                                        1, nullptr);
    // Block makes a push wait once 8 << 20 = 8388608 bytes are queued, so feeding cannot run ahead
    // of decoding without limit.
    g_object_set(src, "caps", caps, "max-bytes", guint64(8 << 20), "block", TRUE, nullptr);
    gst_caps_unref(caps);
    gst_element_set_state(pipeline, GST_STATE_PLAYING);
    const double start = cpuSeconds();
    for (int i = 0; i < frames; ++i) {
        // Each push gets a fresh copy because pushing hands the buffer over, while the kept
        // references must stay valid for the next cycle. Timestamps are i / 30 s.
        GstBuffer *buffer = gst_buffer_copy(jpegs[i % jpegs.size()]);
        GST_BUFFER_PTS(buffer) = gst_util_uint64_scale(i, GST_SECOND, kFps);
        gst_app_src_push_buffer(GST_APP_SRC(src), buffer);
    }
    // End of stream, then a wait for EOS or an error, so the clock stops only after every frame
    // has been decoded.
    gst_app_src_end_of_stream(GST_APP_SRC(src));
    GstBus *bus = gst_element_get_bus(pipeline);
    gst_message_unref(gst_bus_timed_pop_filtered(
        bus, GST_CLOCK_TIME_NONE, GstMessageType(GST_MESSAGE_EOS | GST_MESSAGE_ERROR)));
    const double perFrame = (cpuSeconds() - start) / frames;
    gst_object_unref(bus);
    gst_object_unref(src);
    gst_element_set_state(pipeline, GST_STATE_NULL);
    gst_object_unref(pipeline);
    return perFrame;
}

struct PreviewFigures {
    // CPU seconds per frame the poller received, including the source's share.
    double cpuPerFrame = 0;
    // Frames the poller received, against produced, the renderer's count over the same span.
    int delivered = 0;
    int produced = 0;
    // Resident size in kB, taken after 30 delivered frames and at the end.
    long rssAfterWarmUp = 0, rssEnd = 0;
};

// The Heron's live path: Smart Tee, decoder, zoom, grabber, renderer; a
// reader polling every 10 ms as the live view does.
PreviewFigures fullPreview(int frames, bool zoom)
{
    PreviewFigures f;
    int count = 0, index = -1;
    char text[32];
    GetDirectXObject(0, 0);
    // Lists the resolution strings until a call fails and keeps the last index matching 1920 x
    // 1080 MJPG.
    for (int i = 0; GetResolutionInfo(&count, text, i) == PLEXO_S_OK; ++i)
        if (!std::strcmp(text, "MJPG,1920x1080"))
            index = i;
    // zoom selects the Simple initialiser; otherwise the Advance initialiser is used.
    const PlexoResult built = zoom ? InitializePreviewVideo_SetStreamFormat_Simple(index, kFps, 0, 0)
                                   : InitializePreviewVideo_SetStreamFormat_Advance(index, kFps, 0, 0, 0);
    if (index < 0 || built != 0
        || StartPreviewVideo() != 0) {
        std::fprintf(stderr, "bench-preview: the preview does not start\n");
        std::exit(1);
    }
    // Room for one frame at 4 bytes per pixel.
    std::vector<unsigned char> frame(size_t(kWidth) * kHeight * 4);
    int got = 0;
    // The first delivered frame ends warm-up, so startup costs stay out of the timing.
    while (!got) { // warm-up: the first frame
        CaptureStillImageToFile2(frame.data(), &got);
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    int renderedStart = 0, rendered = 0;
    // The value GetFrameRate returns is used as a running count of rendered frames; only
    // differences from this start value are counted.
    GetFrameRate(&renderedStart);
    const double start = cpuSeconds();
    while (rendered - renderedStart < frames) {
        CaptureStillImageToFile2(frame.data(), &got);
        f.delivered += got;
        // The size after 30 delivered frames is the baseline for the growth percentage.
        if (f.delivered == 30)
            f.rssAfterWarmUp = residentKb();
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
        GetFrameRate(&rendered);
    }
    // Divides by frames delivered rather than frames rendered, so dropped frames raise the cost
    // per frame.
    f.cpuPerFrame = (cpuSeconds() - start) / f.delivered;
    f.produced = rendered - renderedStart;
    // The frame drawn last may still be waiting for the next poll.
    for (int i = 0; i < 3; ++i) {
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
        CaptureStillImageToFile2(frame.data(), &got);
        f.delivered += got;
    }
    f.rssEnd = residentKb();
    StopPreviewVideo();
    UninitializePreviewVideo();
    // Teardown runs in the reverse order of setup: stop, uninitialise, then release.
    ReleaseDirectXObject();
    return f;
}

} // namespace

int main(int argc, char **argv)
{
    // The backend is read when the library loads, so the program sets the variables and restarts
    // itself with the same arguments; in the restarted process the variables exist and this block
    // is skipped.
    if (!getenv("PLEXO_PLATFORM")) { // the library chooses its backend when it loads
        setenv("PLEXO_PLATFORM", "sim", 1);
        setenv("PLEXO_SIM", "heron", 1);
        execv("/proc/self/exe", argv);
    }
    const int frames = argc > 1 ? std::atoi(argv[1]) : 300;
    std::vector<GstBuffer *> jpegs;
    // 90 source frames give the source's own cost and the 60 frames the baseline decodes in a
    // loop.
    const double source = sourceOnly(90, &jpegs);
    const double baseline = decodeOnly(frames, jpegs);
    // The Heron's chain with the zoom stage, or "nozoom" for the chain without it.
    const bool zoom = !(argc > 2 && !std::strcmp(argv[2], "nozoom"));
    const PreviewFigures preview = fullPreview(frames, zoom);
    // Subtracting the simulated camera's cost leaves what the preview chain itself spends per
    // frame.
    const double chain = preview.cpuPerFrame - source;
    std::printf("source %.3f ms/frame\n", source * 1e3);
    std::printf("baseline %.3f ms/frame\n", baseline * 1e3);
    std::printf("preview %.3f ms/frame\n", chain * 1e3);
    std::printf("ratio %.3f\n", chain / baseline);
    // Frames rendered but never delivered to the poller; the count never goes below zero.
    std::printf("lost %d frames\n", std::max(0, preview.produced - preview.delivered));
    // Growth relative to the warm-up size; 200000 kB to 202000 kB prints 1.00 %. It prints 0 if
    // warm-up was never sampled.
    std::printf("rss_growth %.2f %%\n",
                preview.rssAfterWarmUp
                    ? 100.0 * (preview.rssEnd - preview.rssAfterWarmUp) / preview.rssAfterWarmUp
                    : 0.0);
    // Releases the references taken in sourceOnly.
    for (GstBuffer *b : jpegs)
        gst_buffer_unref(b);
    return 0;
}
