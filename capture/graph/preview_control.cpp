// SPDX-License-Identifier: GPL-2.0-or-later
// Running the preview: start, stop, pause, state changes, frame count, native size, stream
// rate, events.
#include "graph_links.h"
#include "graph_state.h"
#include "platform/log.h"
#include "plexo_view.h"
#include "recording.h"
#include "renderer.h"
#include "state.h"

#include <gst/gst.h>

using kestrix::platform::LogLevel;
using kestrix::platform::logAt;
namespace logcat = kestrix::platform::logcat;

namespace plexo {

namespace {

// A camera that never starts must not hang the caller.
constexpr unsigned kStartTimeoutMs = 5000;

// Maps exact sizes to codes 2–11; any other size, such as 1366×768, gives 0, which
// GetNativeVideoSize reports as a failure.
int resolutionCodeFor(int width, int height)
{
    struct Size {
        int width, height, code;
    };
    static const Size sizes[] = {{640, 480, 2},   {800, 600, 3},    {1024, 768, 4},
                                 {1280, 720, 5},  {1280, 800, 6},   {1280, 960, 7},
                                 {1280, 1024, 8}, {1600, 1200, 9},  {1920, 1080, 10},
                                 {2048, 1536, 11}};
    for (const Size &size : sizes)
        if (size.width == width && size.height == height)
            return size.code;
    return 0;
}

bool isFromSource(GstMessage *message)
{
    // Walks up the parent chain, so a message from a pad or a child of the source also counts as
    // coming from the source.
    for (GstObject *o = GST_MESSAGE_SRC(message); o; o = GST_OBJECT_PARENT(o))
        if (o == GST_OBJECT(mediaGraph().source))
            return true;
    return false;
}

// The rate in the caps the camera source's pad carries; false before they are
// negotiated. Fixed caps without a rate leave it 0/1: unknown.
bool negotiatedRate(GstElement *source, int *numerator, int *denominator)
{
    // A source without a static "src" pad returns false, and the caller falls back to
    // graph.format.fps.
    GstPad *pad = gst_element_get_static_pad(source, "src");
    if (!pad)
        return false;
    GstCaps *caps = gst_pad_get_current_caps(pad);
    gst_object_unref(pad);
    if (!caps)
        return false;
    // Only the first structure is read; the caller's values are left as they were when it has no
    // "framerate" field.
    if (gst_caps_get_size(caps) > 0)
        gst_structure_get_fraction(gst_caps_get_structure(caps, 0), "framerate", numerator,
                                   denominator);
    gst_caps_unref(caps);
    return true;
}

} // namespace

GstBusSyncReply onBusMessage(GstBus *, GstMessage *message, gpointer)
{
    // Runs for every message, including ones that are dropped, so a recording failure wakes the
    // waits in recording.cpp at once rather than at the next poll.
    noteRecordingError(message);
    // Only errors and warnings wait for OnHandleGraphEvent; the rest would
    // pile up on a bus that is read only when the program asks.
    const GstMessageType type = GST_MESSAGE_TYPE(message);
    return type == GST_MESSAGE_ERROR || type == GST_MESSAGE_WARNING ? GST_BUS_PASS : GST_BUS_DROP;
}

PlexoResult resultForError(const GError *error)
{
    // For example, NO_SPACE_LEFT gives PLEXO_E_DISK_FULL; any other domain or code, or a null
    // error, gives PLEXO_E_FAIL.
    if (error && error->domain == GST_RESOURCE_ERROR) {
        switch (error->code) {
        case GST_RESOURCE_ERROR_NO_SPACE_LEFT:
            return PLEXO_E_DISK_FULL;
        case GST_RESOURCE_ERROR_NOT_FOUND:
        case GST_RESOURCE_ERROR_OPEN_WRITE:
        case GST_RESOURCE_ERROR_OPEN_READ_WRITE:
            return PLEXO_E_FILE_NOT_FOUND;
        case GST_RESOURCE_ERROR_WRITE:
        case GST_RESOURCE_ERROR_SEEK:
        case GST_RESOURCE_ERROR_CLOSE:
            return PLEXO_E_FILE_INVALID; // the file was changed or removed under us
        default:
            break;
        }
    }
    return PLEXO_E_FAIL;
}

} // namespace plexo

using namespace plexo;

