// SPDX-License-Identifier: GPL-2.0-or-later
// The program's start-up on the simulated camera: time from process start to the first
// painted window (first_paint_ms) and to the first live frame the user sees
// (first_frame_ms, with the pad's Preview pressed as soon as the event loop runs), with
// the steps before them. The picture window waits a fixed settle time between starting
// the stream and showing the video (stream_started_ms to view_shown_ms);
// first_frame_without_wait_ms is the first frame less that wait. stream_started_cpu_ms
// is the processor time the process used until the stream started: on a busy machine
// the times stretch, this stays. Usage: bench-startup
// [scenario (heron)]; runs on the display it is given (xvfb-run -a bench-startup) or
// offscreen.
#include "core/applicationwindows.h"
#include "core/resources.h"
#include "core/startup.h"
#include "mainwindow/viewwidget.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QTimer>

#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <sys/wait.h>
#include <unistd.h>

namespace {
// Milliseconds since the kernel started this process, from its start time in /proc.
double sinceProcessStart()
{
    QFile stat(QStringLiteral("/proc/self/stat"));
    if (!stat.open(QIODevice::ReadOnly))
        return 0;
    const QByteArray text = stat.readAll();
    // Fields after the command name (which may hold spaces) start at field 3.
    const QList<QByteArray> fields = text.mid(text.lastIndexOf(')') + 2).split(' ');
    const double startTicks = fields.value(22 - 3).toDouble();
    timespec now{};
    clock_gettime(CLOCK_BOOTTIME, &now);
    const double nowMs = now.tv_sec * 1000.0 + now.tv_nsec / 1e6;
    return nowMs - startTicks * 1000.0 / double(sysconf(_SC_CLK_TCK));
}

class StartupWatch : public QObject
{
public:
    explicit StartupWatch(ApplicationWindows &windows) : m_windows(windows) {}

    // The stream starts, then the settle time runs until the video is shown.
    void streamStarted()
    {
        if (m_streamStarted < 0) {
            m_streamStarted = sinceProcessStart();
            std::printf("stream_started_ms %.0f ms\n", m_streamStarted);
            // What the start cost the machine, whatever else ran beside it.
            timespec cpu{};
            clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &cpu);
            std::printf("stream_started_cpu_ms %.0f ms\n", cpu.tv_sec * 1000.0 + cpu.tv_nsec / 1e6);
        }
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (!watched->isWidgetType())
            return false;
        PreviewForm *preview = m_windows.previewForm.get();
        if (event->type() == QEvent::Show && watched == preview->viewWidget() && m_streamStarted >= 0
            && m_viewShown < 0) {
            m_viewShown = sinceProcessStart();
            std::printf("view_shown_ms %.0f ms\n", m_viewShown);
        }
        if (event->type() != QEvent::Paint)
            return false;
        MainForm *pad = m_windows.mainForm.get();
        auto *widget = static_cast<QWidget *>(watched);
        const bool ofAWindow = widget == preview || preview->isAncestorOf(widget) || widget == pad
                || pad->isAncestorOf(widget);
        if (m_firstPaint < 0 && ofAWindow) {
            m_firstPaint = sinceProcessStart();
            std::printf("first_paint_ms %.0f ms\n", m_firstPaint);
        }
        ViewWidget *view = preview->viewWidget();
        if (m_firstPaint >= 0 && widget == view && !view->shownFrame().isNull()
            && !preview->isLogoShown()) {
            const double firstFrame = sinceProcessStart();
            std::printf("first_frame_ms %.0f ms\n", firstFrame);
            if (m_streamStarted >= 0 && m_viewShown >= m_streamStarted)
                std::printf("first_frame_without_wait_ms %.0f ms\n",
                            firstFrame - (m_viewShown - m_streamStarted));
            std::fflush(stdout);
            QTimer::singleShot(0, qApp, &QCoreApplication::quit);
            qApp->removeEventFilter(this);
        }
        return false;
    }

private:
    ApplicationWindows &m_windows;
    double m_firstPaint = -1;
    double m_streamStarted = -1;
    double m_viewShown = -1;
};
} // namespace

int main(int argc, char **argv)
{
    // The capture library picks its platform as it loads: the measured run is a child
    // started with the simulated camera set, timed from its own start.
    if (!std::getenv("PLEXO_PLATFORM")) {
        setenv("PLEXO_PLATFORM", "sim", 1);
        setenv("PLEXO_SIM", argc > 1 ? argv[1] : "heron", 1);
        setenv("PLEXO_SIM_SOCKET", "none", 1);
        const QByteArray home = QDir::tempPath().toUtf8() + "/bench-startup-XXXXXX";
        QByteArray config = home;
        if (!mkdtemp(config.data()))
            return 1;
        setenv("XDG_CONFIG_HOME", config.constData(), 1);
        setenv("XDG_RUNTIME_DIR", config.constData(), 1);
        setenv("XDG_DOCUMENTS_DIR", config.constData(), 1);
        const pid_t child = fork();
        if (child == 0) {
            execv("/proc/self/exe", argv);
            _exit(127);
        }
        int status = 0;
        if (child < 0 || waitpid(child, &status, 0) < 0)
            return 1;
        return WIFEXITED(status) ? WEXITSTATUS(status) : 1;
    }
    setDataDirectory(QStringLiteral(KESTRIX_DATA_DIR));
    // The steps before the first paint: loading the libraries, then building the windows.
    std::printf("main_entered_ms %.0f ms\n", sinceProcessStart());
    StartupWatch *watch = nullptr;
    StartupHooks hooks;
    hooks.warn = [](const QString &text) { std::fprintf(stderr, "%s\n", qPrintable(text)); };
    hooks.beforeEventLoop = [&watch](ApplicationWindows &windows) {
        std::printf("event_loop_ms %.0f ms\n", sinceProcessStart());
        watch = new StartupWatch(windows);
        qApp->installEventFilter(watch);
        // Emitted as the stream has started, just before the settle time.
        QObject::connect(windows.previewForm.get(), &PreviewForm::StoragePathChanged, watch,
                &StartupWatch::streamStarted);
        // The live picture starts when the user asks for it: at the earliest, once the
        // event loop runs.
        QMetaObject::invokeMethod(windows.mainForm.get(), &MainForm::PreviewButtonPress,
                Qt::QueuedConnection);
        QTimer::singleShot(20000, qApp, [] {
            std::printf("first_frame_ms -1 ms (no live frame within 20 s)\n");
            QCoreApplication::exit(1);
        });
    };
    const int result = runApplication(argc, argv, hooks);
    delete watch;
    return result;
}
