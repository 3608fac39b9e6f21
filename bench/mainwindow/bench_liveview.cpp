// SPDX-License-Identifier: GPL-2.0-or-later
// The live view on the simulated camera at MJPG 1920x1080 and 2048x1536, 30 fps, in an
// 800x600 view: frames shown per second; CPU time per shown frame against a plain decode
// of the same camera's frames (jpegdec ! videoconvert ! BGRx ! fakesink) in the same run,
// split into decode, copies, scale (on the grab thread and in the paint) and paint; the
// size the library decoded the view's frames at; the age of each frame when painted, read
// from the time code the simulated camera stamps on it; and the CPU of the whole program
// while the picture is frozen.
// Usage: bench-liveview [seconds per measurement (10)] [--live-only]. Runs on the
// simulated camera (PLEXO_PLATFORM=sim, PLEXO_SIM=egret unless set otherwise).
// --live-only leaves out the plain decode and the ratios (for a profiler's run;
// the plain decode alone is `bench-liveview --plain-decode WIDTH HEIGHT SECONDS`).
#include "mainwindow/plexocapture.h"
#include "mainwindow/viewwidget.h"
#include "page_painter.h"
#include "thread_cpu.h"

#include "platform/camera.h"
#include "platform/log.h"
#include "platform/platform.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QTimer>

#include <gst/gst.h>
#include <plexo.h>

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <mutex>
#include <unistd.h>
#include <string>
#include <vector>

namespace {

using kestrix::platform::sim::PagePainter;

// Counts its paints: once streaming, the widget repaints only for a new frame
// (nothing else exposes or resizes it off screen). While measuring, it also
// reads the capture time off each painted frame and keeps its age, and adds up
// the GUI thread's CPU inside the paint, which is the scale to the view.
class CountingView : public ViewWidget
{
public:
    using ViewWidget::ViewWidget;
    int shown = 0;
    bool measuring = false;
    std::vector<int> agesMs;
    int unreadable = 0;
    double paintCpu = 0;

protected:
    void paintEvent(QPaintEvent *event) override
    {
        const double start = threadCpuSeconds();
        ViewWidget::paintEvent(event);
        paintCpu += threadCpuSeconds() - start;
        ++shown;
        const QImage &frame = shownFrame();
        if (!measuring || frame.isNull())
            return;
        // The simulator runs in this process: its clock is ours.
        const bool bottomUp = shownBottomUp();
        const uchar *top = frame.constScanLine(bottomUp ? frame.height() - 1 : 0);
        const ptrdiff_t stride = bottomUp ? -ptrdiff_t(frame.bytesPerLine()) : frame.bytesPerLine();
        // The library may have decoded the frame at a half, quarter or eighth of its size.
        const int divisor = frame.width() > 0 ? std::max(1, nativeWidth() / frame.width()) : 1;
        const auto code = PagePainter::readTimecode(top, stride, frame.width() * divisor,
                                                    PagePainter::bandHeight(frame.height() * divisor),
                                                    divisor);
        if (code)
            agesMs.push_back(uint16_t(PagePainter::timecodeNow() - *code));
        else
            ++unreadable;
    }
};

// The library's calls as the program makes them, counting the frames the
// grab thread takes and the CPU it spends inside the library.
class CountingCapture : public PlexoCapture
{
public:
    std::atomic<int> taken{0};
    std::atomic<double> libraryCpu{0};
    std::atomic<int> lastWidth{0}, lastHeight{0}; // the size the view got its frames at
    int TakeViewFrame(unsigned char *dest, int capacity, int minWidth, int minHeight, int *width,
                      int *height, int *got) override
    {
        const double start = threadCpuSeconds();
        const int result =
            PlexoCapture::TakeViewFrame(dest, capacity, minWidth, minHeight, width, height, got);
        libraryCpu = libraryCpu + (threadCpuSeconds() - start); // one grab thread
        if (got && *got) {
            ++taken;
            lastWidth = *width;
            lastHeight = *height;
        }
        return result;
    }
};

// The library reports what its frame tap spent when the graph is released.
struct TapFigures {
    double decoded = 0, decodeMs = 0, copied = 0, copyMs = 0;
};
std::mutex g_tapMutex;
TapFigures g_tap;

void watchLibraryLog()
{
    static const bool echo = std::getenv("PLEXO_DEBUG") != nullptr;
    kestrix::platform::setLogSink([](const std::string &line) {
        if (echo)
            std::fprintf(stderr, "%s\n", line.c_str());
        static const QRegularExpression pattern(QStringLiteral(
            R"(^Frame tap: (\d+) decoded, ([\d.]+) ms CPU each; (\d+) copied, ([\d.]+) ms)"));
        const auto match = pattern.match(QString::fromStdString(line));
        if (!match.hasMatch())
            return;
        std::lock_guard lock(g_tapMutex);
        g_tap = {match.captured(1).toDouble(), match.captured(2).toDouble(),
                 match.captured(3).toDouble(), match.captured(4).toDouble()};
    });
}

void printAges(std::vector<int> ages, int unreadable, double framePeriodMs)
{
    std::printf("frame_period %.1f ms\n", framePeriodMs);
    std::printf("unreadable_frames %d frames\n", unreadable);
    if (ages.empty())
        return;
    std::sort(ages.begin(), ages.end());
    double sum = 0;
    for (int age : ages)
        sum += age;
    const size_t p99 = std::min(ages.size() - 1, size_t(ages.size() * 0.99));
    const auto late = ages.end() - std::upper_bound(ages.begin(), ages.end(), framePeriodMs);
    std::printf("age_mean %.1f ms\n", sum / ages.size());
    std::printf("age_p99 %d ms\n", ages[p99]);
    std::printf("age_max %d ms\n", ages.back());
    std::printf("late_frames %d frames\n", int(late));
}

// Resident set size in kB, from /proc/self/status.
long residentKb()
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray &line : status.readAll().split('\n'))
        if (line.startsWith("VmRSS:"))
            return line.mid(6).trimmed().split(' ').value(0).toLong();
    return -1;
}