extern "C" {

PLEXO_API PlexoResult StartPreviewVideo(void)
{
    MediaGraph &graph = mediaGraph();
    std::lock_guard lock(graph.mutex);
    if (!graph.pipeline)
        return PLEXO_E_FAIL;
    // A graph already running (3) succeeds without touching the pipeline.
    if (graph.previewState == 3)
        return PLEXO_S_OK;
    // Waits at most kStartTimeoutMs; previewState becomes 3 only on success, so a failed start
    // keeps the earlier state.
    const PlexoResult result = runGraph(kStartTimeoutMs);
    if (result == PLEXO_S_OK)
        graph.previewState = 3;
    return result;
}

PLEXO_API PlexoResult StopPreviewVideo(void)
{
    MediaGraph &graph = mediaGraph();
    std::lock_guard lock(graph.mutex);
    // The recording is closed before the graph stops, so the file writer still receives its
    // end-of-stream while the pipeline is in its current state.
    finaliseRecording();
    const PlexoResult result = stopGraph();
    graph.previewState = 1;
    return result;
}

PLEXO_API PlexoResult PauseStream(void)
{
    MediaGraph &graph = mediaGraph();
    std::lock_guard lock(graph.mutex);
    if (!graph.pipeline)
        return PLEXO_E_FAIL;
    const PlexoResult result =
        gst_element_set_state(graph.pipeline, GST_STATE_PAUSED) == GST_STATE_CHANGE_FAILURE
            ? PLEXO_E_FAIL
            : PLEXO_S_OK;
    // 2 marks the graph as paused; StartPreviewVideo runs it again because it checks only for 3.
    graph.previewState = 2;
    return result;
}

PLEXO_API PlexoResult ChangePreviewState(int stop, int *state)
{
    MediaGraph &graph = mediaGraph();
    std::lock_guard lock(graph.mutex);
    // The pointer is checked first, so a null state always gives PLEXO_E_POINTER, even without a
    // pipeline.
    if (!state)
        return PLEXO_E_POINTER;
    // No pipeline is reported as stopped (1), with success.
    if (!graph.pipeline) {
        *state = 1;
        return PLEXO_S_OK;
    }
    if (stop) {
        finaliseRecording();
        const PlexoResult result = stopGraph();
        graph.previewState = 1;
        *state = 1;
        return result;
    }
    // A start request while already at 3 returns at once, without calling runGraph.
    if (graph.previewState == 3) {
        *state = 3;
        return PLEXO_S_OK;
    }
    const PlexoResult result = runGraph(kStartTimeoutMs);
    graph.previewState = 3;
    *state = 3;
    return result;
}

PLEXO_API void GetFrameRate(int *frames)
{
    MediaGraph &graph = mediaGraph();
    std::lock_guard lock(graph.mutex);
    if (!frames)
        return;
    // Without a renderer the count is 0; otherwise renderedFrames() is truncated to int.
    if (!graph.renderer) {
        logAt(logcat::Graph, LogLevel::Error, "QueryInterface IID_IQualProp fail !!!!");
        *frames = 0;
        return;
    }
    *frames = int(renderedFrames());
}

PLEXO_API PlexoResult GetNativeVideoSize(int *width, int *height, int *resolutionCode)
{
    MediaGraph &graph = mediaGraph();
    std::lock_guard lock(graph.mutex);
    if (!width || !height || !resolutionCode)
        return PLEXO_E_POINTER;
    // Writes 640×480 as defaults but leaves resolutionCode unchanged.
    if (!graph.renderer) {
        *width = 640;
        *height = 480;
        return PLEXO_E_FAIL;
    }
    int w = 0, h = 0;
    if (!rendererVideoSize(&w, &h)) {
        // Before the first frame the renderer will get the stream's size.
        w = graph.format.width;
        h = graph.format.height;
    }
    // For example, 1920×1080 gives code 10 and success, while 1366×768 writes the size with code 0
    // and fails.
    if (w <= 0 || h <= 0) {
        *resolutionCode = 0;
        return PLEXO_E_FAIL;
    }
    *width = w;
    *height = h;
    *resolutionCode = resolutionCodeFor(w, h);
    return *resolutionCode ? PLEXO_S_OK : PLEXO_E_FAIL;
}

PLEXO_API PlexoResult GetStreamFrameRate(int *numerator, int *denominator)
{
    MediaGraph &graph = mediaGraph();
    std::lock_guard lock(graph.mutex);
    if (!numerator || !denominator)
        return PLEXO_E_POINTER;
    *numerator = 0;
    *denominator = 1;
    // The outputs were preset to 0/1, so every failure path leaves them meaning "unknown".
    if (!graph.pipeline || !graph.source)
        return PLEXO_E_FAIL;
    // The pipeline's own state: a start that failed may still have left previewState at 3.
    GstState state = GST_STATE_NULL;
    // A timeout of 0 reads the current state without waiting for a change still in progress.
    gst_element_get_state(graph.pipeline, &state, nullptr, 0);
    if (state < GST_STATE_PAUSED)
        return PLEXO_E_FAIL;
    int num = 0, den = 1;
    // For example, with caps not yet set and a stored format of 30 fps, the result is 30/1.
    if (!negotiatedRate(graph.source, &num, &den)) {
        // A live source negotiates on its streaming thread, just after the start.
        num = graph.format.fps;
        den = 1;
    }
    if (num <= 0 || den <= 0) {
        logAt(logcat::Graph, LogLevel::Debug, "stream frame rate unknown (%d/%d)", num, den);
        return PLEXO_E_FAIL;
    }
    *numerator = num;
    *denominator = den;
    return PLEXO_S_OK;
}

PLEXO_API PlexoResult OnHandleGraphEvent(void)
{
    MediaGraph &graph = mediaGraph();
    std::lock_guard lock(graph.mutex);
    // A missing bus fails before any recording check is made.
    if (!graph.bus)
        return PLEXO_E_POINTER;
    // Checked first, so a removed or replaced file is reported even when the bus holds no
    // messages.
    PlexoResult remembered = recordingFileProblem();
    if (remembered != PLEXO_S_OK) {
        logAt(logcat::Graph, LogLevel::Error, "hr = 0x%.8X", unsigned(remembered));
        finaliseRecording(); // what was written before stays with the old file
    }
    // Only errors and warnings are popped; warnings are dropped without being logged.
    while (GstMessage *message = gst_bus_pop_filtered(
               graph.bus, GstMessageType(GST_MESSAGE_ERROR | GST_MESSAGE_WARNING))) {
        if (GST_MESSAGE_TYPE(message) == GST_MESSAGE_ERROR) {
            GError *error = nullptr;
            gst_message_parse_error(message, &error, nullptr);
            const bool deviceLost = isFromSource(message);
            const bool recording = isRecordingMessage(message);
            // Once a recording failure has been reported, later errors from its branch are
            // discarded without a log.
            if (recording && recordingFailureReported()) {
                g_clear_error(&error);
                gst_message_unref(message);
                continue;
            }
            // The recording's first error names the cause; the ones that
            // follow it through the branch only echo it.
            if (!deviceLost && !(recording && remembered != PLEXO_S_OK))
                remembered = resultForError(error);
            // Device loss logs 0 and leaves remembered as it was, so the call returns the earlier
            // file result or success.
            logAt(logcat::Graph, LogLevel::Error, "hr = 0x%.8X",
                  unsigned(deviceLost ? 0 : resultForError(error)));
            g_clear_error(&error);
            if (recording)
                noteRecordingFailureReported();
            if (recording || deviceLost)
                finaliseRecording(); // keep what was written playable
            gst_message_unref(message);
            // The break leaves any remaining messages on the bus for the next call.
            if (deviceLost)
                break;
            continue;
        }
        gst_message_unref(message);
    }
    // A branch broken with no error message is reported once as PLEXO_E_FAIL; finaliseRecording
    // clears graph.recording, so the next call returns success.
    if (remembered == PLEXO_S_OK && recordingBranchBroken()) {
        logAt(logcat::Graph, LogLevel::Error, "hr = 0x%.8X", unsigned(PLEXO_E_FAIL));
        remembered = PLEXO_E_FAIL;
        noteRecordingFailureReported();
        finaliseRecording();
    }
    return remembered;
}

PLEXO_API void VideoWindow_Show(void)
{
    MediaGraph &graph = mediaGraph();
    std::lock_guard lock(graph.mutex);
    // Does nothing until a video window exists.
    if (graph.videoWindow)
        setVideoVisible(true);
}

PLEXO_API void VideoWindow_Hide(void)
{
    MediaGraph &graph = mediaGraph();
    std::lock_guard lock(graph.mutex);
    if (graph.videoWindow)
        setVideoVisible(false);
}

PLEXO_API PlexoResult RepaintFullScreenVideo(void)
{
    MediaGraph &graph = mediaGraph();
    std::lock_guard lock(graph.mutex);
    if (!graph.videoWindow)
        return PLEXO_S_OK;
    // No window counts as success; otherwise the placement's own result is returned.
    return placeVideoFullWindow();
}

} // extern "C"
