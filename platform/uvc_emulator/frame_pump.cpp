// SPDX-License-Identifier: GPL-2.0-or-later
// Pulls the simulated camera's frames on a thread of its own and hands each to a callback.
#include "frame_pump.h"

#include <cerrno>
#include <gst/app/gstappsink.h>
#include <gst/gst.h>

namespace kestrix::uvcemu {

// Initializes GStreamer if needed, failing with -ENODEV, then links the camera's source element
// into an appsink. error gets 0 or a negative errno. Elements not yet in a bin are floating, so
// ref_sink followed by unref frees them.
std::unique_ptr<FramePump> FramePump::start(platform::Camera &camera,
                                            const platform::VideoFormat &format,
                                            FrameCallback callback, int *error)
{
    if (!gst_is_initialized() && !gst_init_check(nullptr, nullptr, nullptr)) {
        *error = -ENODEV;
        return nullptr;
    }
    GstElement *source = camera.createSourceElement(format);
    GstElement *sink = gst_element_factory_make("appsink", nullptr);
    if (!source || !sink) {
        for (GstElement *e : {source, sink})
            if (e)
                gst_object_unref(gst_object_ref_sink(e));
        *error = -EIO;
        return nullptr;
    }
    // A camera keeps no backlog: frames nobody takes in time are dropped.
    g_object_set(sink, "max-buffers", 2u, "drop", TRUE, "sync", FALSE, nullptr);
    GstElement *pipeline = gst_pipeline_new(nullptr);
    gst_bin_add_many(GST_BIN(pipeline), source, sink, nullptr);
    if (!gst_element_link(source, sink)
        || gst_element_set_state(pipeline, GST_STATE_PLAYING) == GST_STATE_CHANGE_FAILURE) {
        gst_element_set_state(pipeline, GST_STATE_NULL);
        // Unreferencing the pipeline also frees the two elements it now holds.
        gst_object_unref(pipeline);
        *error = -EIO;
        return nullptr;
    }
    *error = 0;
    return std::unique_ptr<FramePump>(new FramePump(pipeline, sink, std::move(callback)));
}

// The thread starts here, so the callback may run before start returns.
FramePump::FramePump(GstElement *pipeline, GstElement *sink, FrameCallback callback)
    : pipeline_(pipeline)
    , sink_(sink)
    , callback_(std::move(callback))
{
    thread_ = std::thread([this] { run(); });
}

// The thread sees stopping_ within one 50 ms pull timeout. The pipeline is stopped only after the
// join, so no pull is in flight.
FramePump::~FramePump()
{
    stopping_ = true;
    thread_.join();
    gst_element_set_state(pipeline_, GST_STATE_NULL);
    gst_object_unref(pipeline_);
}

// The bounded pull lets stopping_ be rechecked. The callback runs on this thread, and the data is
// valid only during the call.
void FramePump::run()
{
    while (!stopping_) {
        GstSample *sample =
            gst_app_sink_try_pull_sample(GST_APP_SINK(sink_), 50 * GST_MSECOND);
        if (!sample)
            continue;
        GstBuffer *buffer = gst_sample_get_buffer(sample);
        GstMapInfo map;
        if (buffer && gst_buffer_map(buffer, &map, GST_MAP_READ)) {
            callback_(map.data, map.size);
            gst_buffer_unmap(buffer, &map);
        }
        gst_sample_unref(sample);
    }
}

} // namespace kestrix::uvcemu
