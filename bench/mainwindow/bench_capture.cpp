// SPDX-License-Identifier: GPL-2.0-or-later
// A still capture at 2048x1536 with 20 annotation items, from the button's release to
// the file closed, against a bare JPEG encode of the same frame through Qt's writer.
#include "fakecapture.h"
#include "fakepadcamera.h"

#include "annotation/commands/addcommand.h"
#include "annotation/diagramscene.h"
#include "annotation/paintform.h"
#include "mainwindow/jpegencoder.h"
#include "mainwindow/mainform.h"
#include "mainwindow/picturecomposer.h"
#include "core/settingsstore.h"

#include <QApplication>
#include <QDir>
#include <QPainter>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <vector>

namespace {

constexpr int kWidth = 2048;
constexpr int kHeight = 1536;
constexpr int kRuns = 9;

// CPU time of the process: the machine is shared, waiting for a core is not the work.
double cpuMs()
{
    timespec now{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
    return now.tv_sec * 1e3 + now.tv_nsec / 1e6;
}

double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

// A page with text and a grid, as a document camera sees it: JPEG has work to do.
QImage documentFrame()
{
    QImage frame(kWidth, kHeight, QImage::Format_RGB32);
    frame.fill(QColor(245, 243, 236));
    QPainter painter(&frame);
    painter.setPen(QColor(170, 190, 220));
    for (int x = 0; x < kWidth; x += 48)
        painter.drawLine(x, 0, x, kHeight);
    for (int y = 0; y < kHeight; y += 48)
        painter.drawLine(0, y, kWidth, y);
    painter.setPen(Qt::black);
    painter.setFont(QFont(QStringLiteral("Liberation Serif"), 28));
    for (int line = 0; line < 30; ++line)
        painter.drawText(120, 120 + line * 46, QStringLiteral("Line %1: the quick brown fox jumps over the lazy dog").arg(line));
    return frame;
}

// The library's side of a capture: the frame store's bottom-up rows copied out.
class DocumentCapture : public FakeCapture
{
public:
    explicit DocumentCapture(const QImage &frame) : m_bottomUp(frame.mirrored())
    {
        width = frame.width();
        height = frame.height();
    }
    int CaptureStillImageToFile(unsigned char *dest) override
    {
        std::memcpy(dest, m_bottomUp.constBits(), size_t(m_bottomUp.sizeInBytes()));
        return 0;
    }

private:
    QImage m_bottomUp;
};

// The pad's camera taking its stills through the program's own frame grab.
class DocumentCamera : public FakePadCamera
{
public:
    DocumentCapture *capture = nullptr;
    QImage stillFrame() override { return grabCameraFrame(capture); }
};

void addItems(PaintForm &form)
{
    for (int i = 0; i < 20; ++i) {
        NewItemParams p;
        p.kind = 1 + i % 6;
        const QPointF at(60 + (i * 173) % 1800, 80 + (i * 97) % 1300);
        p.point = at;
        p.style.penWidth = 2 + i % 12;
        p.style.transparency = (i % 3) ? 1.0 : 0.57;
        p.style.color = QColor::fromHsv((i * 37) % 360, 255, 255);
        p.size = QSizeF(160 + i % 90, 110 + i % 60);
        if (p.kind == ItemKind::Line)
            p.endPoint = at + QPointF(220, 90);
        if (p.kind == ItemKind::Text) {
            p.font = QFont(QStringLiteral("Liberation Sans"), 28);
            p.text = QStringLiteral("Note %1").arg(i);
        }
        if (p.kind == ItemKind::FreeHand) {
            QPainterPath path(at);
            for (int k = 1; k < 200; ++k)
                path.lineTo(at + QPointF(k, 30 * ((k / 10) % 2)));
            p.path = path;
            p.size = path.controlPointRect().size() + QSizeF(14, 42);
            p.strokeNumber = int(form.strokeList().size());
            form.UpdatePathList(path);
        }
        form.AddNewItem(new AddCommand(form.scene(), form.itemMenu(), p));
    }
}

} // namespace

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    QTemporaryDir dir;
    qputenv("XDG_CONFIG_HOME", dir.filePath(QStringLiteral("config")).toLocal8Bit());
    SettingsStore::initialise();

    DocumentCamera camera;
    camera.model = 3;
    camera.frame = documentFrame();
    DocumentCapture library(camera.frame);
    camera.capture = &library;
    MainForm pad(camera);
    pad.setWarning([](const QString &text, bool) { std::fprintf(stderr, "%s\n", qPrintable(text)); });
    pad.PreviewButtonPress();
    pad.StartGrabFrameFromHeronX();
    pad.UpdateStoragePath(dir.path());

    PaintForm overlay;
    overlay.ResizePaintForm(0, 0, 800.0 / kWidth, 600.0 / kHeight, kWidth, kHeight);
    addItems(overlay);
    QObject::connect(&pad, &MainForm::GetSceneContent, &overlay, &PaintForm::GetSceneContent);

    pad.CaptureButtonRelease(); // warm caches (fonts, encoder tables)
    std::vector<double> captures;
    std::vector<double> encodes;
    std::vector<double> ownEncodes;
    for (int run = 0; run < kRuns; ++run) {
        double start = cpuMs();
        pad.CaptureButtonRelease();
        captures.push_back(cpuMs() - start);

        start = cpuMs();
        camera.frame.save(dir.filePath(QStringLiteral("bare-%1.jpg").arg(run)), "JPG");
        encodes.push_back(cpuMs() - start);

        QString error;
        start = cpuMs();
        encodeJpeg(camera.frame, &error);
        ownEncodes.push_back(cpuMs() - start);
    }
    std::vector<double> scenes;
    for (int run = 0; run < kRuns; ++run) {
        QImage scene;
        const double start = cpuMs();
        overlay.GetSceneContent(scene);
        scenes.push_back(cpuMs() - start);
    }
    std::printf("scene_ms %.1f ms\n", median(scenes));
    const int written = int(QDir(dir.path()).entryList({QStringLiteral("*-*-*.jpg")}, QDir::Files).size());
    const double capture = median(captures);
    const double encode = median(encodes);
    std::printf("pictures %d\n", written);
    std::printf("capture_ms %.1f ms\n", capture);
    std::printf("encode_ms %.1f ms\n", encode);
    std::printf("ratio %.2f\n", capture / encode);
    // The same against the encoder the capture itself uses, which skips Qt's 24-bit rows.
    std::printf("encode_own_ms %.1f ms\n", median(ownEncodes));
    std::printf("ratio_own %.2f\n", capture / median(ownEncodes));
    return 0;
}
