// SPDX-License-Identifier: GPL-2.0-or-later
// Video file services: picture size and first frame of a recorded file, in pipelines of their own.
#include "graph_links.h"
#include "platform/log.h"
#include "plexo.h"
#include "wide_text.h"

#include <gst/gst.h>
#include <gst/video/video.h>

#include <cstring>
#include <list>
#include <mutex>
#include <string>
#include <sys/stat.h>

using kestrix::platform::LogLevel;
using kestrix::platform::logAt;
namespace logcat = kestrix::platform::logcat;

namespace {

// A file that does not decode must not hang the caller.
constexpr GstClockTime kFirstFrameTimeout = 5 * GST_SECOND;

void progress(int step)
{
    if (step == 1)
        logAt(logcat::Files, LogLevel::Debug,
              " ######################## Enter GrabVideoThumbnail !!! ######################## ");
    else
        logAt(logcat::Files, LogLevel::Debug,
              " ######################## Enter GrabVideoThumbnail %d !!! ######################## ",
              step);
}

bool fileExists(const std::string &path)
{
    struct stat st;
    return stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

// The size GetVideoFileSize last told for a path: callers size the
// thumbnail's buffer from it, so the thumbnail is made exactly that size even
// when the file's header says another or the file changed in between.
class ToldSizes
{
public:
    void remember(const std::string &path, int width, int height)
    {
        std::lock_guard lock(mutex_);
        forget(path);
        entries_.push_front({path, width, height});
        if (entries_.size() > 256)
            entries_.pop_back();
    }
    bool find(const std::string &path, int *width, int *height)
    {
        std::lock_guard lock(mutex_);
        for (const Entry &entry : entries_)
            if (entry.path == path) {
                *width = entry.width;
                *height = entry.height;
                return true;
            }
        return false;
    }

private:
    struct Entry {
        std::string path;
        int width, height;
    };
    void forget(const std::string &path)
    {
        entries_.remove_if([&](const Entry &entry) { return entry.path == path; });
    }
    std::mutex mutex_;
    std::list<Entry> entries_;
};

ToldSizes &toldSizes()
{
    static ToldSizes sizes;
    return sizes;
}

// Decodes the first video frame of a file as BGRx, scaled to width x height
// when both are given. 1 with *sample set, the timeout, or PLEXO_E_FAIL.
int decodeFirstFrame(const std::string &path, int width, int height, GstSample **sample,
                     bool logSteps)
{
    *sample = nullptr;
    GstElement *pipeline = gst_pipeline_new("thumbnail");
    GstElement *source = gst_element_factory_make("filesrc", "Source");
    GstElement *decode = gst_element_factory_make("decodebin", nullptr);
    GstElement *convert = gst_element_factory_make("videoconvert", nullptr);
    GstElement *scale = gst_element_factory_make("videoscale", nullptr);
    GstElement *format = gst_element_factory_make("capsfilter", nullptr);
    GstElement *sink = gst_element_factory_make("fakesink", "Grabber");
    if (!source || !decode || !convert || !scale || !format || !sink) {
        logAt(logcat::Files, LogLevel::Error, "Could not create source filter");
        for (GstElement *e : {source, decode, convert, scale, format, sink})
            if (e)
                gst_object_unref(gst_object_ref_sink(e));
        gst_object_unref(pipeline);
        return PLEXO_E_FAIL;
    }
    if (logSteps)
        progress(3);
    g_object_set(source, "location", path.c_str(), nullptr);
    GstCaps *caps = gst_caps_from_string("video/x-raw,format=BGRx");
    if (width > 0 && height > 0)
        gst_caps_set_simple(caps, "width", G_TYPE_INT, width, "height", G_TYPE_INT, height,
                            nullptr);
    g_object_set(format, "caps", caps, nullptr);
    gst_caps_unref(caps);
    g_object_set(sink, "enable-last-sample", TRUE, "sync", FALSE, nullptr);
    gst_bin_add_many(GST_BIN(pipeline), source, decode, convert, scale, format, sink, nullptr);
    gst_element_link(source, decode);
    gst_element_link_many(convert, scale, format, sink, nullptr);
    if (logSteps)
        progress(4);
    // decodebin's pads appear while prerolling: link the first video pad.
    g_signal_connect(decode, "pad-added", G_CALLBACK(+[](GstElement *, GstPad *pad, gpointer data) {
                         GstPad *sinkPad = gst_element_get_static_pad(GST_ELEMENT(data), "sink");
                         GstCaps *padCaps = gst_pad_query_caps(pad, nullptr);
                         const bool video = padCaps && gst_caps_get_size(padCaps) > 0
                                            && g_str_has_prefix(gst_structure_get_name(
                                                                    gst_caps_get_structure(padCaps, 0)),
                                                                "video/");
                         if (video && !gst_pad_is_linked(sinkPad))
                             gst_pad_link(pad, sinkPad);
                         if (padCaps)
                             gst_caps_unref(padCaps);
                         gst_object_unref(sinkPad);
                     }),
                     convert);
    if (logSteps)
        progress(5);
    gst_element_set_state(pipeline, GST_STATE_PAUSED);
    if (logSteps)
        progress(6);
    // Preroll delivers the first frame; wait for it, but not for ever.
    const GstStateChangeReturn state =
        gst_element_get_state(pipeline, nullptr, nullptr, kFirstFrameTimeout);
    if (logSteps)
        progress(7);
    int result = PLEXO_E_FAIL;
    if (state == GST_STATE_CHANGE_SUCCESS) {
        g_object_get(sink, "last-sample", sample, nullptr);
        if (*sample)
            result = 1;
    } else if (state == GST_STATE_CHANGE_ASYNC) {
        result = plexo::kTimeout;
    } else {
        logAt(logcat::Files, LogLevel::Error, "Could not connect source filter to grabber");
    }
    gst_element_set_state(pipeline, GST_STATE_NULL);
    gst_object_unref(pipeline);
    return result;
}

} // namespace

extern "C" {

PLEXO_API void GetVideoFileSize(const char *file, int *width, int *height)
{
    if (!width || !height)
        return;
    *width = 0;
    *height = 0;
    if (!file || !fileExists(file))
        return;
    // The size of the first decoded picture, not of the header: the two can
    // differ, and the thumbnail is that picture.
    GstSample *sample = nullptr;
    GstVideoInfo info;
    if (decodeFirstFrame(file, 0, 0, &sample, false) == 1
        && gst_video_info_from_caps(&info, gst_sample_get_caps(sample))) {
        *width = GST_VIDEO_INFO_WIDTH(&info);
        *height = GST_VIDEO_INFO_HEIGHT(&info);
        toldSizes().remember(file, *width, *height);
    } else {
        logAt(logcat::Files, LogLevel::Error, "pGraphBuilder RenderFile fail !!!");
    }
    if (sample)
        gst_sample_unref(sample);
}

PLEXO_API int GrabVideoThumbnail(const wchar_t *file, unsigned char *frame)
{
    progress(1);
    if (!file || !frame)
        return PLEXO_E_POINTER;
    const std::string path = plexo::wideToUtf8(file, 4096);
    progress(2);
    if (!fileExists(path)) {
        logAt(logcat::Files, LogLevel::Error, "hr = 0x%.8X", unsigned(PLEXO_E_FILE_NOT_FOUND));
        logAt(logcat::Files, LogLevel::Error, "Could not load the media file");
        return PLEXO_E_FILE_NOT_FOUND;
    }
    // Without an answer from GetVideoFileSize the caller sized the buffer
    // from what that would answer: the first picture's own size.
    int width = 0, height = 0;
    toldSizes().find(path, &width, &height);
    GstSample *sample = nullptr;
    int result = decodeFirstFrame(path, width, height, &sample, true);
    progress(8);
    if (sample) {
        logAt(logcat::Files, LogLevel::Debug, "Enter BufferCB !!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!");
        result = PLEXO_E_FAIL;
        GstVideoInfo info;
        GstVideoFrame video;
        if (gst_video_info_from_caps(&info, gst_sample_get_caps(sample))
            && (!width || (GST_VIDEO_INFO_WIDTH(&info) == width
                           && GST_VIDEO_INFO_HEIGHT(&info) == height))
            && gst_video_frame_map(&video, &info, gst_sample_get_buffer(sample), GST_MAP_READ)) {
            progress(9);
            const size_t rowBytes = size_t(GST_VIDEO_FRAME_WIDTH(&video)) * 4;
            const size_t rows = GST_VIDEO_FRAME_HEIGHT(&video);
            const auto *data = static_cast<const uint8_t *>(GST_VIDEO_FRAME_PLANE_DATA(&video, 0));
            const size_t stride = GST_VIDEO_FRAME_PLANE_STRIDE(&video, 0);
            // 32-bit rows bottom-up, as the live frames.
            for (size_t y = 0; y < rows; ++y)
                std::memcpy(frame + (rows - 1 - y) * rowBytes, data + y * stride, rowBytes);
            gst_video_frame_unmap(&video);
            result = 1;
        }
        logAt(logcat::Files, LogLevel::Debug,
              "Enter BufferCB END !!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!");
        gst_sample_unref(sample);
    }
    progress(10);
    progress(11);
    return result;
}

} // extern "C"
