// SPDX-License-Identifier: GPL-2.0-or-later
// The program started on the linux platform against an emulated camera shows its live
// picture once the user presses the pad's Preview key.
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QPixmap>
#include <QProcess>
#include <QScreen>
#include <QTemporaryDir>
#include <QTest>

#include <sys/stat.h>

#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/keysym.h>

namespace {

// The simulated camera's page: paper (247, 245, 237) and its red arrow (204, 26, 26).
bool near(QRgb pixel, int r, int g, int b)
{
    return qAbs(qRed(pixel) - r) <= 8 && qAbs(qGreen(pixel) - g) <= 8 && qAbs(qBlue(pixel) - b) <= 8;
}

struct PageCount {
    int paper = 0;
    int arrow = 0;
};

PageCount countPage(const QImage &screen)
{
    PageCount count;
    const QImage image = screen.convertToFormat(QImage::Format_RGB32);
    for (int y = 0; y < image.height(); y += 2) {
        const QRgb *row = reinterpret_cast<const QRgb *>(image.constScanLine(y));
        for (int x = 0; x < image.width(); x += 2) {
            count.paper += near(row[x], 247, 245, 237);
            count.arrow += near(row[x], 204, 26, 26);
        }
    }
    return count;
}

// The pad: the one shown top-level window of a fixed size (the picture window can be
// resized); 0 while there is none.
Window findPad(Display *display)
{
    Window root = 0, parent = 0;
    Window *children = nullptr;
    unsigned count = 0;
    Window pad = 0;
    if (!XQueryTree(display, DefaultRootWindow(display), &root, &parent, &children, &count))
        return 0;
    for (unsigned i = 0; i < count && !pad; ++i) {
        XWindowAttributes attributes;
        XSizeHints hints{};
        long supplied = 0;
        if (XGetWindowAttributes(display, children[i], &attributes) && attributes.map_state == IsViewable
            && XGetWMNormalHints(display, children[i], &hints, &supplied)
            && (hints.flags & (PMinSize | PMaxSize)) == (PMinSize | PMaxSize)
            && hints.min_width == hints.max_width && hints.min_height == hints.max_height)
            pad = children[i];
    }
    XFree(children);
    return pad;
}

// A key typed into a window as the user would: the window takes the focus, then gets
// the press and the release. Sent events, since the display offers no input injection.
void typeKey(Display *display, Window window, KeySym key)
{
    XSetInputFocus(display, window, RevertToParent, CurrentTime);
    XSync(display, False);
    QTest::qWait(300);
    XKeyEvent event{};
    event.display = display;
    event.window = window;
    event.root = DefaultRootWindow(display);
    event.same_screen = True;
    event.keycode = XKeysymToKeycode(display, key);
    for (int type : {KeyPress, KeyRelease}) {
        event.type = type;
        XSendEvent(display, window, True, type == KeyPress ? KeyPressMask : KeyReleaseMask,
                   reinterpret_cast<XEvent *>(&event));
    }
    XSync(display, False);
}

} // namespace

class ProgramStart : public QObject
{
    Q_OBJECT

private slots:
    void showsTheLivePictureOfTheEmulatedCamera_data()
    {
        QTest::addColumn<QString>("scenario");
        QTest::newRow("heron") << "heron";
        QTest::newRow("generic") << "generic";
        QTest::newRow("keypad") << "keypad";
    }

    void showsTheLivePictureOfTheEmulatedCamera()
    {
        QFETCH(QString, scenario);
        if (qEnvironmentVariableIsEmpty("DISPLAY"))
            QSKIP("needs an X display (xvfb-run)");
        QTemporaryDir home;
        QVERIFY(home.isValid());
        const QString runtime = home.filePath("runtime");
        QVERIFY(QDir().mkpath(runtime));
        chmod(QFile::encodeName(runtime).constData(), 0700);

        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert("HOME", home.path());
        environment.insert("XDG_CONFIG_HOME", home.filePath("config"));
        environment.insert("XDG_RUNTIME_DIR", runtime);
        environment.insert("QT_QPA_PLATFORM", "xcb");
        environment.insert("PLEXO_PLATFORM", "linux");
        environment.insert("PLEXO_SIM_SOCKET", "none");
        environment.insert("KESTRIX_UVC_SCENARIO", scenario);
        environment.insert("LD_PRELOAD", UVC_EMULATOR);
        QProcess program;
        program.setProcessEnvironment(environment);
        program.setProcessChannelMode(QProcess::ForwardedChannels);
        program.start(KESTRIX_PROGRAM, {});
        QVERIFY(program.waitForStarted());

        Display *display = XOpenDisplay(nullptr);
        QVERIFY(display);
        Window pad = 0;
        QTRY_VERIFY_WITH_TIMEOUT((pad = findPad(display)) != 0, 30000);
        QScreen *screen = QGuiApplication::primaryScreen();
        QVERIFY(screen);
        // Start-up shows the pad and the picture window without the camera's picture.
        QTest::qWait(2000);
        QVERIFY(countPage(screen->grabWindow(0).toImage()).paper < 20000);
        typeKey(display, pad, XK_v);
        XCloseDisplay(display);

        PageCount first;
        QTRY_VERIFY_WITH_TIMEOUT((first = countPage(screen->grabWindow(0).toImage())).paper > 20000
                                     && first.arrow > 200,
                                 60000);
        // Live, not one frame: the counter band along the top keeps changing.
        const QImage before = screen->grabWindow(0).toImage();
        QTRY_VERIFY_WITH_TIMEOUT(screen->grabWindow(0).toImage() != before, 30000);
        QCOMPARE(program.state(), QProcess::Running);
        program.kill();
        program.waitForFinished();
    }
};

int main(int argc, char **argv)
{
    QGuiApplication application(argc, argv);
    ProgramStart test;
    return QTest::qExec(&test, argc, argv);
}

#include "test_program_start.moc"