void wait(double seconds)
{
    // A plain event loop: the waiting itself must not spin.
    QEventLoop loop;
    QTimer::singleShot(int(seconds * 1000), &loop, &QEventLoop::quit);
    loop.exec();
}

std::atomic<int> decodedFrames{0};

GstPadProbeReturn countFrame(GstPad *, GstPadProbeInfo *, gpointer)
{
    ++decodedFrames;
    return GST_PAD_PROBE_OK;
}

struct PlainCost {
    double perFrame = -1; // seconds of CPU per frame, camera included
    double camera = 0;    // of which the camera's own thread
};

// CPU per frame of the plain decode, fed by the same simulated camera through a
// queue, so that the camera's own work shows on a thread of its own.
PlainCost plainDecodeCost(int width, int height, double seconds)
{
    using namespace kestrix::platform;
    int error = 0;
    std::unique_ptr<DeviceBus> bus = createBusFromEnvironment();
    std::vector<SourceInfo> sources;
    if (!bus || bus->listSources(SourceCategory::Video, &sources) != 0 || sources.empty())
        return {};
    std::unique_ptr<Camera> camera = bus->openCamera(sources.front(), &error);
    if (!camera)
        return {};
    GstElement *source = camera->createSourceElement(VideoFormat{"MJPG", width, height, {30}});
    GstElement *pipeline = gst_pipeline_new("plain-decode");
    GstElement *queue = gst_element_factory_make("queue", nullptr);
    GstElement *decode = gst_element_factory_make("jpegdec", nullptr);
    GstElement *convert = gst_element_factory_make("videoconvert", nullptr);
    GstElement *caps = gst_element_factory_make("capsfilter", nullptr);
    GstElement *sink = gst_element_factory_make("fakesink", nullptr);
    if (!source || !queue || !decode || !convert || !caps || !sink)
        return {};
    gst_object_set_name(GST_OBJECT(source), "Video Capture Sources"); // as in the live graph
    GstCaps *bgrx = gst_caps_from_string("video/x-raw,format=BGRx");
    g_object_set(caps, "caps", bgrx, nullptr);
    gst_caps_unref(bgrx);
    gst_bin_add_many(GST_BIN(pipeline), source, queue, decode, convert, caps, sink, nullptr);
    if (!gst_element_link_many(source, queue, decode, convert, caps, sink, nullptr))
        return {};
    GstPad *pad = gst_element_get_static_pad(sink, "sink");
    gst_pad_add_probe(pad, GST_PAD_PROBE_TYPE_BUFFER, countFrame, nullptr, nullptr);
    gst_object_unref(pad);

    gst_element_set_state(pipeline, GST_STATE_PLAYING);
    g_usleep(1000000); // settle
    const int firstFrame = decodedFrames;
    const ThreadCpu first = threadCpu();
    g_usleep(gulong(seconds * 1e6));
    const int frames = decodedFrames - firstFrame;
    const ThreadCpu used = threadCpu() - first;
    gst_element_set_state(pipeline, GST_STATE_NULL);
    gst_object_unref(pipeline);
    std::printf("plain_decode_fps %.1f fps\n", frames / seconds);
    if (frames <= 0)
        return {};
    return {used.all / frames, used.camera / frames};
}

