// SPDX-License-Identifier: GPL-2.0-or-later
// The live view on the simulated camera at MJPG 1920x1080, 30 fps: frames shown per
// second, and CPU time per shown frame against a plain decode of the same camera's
// frames (jpegdec ! videoconvert ! BGRx ! fakesink) in the same run, and the age of
// each frame when painted, read from the time code the simulated camera stamps on it.
// Usage: bench-liveview [seconds per measurement (10)]; needs PLEXO_PLATFORM=sim.
#include "mainwindow/plexocapture.h"
#include "mainwindow/viewwidget.h"
#include "page_painter.h"

#include "platform/camera.h"
#include "platform/platform.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QProcess>
#include <QTimer>

#include <gst/gst.h>
#include <plexo.h>

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <vector>

namespace {
double cpuSeconds()
{
    timespec now{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
    return double(now.tv_sec) + now.tv_nsec / 1e9;
}

using kestrix::platform::sim::PagePainter;

// Counts its paints: once streaming, the widget repaints only for a new frame
// (nothing else exposes or resizes it off screen). While measuring, it also
// reads the capture time off each painted frame and keeps its age.
class CountingView : public ViewWidget
{
public:
    using ViewWidget::ViewWidget;
    int shown = 0;
    bool measuring = false;
    std::vector<int> agesMs;
    int unreadable = 0;

protected:
    void paintEvent(QPaintEvent *event) override
    {
        ViewWidget::paintEvent(event);
        ++shown;
        const QImage &frame = shownFrame();
        if (!measuring || frame.isNull())
            return;
        // The simulator runs in this process: its clock is ours.
        const bool bottomUp = shownBottomUp();
        const uchar *top = frame.constScanLine(bottomUp ? frame.height() - 1 : 0);
        const ptrdiff_t stride = bottomUp ? -ptrdiff_t(frame.bytesPerLine()) : frame.bytesPerLine();
        const auto code = PagePainter::readTimecode(top, stride, frame.width(),
                                                    PagePainter::bandHeight(frame.height()));
        if (code)
            agesMs.push_back(uint16_t(PagePainter::timecodeNow() - *code));
        else
            ++unreadable;
    }
};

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

std::atomic<int> decodedFrames{0};

GstPadProbeReturn countFrame(GstPad *, GstPadProbeInfo *, gpointer)
{
    ++decodedFrames;
    return GST_PAD_PROBE_OK;
}

// CPU seconds per frame of the plain decode, fed by the same simulated camera.
double plainDecodeCost(double seconds)
{
    using namespace kestrix::platform;
    int error = 0;
    std::unique_ptr<DeviceBus> bus = createBusFromEnvironment();
    std::vector<SourceInfo> sources;
    if (!bus || bus->listSources(SourceCategory::Video, &sources) != 0 || sources.empty())
        return -1;
    std::unique_ptr<Camera> camera = bus->openCamera(sources.front(), &error);
    if (!camera)
        return -1;
    GstElement *source = camera->createSourceElement(VideoFormat{"MJPG", 1920, 1080, {30}});
    GstElement *pipeline = gst_pipeline_new("plain-decode");
    GstElement *decode = gst_element_factory_make("jpegdec", nullptr);
    GstElement *convert = gst_element_factory_make("videoconvert", nullptr);
    GstElement *caps = gst_element_factory_make("capsfilter", nullptr);
    GstElement *sink = gst_element_factory_make("fakesink", nullptr);
    if (!source || !decode || !convert || !caps || !sink)
        return -1;
    GstCaps *bgrx = gst_caps_from_string("video/x-raw,format=BGRx");
    g_object_set(caps, "caps", bgrx, nullptr);
    gst_caps_unref(bgrx);
    gst_bin_add_many(GST_BIN(pipeline), source, decode, convert, caps, sink, nullptr);
    if (!gst_element_link_many(source, decode, convert, caps, sink, nullptr))
        return -1;
    GstPad *pad = gst_element_get_static_pad(sink, "sink");
    gst_pad_add_probe(pad, GST_PAD_PROBE_TYPE_BUFFER, countFrame, nullptr, nullptr);
    gst_object_unref(pad);

    gst_element_set_state(pipeline, GST_STATE_PLAYING);
    g_usleep(1000000); // settle
    const int firstFrame = decodedFrames;
    const double firstCpu = cpuSeconds();
    g_usleep(gulong(seconds * 1e6));
    const int frames = decodedFrames - firstFrame;
    const double cpu = cpuSeconds() - firstCpu;
    gst_element_set_state(pipeline, GST_STATE_NULL);
    gst_object_unref(pipeline);
    std::printf("plain_decode_fps %.1f fps\n", frames / seconds);
    return frames > 0 ? cpu / frames : -1;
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
} // namespace

// The plain decode runs in a child process with its own copy of the simulator:
// two copies in one process would register the same source element type twice.
double plainDecodeCostInChild(const QString &self, double seconds)
{
    QProcess child;
    child.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    child.start(self, {QStringLiteral("--plain-decode"), QString::number(seconds)});
    if (!child.waitForFinished(int(seconds * 1000) + 60000) || child.exitCode() != 0)
        return -1;
    double cost = -1;
    for (const QByteArray &line : child.readAllStandardOutput().split('\n')) {
        std::fputs((line + '\n').constData(), stdout);
        if (line.startsWith("plain_decode_cpu_per_frame "))
            cost = line.split(' ').value(1).toDouble() / 1e3;
    }
    return cost;
}

int main(int argc, char **argv)
{
    if (argc > 2 && std::strcmp(argv[1], "--plain-decode") == 0) {
        gst_init(&argc, &argv);
        const double cost = plainDecodeCost(atof(argv[2]));
        if (cost <= 0)
            return 1;
        std::printf("plain_decode_cpu_per_frame %.2f ms\n", cost * 1e3);
        return 0;
    }
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    gst_init(&argc, &argv);
    const double seconds = argc > 1 ? atof(argv[1]) : 10.0;

    const double plainCost = plainDecodeCostInChild(QCoreApplication::applicationFilePath(), seconds);
    if (plainCost <= 0) {
        std::fprintf(stderr, "the plain decode did not run (PLEXO_PLATFORM=sim PLEXO_SIM=heron?)\n");
        return 1;
    }

    if (GetDirectXObject(0, 0) != 0)
        return 1;
    const int index = formatIndexOf("MJPG,1920x1080");
    if (index < 0 || InitializePreviewVideo_SetStreamFormat_Simple(index, 30, 0, 0) != 0
        || StartPreviewVideo() != 0)
        return 1;
    VideoWindow_Hide();

    CountingView view(&plexoCapture());
    view.resize(800, 600);
    view.UpdateFormSize(800, 600);
    view.show();
    view.startGrab();

    // Plain event loops: the measurement itself must not spin.
    QEventLoop settle;
    QTimer::singleShot(1000, &settle, &QEventLoop::quit);
    settle.exec();
    const int firstShown = view.shown;
    // Room for every age up front, so the list does not show in the resident size.
    view.agesMs.reserve(size_t(seconds * 60) + 16);
    view.measuring = true;
    const double firstCpu = cpuSeconds();
    const long firstRss = residentKb();
    QElapsedTimer clock;
    clock.start();
    QEventLoop measure;
    QTimer::singleShot(int(seconds * 1000), &measure, &QEventLoop::quit);
    measure.exec();
    const double elapsed = clock.nsecsElapsed() / 1e9;
    const int shown = view.shown - firstShown;
    const double cpu = cpuSeconds() - firstCpu;
    const long rssGrowth = residentKb() - firstRss;
    view.measuring = false;
    view.stopGrab();
    StopPreviewVideo();
    UninitializePreviewVideo();
    ReleaseDirectXObject();
    if (shown <= 0)
        return 1;

    std::printf("fps %.1f fps\n", shown / elapsed);
    std::printf("cpu_per_frame %.2f ms\n", cpu / shown * 1e3);
    std::printf("ratio %.2f x\n", (cpu / shown) / plainCost);
    std::printf("rss_growth %ld kB\n", rssGrowth);
    printAges(view.agesMs, view.unreadable, 1000.0 / 30);
    return 0;
}
