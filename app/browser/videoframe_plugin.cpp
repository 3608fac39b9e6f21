// SPDX-License-Identifier: GPL-2.0-or-later
// The video-frame plug-in: one frame of a video file through OpenCV's video reader.
#include "browser/videoframe_plugin.h"

#include <opencv2/core.hpp>
#include <opencv2/core/utils/logger.hpp>
#include <opencv2/videoio.hpp>

#include <mutex>

extern "C" __attribute__((visibility("default"))) int
kestrix_read_video_frame(const char *path, kestrix_frame_sink sink, void *context)
{
    if (!path || !sink)
        return 0;
    // Unreadable files are expected here; the caller's blank icon says enough.
    static std::once_flag quiet;
    std::call_once(quiet, [] { cv::utils::logging::setLogLevel(cv::utils::logging::LOG_LEVEL_SILENT); });
    try {
        cv::VideoCapture capture(path, cv::CAP_FFMPEG);
        if (!capture.isOpened())
            return 0;
        capture.set(cv::CAP_PROP_POS_FRAMES, 1.0);
        cv::Mat frame;
        if (!capture.read(frame) || frame.empty() || frame.type() != CV_8UC3)
            return 0;
        sink(context, frame.data, frame.cols, frame.rows, int(frame.step));
        return 1;
    } catch (const cv::Exception &) {
        return 0;
    }
}
