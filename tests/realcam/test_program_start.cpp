// SPDX-License-Identifier: GPL-2.0-or-later
// The program started on the linux platform against an emulated camera shows its live picture.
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

        QScreen *screen = QGuiApplication::primaryScreen();
        QVERIFY(screen);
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
