// SPDX-License-Identifier: GPL-2.0-or-later
// Video file services: picture size and first frame of a recorded file, in pipelines of their own.
#include "graph_links.h"
#include "platform/log.h"
#include "plexo.h"

#include <gst/gst.h>
#include <gst/pbutils/pbutils.h>
#include <gst/video/video.h>

#include <cstring>
#include <string>
#include <sys/stat.h>

using kestrix::platform::logLine;

namespace {

// A file that does not decode must not hang the caller.
constexpr GstClockTime kFirstFrameTimeout = 5 * GST_SECOND;

void progress(int step)
{
    if (step == 1)
        logLine(" ######################## Enter GrabVideoThumbnail !!! ######################## ");
    else
        logLine(" ######################## Enter GrabVideoThumbnail %d !!! ######################## ",
                step);
}

std::string utf8(const wchar_t *text)
{
    std::string out;
    for (; *text; ++text) {
        const uint32_t c = uint32_t(*text);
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

bool fileExists(const std::string &path)
{
    struct stat st;
    return stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode);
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
    GError *error = nullptr;
    GstDiscoverer *discoverer = gst_discoverer_new(kFirstFrameTimeout, &error);
    if (!discoverer) {
        logLine("CoCreateInstance CLSID_FilterGraph fail !!!");
        g_clear_error(&error);
        return;
    }
    gchar *uri = gst_filename_to_uri(file, nullptr);
    GstDiscovererInfo *info = uri ? gst_discoverer_discover_uri(discoverer, uri, &error) : nullptr;
    if (!info || gst_discoverer_info_get_result(info) != GST_DISCOVERER_OK) {
        logLine("pGraphBuilder RenderFile fail !!!");
    } else {
        GList *streams = gst_discoverer_info_get_video_streams(info);
        if (streams) {
            auto *video = GST_DISCOVERER_VIDEO_INFO(streams->data);
            *width = int(gst_discoverer_video_info_get_width(video));
            *height = int(gst_discoverer_video_info_get_height(video));
        }
        gst_discoverer_stream_info_list_free(streams);
    }
    if (info)
        gst_discoverer_info_unref(info);
    g_clear_error(&error);
    g_free(uri);
    g_object_unref(discoverer);
}

PLEXO_API int GrabVideoThumbnail(const wchar_t *file, unsigned char *frame)
{
    progress(1);
    if (!file || !frame)
        return PLEXO_E_POINTER;
    const std::string path = utf8(file);
    GstElement *sink = gst_element_factory_make("fakesink", "Grabber");
    if (!sink) {
        logLine("Could not create CLSID_SampleGrabber");
        return -1;
    }
    progress(2);
    if (!fileExists(path)) {
        gst_object_unref(gst_object_ref_sink(sink));
        logLine("hr = 0x%.8X", 0x80070002u);
        logLine("Could not load the media file");
        return PlexoResult(0x80070002);
    }
    GstElement *pipeline = gst_pipeline_new("thumbnail");
    GstElement *source = gst_element_factory_make("filesrc", "Source");
    GstElement *decode = gst_element_factory_make("decodebin", nullptr);
    GstElement *convert = gst_element_factory_make("videoconvert", nullptr);
    GstElement *format = gst_element_factory_make("capsfilter", nullptr);
    if (!source || !decode || !convert || !format) {
        logLine("Could not create source filter");
        for (GstElement *e : {source, decode, convert, format, sink})
            if (e)
                gst_object_unref(gst_object_ref_sink(e));
        gst_object_unref(pipeline);
        return PLEXO_E_FAIL;
    }
    progress(3);
    g_object_set(source, "location", path.c_str(), nullptr);
    GstCaps *caps = gst_caps_from_string("video/x-raw,format=BGRx");
    g_object_set(format, "caps", caps, nullptr);
    gst_caps_unref(caps);
    g_object_set(sink, "enable-last-sample", TRUE, "sync", FALSE, nullptr);
    gst_bin_add_many(GST_BIN(pipeline), source, decode, convert, format, sink, nullptr);
    gst_element_link(source, decode);
    gst_element_link_many(convert, format, sink, nullptr);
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
    progress(5);
    gst_element_set_state(pipeline, GST_STATE_PAUSED);
    progress(6);
    // Preroll delivers the first frame; wait for it, but not for ever.
    const GstStateChangeReturn state =
        gst_element_get_state(pipeline, nullptr, nullptr, kFirstFrameTimeout);
    progress(7);
    int result = PLEXO_E_FAIL;
    GstSample *sample = nullptr;
    if (state == GST_STATE_CHANGE_SUCCESS) {
        g_object_get(sink, "last-sample", &sample, nullptr);
    } else if (state == GST_STATE_CHANGE_ASYNC) {
        result = plexo::kTimeout;
    } else {
        logLine("Could not connect source filter to grabber");
    }
    progress(8);
    if (sample) {
        logLine("Enter BufferCB !!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!");
        GstVideoInfo info;
        GstVideoFrame video;
        if (gst_video_info_from_caps(&info, gst_sample_get_caps(sample))
            && gst_video_frame_map(&video, &info, gst_sample_get_buffer(sample), GST_MAP_READ)) {
            progress(9);
            const size_t rowBytes = size_t(GST_VIDEO_FRAME_WIDTH(&video)) * 4;
            const size_t height = GST_VIDEO_FRAME_HEIGHT(&video);
            const auto *rows = static_cast<const uint8_t *>(GST_VIDEO_FRAME_PLANE_DATA(&video, 0));
            const size_t stride = GST_VIDEO_FRAME_PLANE_STRIDE(&video, 0);
            // 32-bit rows bottom-up, as the live frames.
            for (size_t y = 0; y < height; ++y)
                std::memcpy(frame + (height - 1 - y) * rowBytes, rows + y * stride, rowBytes);
            gst_video_frame_unmap(&video);
            result = 1;
        }
        logLine("Enter BufferCB END !!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!!");
        gst_sample_unref(sample);
    }
    progress(10);
    gst_element_set_state(pipeline, GST_STATE_NULL);
    gst_object_unref(pipeline);
    progress(11);
    return result;
}

} // extern "C"