int formatIndexOf(const char *wanted)
{
    int count = 0;
    char text[32] = {};
    GetResolutionInfo(&count, text, 0);
    for (int index = 0; index < count; ++index)
        if (GetResolutionInfo(&count, text, index) == 0 && std::strcmp(text, wanted) == 0)
            return index;
    return -1;
}

// The plain decode runs in a child process with its own copy of the simulator:
// two copies in one process would register the same source element type twice.
PlainCost plainDecodeCostInChild(int width, int height, double seconds)
{
    QProcess child;
    child.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    child.start(QCoreApplication::applicationFilePath(),
                {QStringLiteral("--plain-decode"), QString::number(width),
                 QString::number(height), QString::number(seconds)});
    if (!child.waitForFinished(int(seconds * 1000) + 60000) || child.exitCode() != 0)
        return {};
    PlainCost cost;
    for (const QByteArray &line : child.readAllStandardOutput().split('\n')) {
        if (line.isEmpty())
            continue;
        std::fputs((line + '\n').constData(), stdout);
        const double ms = line.split(' ').value(1).toDouble();
        if (line.startsWith("plain_decode_cpu_per_frame "))
            cost.perFrame = ms / 1e3;
        else if (line.startsWith("plain_camera_cpu_per_frame "))
            cost.camera = ms / 1e3;
    }
    return cost;
}

