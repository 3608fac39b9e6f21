// SPDX-License-Identifier: GPL-2.0-or-later
// Pulls the simulated camera's frames on a thread of its own and hands each to a callback.
#pragma once

#include "platform/camera.h"

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <thread>

typedef struct _GstElement GstElement;

namespace kestrix::uvcemu {

class FramePump
{
public:
    using FrameCallback = std::function<void(const uint8_t *data, size_t size)>;

    // Starts the camera's own source for `format` (its first rate is the pace).
    static std::unique_ptr<FramePump> start(platform::Camera &camera,
                                            const platform::VideoFormat &format,
                                            FrameCallback callback, int *error);
    ~FramePump(); // stops and joins

private:
    FramePump(GstElement *pipeline, GstElement *sink, FrameCallback callback);
    void run();

    GstElement *pipeline_;
    GstElement *sink_;
    FrameCallback callback_;
    std::atomic<bool> stopping_{false};
    std::thread thread_;
};

} // namespace kestrix::uvcemu