// One live view session at `format`; with `frozen`, also the program's CPU
// while the picture is frozen. False when the camera does not offer it.
bool measureLiveView(const char *format, int width, int height, double seconds, bool frozen,
                     bool withPlain)
{
    std::printf("\n== %s into 800x600\n", format);
    const PlainCost plain = withPlain ? plainDecodeCostInChild(width, height, seconds) : PlainCost{};
    if (withPlain && plain.perFrame <= 0) {
        std::fprintf(stderr, "the plain decode did not run\n");
        return false;
    }
    if (GetDirectXObject(0, 0) != 0)
        return false;
    const int index = formatIndexOf(format);
    if (index < 0 || InitializePreviewVideo_SetStreamFormat_Simple(index, 30, 0, 0) != 0
        || StartPreviewVideo() != 0) {
        std::printf("skipped: the camera does not offer %s\n", format);
        ReleaseDirectXObject();
        return false;
    }
    VideoWindow_Hide();

    CountingCapture capture;
    CountingView view(&capture);
    view.resize(800, 600);
    view.UpdateFormSize(800, 600);
    view.show();
    view.startGrab();
    wait(1.0);

    // Room for every age up front, so the list does not show in the resident size.
    view.agesMs.reserve(size_t(seconds * 60) + 16);
    view.measuring = true;
    const int firstShown = view.shown;
    const double firstPaint = view.paintCpu;
    const double firstLibrary = capture.libraryCpu;
    const ThreadCpu firstCpu = threadCpu();
    const long firstRss = residentKb();
    QElapsedTimer clock;
    clock.start();
    wait(seconds);
    const double elapsed = clock.nsecsElapsed() / 1e9;
    const int shown = view.shown - firstShown;
    const ThreadCpu used = threadCpu() - firstCpu;
    const double paintCpu = view.paintCpu - firstPaint;
    // The grab thread's own work beside the library call: scaling to the area.
    const double fitting = used.grab - (capture.libraryCpu - firstLibrary);
    const long rssGrowth = residentKb() - firstRss;
    view.measuring = false;

    double idleCpu = -1, idleCamera = 0;
    int frozenTaken = 0;
    if (frozen) {
        // As the picture window freezes: the view is told, then hidden.
        view.setFrozen(true);
        view.hide();
        wait(1.0);
        const int takenBefore = capture.taken;
        const ThreadCpu before = threadCpu();
        QElapsedTimer idleClock;
        idleClock.start();
        wait(seconds);
        const ThreadCpu idle = threadCpu() - before;
        const double idleElapsed = idleClock.nsecsElapsed() / 1e9;
        idleCpu = idle.all / idleElapsed * 100;
        idleCamera = idle.camera / idleElapsed * 100;
        frozenTaken = capture.taken - takenBefore;
        view.setFrozen(false);
        view.show();
    }
    const int allShown = view.shown;
    view.stopGrab();
    StopPreviewVideo();
    UninitializePreviewVideo();
    ReleaseDirectXObject(); // the library reports its frame tap now
    if (shown <= 0)
        return false;
    TapFigures tap;
    {
        std::lock_guard lock(g_tapMutex);
        tap = g_tap;
        g_tap = {};
    }

    const double perFrame = used.all / shown;
    const double decode = tap.decoded * tap.decodeMs / 1e3 / allShown;
    const double copies = tap.copied * tap.copyMs / 1e3 / allShown;
    const double scale = (paintCpu + used.pool + fitting) / shown;
    const double paint = (used.gui - paintCpu) / shown;
    const double camera = used.camera / shown;
    std::printf("fps %.1f fps\n", shown / elapsed);
    std::printf("cpu_per_frame %.2f ms\n", perFrame * 1e3);
    if (withPlain) {
        std::printf("ratio %.2f x\n", perFrame / plain.perFrame);
        // A real camera hands over its frames for free: the simulated one draws them here.
        std::printf("ratio_without_camera %.2f x\n",
                    (perFrame - camera) / (plain.perFrame - plain.camera));
    }
    std::printf("split_decode %.2f ms (%.2f decodes per shown frame)\n", decode * 1e3,
                tap.decoded / allShown);
    std::printf("split_copies %.2f ms\n", copies * 1e3);
    std::printf("split_scale %.2f ms (%.2f ms on the grab thread)\n", scale * 1e3,
                fitting / shown * 1e3);
    std::printf("split_paint %.2f ms\n", paint * 1e3);
    std::printf("view_frame %dx%d\n", capture.lastWidth.load(), capture.lastHeight.load());
    std::printf("split_camera %.2f ms\n", camera * 1e3);
    std::printf("split_other %.2f ms\n",
                (perFrame - decode - copies - scale - paint - camera) * 1e3);
    std::printf("rss_growth %ld kB\n", rssGrowth);
    printAges(view.agesMs, view.unreadable, 1000.0 / 30);
    if (frozen) {
        std::printf("idle_cpu_pct %.2f %%\n", idleCpu);
        std::printf("idle_cpu_pct_without_camera %.2f %%\n", idleCpu - idleCamera);
        std::printf("frozen_frames_taken %d frames\n", frozenTaken);
    }
    return true;
}
} // namespace

int main(int argc, char **argv)
{
    if (argc > 4 && std::strcmp(argv[1], "--plain-decode") == 0) {
        gst_init(&argc, &argv);
        const PlainCost cost = plainDecodeCost(atoi(argv[2]), atoi(argv[3]), atof(argv[4]));
        if (cost.perFrame <= 0)
            return 1;
        std::printf("plain_decode_cpu_per_frame %.2f ms\n", cost.perFrame * 1e3);
        std::printf("plain_camera_cpu_per_frame %.2f ms\n", cost.camera * 1e3);
        return 0;
    }
    // The library picks its platform when it loads, before main: run again with
    // the simulated camera chosen. The plain decode's child inherits it.
    if (!std::getenv("PLEXO_PLATFORM") || !std::getenv("PLEXO_SIM")) {
        setenv("PLEXO_PLATFORM", "sim", 0);
        setenv("PLEXO_SIM", "egret", 0);
        execv("/proc/self/exe", argv);
        std::perror("bench-liveview");
        return 1;
    }
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    gst_init(&argc, &argv);
    const double seconds = argc > 1 ? atof(argv[1]) : 10.0;
    const bool withPlain = !(argc > 2 && std::strcmp(argv[2], "--live-only") == 0);
    watchLibraryLog();

    if (!measureLiveView("MJPG,1920x1080", 1920, 1080, seconds, true, withPlain))
        return 1;
    measureLiveView("MJPG,2048x1536", 2048, 1536, seconds, false, withPlain);
    return 0;
}
