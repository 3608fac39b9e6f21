// SPDX-License-Identifier: GPL-2.0-or-later
// Measures how a free-hand stroke's mouse moves scale with its length, and how long the
// overlay takes to render a full-HD scene into the capture image.
#include "annotation/commands/addcommand.h"
#include "annotation/diagramscene.h"
#include "annotation/paintform.h"

#include <QApplication>
#include <QGraphicsView>
#include <QTest>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <ctime>

namespace {

// The machine is shared: CPU time of the process (all its threads) measures the work
// itself, not the time spent waiting for a core.
double cpuNanoseconds()
{
    timespec now{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
    return now.tv_sec * 1e9 + now.tv_nsec;
}

constexpr int kStrokePoints = 5000;
constexpr int kSample = 200; // moves timed at each end of the stroke

double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

// A wandering stroke that stays on the 800 x 600 view.
QPoint strokePoint(int i)
{
    const double t = i * 0.01;
    return QPoint(400 + int(300 * std::sin(t * 1.3)), 300 + int(220 * std::sin(t * 2.1 + 0.5)));
}

// One mouse move costs the scene's handling plus the repaint it causes.
double timedMove(QWidget *viewport, QPoint at)
{
    const double start = cpuNanoseconds();
    QTest::mouseMove(viewport, at);
    QCoreApplication::processEvents();
    return cpuNanoseconds() - start;
}

double strokeRatio()
{
    PaintForm form;
    form.show();
    if (!QTest::qWaitForWindowExposed(&form))
        return -1;
    emit form.AnnotationToolChanged(DiagramScene::FreeHand);
    QWidget *viewport = form.view()->viewport();
    QTest::mousePress(viewport, Qt::LeftButton, {}, strokePoint(0));
    std::vector<double> first, last;
    for (int i = 1; i < kStrokePoints; ++i) {
        const double ns = timedMove(viewport, strokePoint(i));
        if (i <= kSample)
            first.push_back(ns);
        else if (i >= kStrokePoints - kSample)
            last.push_back(ns);
    }
    QTest::mouseRelease(viewport, Qt::LeftButton, {}, strokePoint(kStrokePoints - 1));
    return median(last) / median(first);
}

// 100 items of every kind spread over a 1920 x 1080 picture.
void fillScene(PaintForm &form)
{
    for (int i = 0; i < 100; ++i) {
        NewItemParams p;
        p.kind = 1 + i % 6;
        const QPointF at(40 + (i * 173) % 1700, 60 + (i * 97) % 900);
        p.point = at;
        p.style.penWidth = 1 + i % 16;
        p.style.transparency = (i % 3) ? 1.0 : 0.57;
        p.style.color = QColor::fromHsv((i * 37) % 360, 255, 255);
        p.style.angle = (i % 4) * 15;
        p.size = QSizeF(120 + i % 90, 80 + i % 60);
        switch (p.kind) {
        case ItemKind::Line:
            p.endPoint = at + QPointF(150, 70);
            break;
        case ItemKind::Laser:
            p.size = QSizeF(14, 42);
            break;
        case ItemKind::Text:
            p.font = QFont(QStringLiteral("Liberation Sans"), 20);
            p.text = QStringLiteral("Note %1\nsecond line").arg(i);
            break;
        case ItemKind::FreeHand: {
            QPainterPath path(at + QPointF(7, 35));
            for (int k = 1; k < 300; ++k)
                path.lineTo(at + QPointF(7 + k * 0.4, 35 + 40 * std::sin(k * 0.1)));
            p.path = path;
            p.size = QSizeF(path.controlPointRect().width() + 14,
                            path.controlPointRect().height() + 42);
            p.strokeNumber = int(form.strokeList().size());
            form.UpdatePathList(path);
            break;
        }
        default:
            break;
        }
        form.AddNewItem(new AddCommand(form.scene(), form.itemMenu(), p));
    }
}

double renderMs()
{
    PaintForm form;
    form.ResizePaintForm(0, 0, 800.0 / 1920, 600.0 / 1080, 1920, 1080);
    fillScene(form);
    QImage image;
    form.GetSceneContent(image); // warm caches (fonts, glyphs)
    std::vector<double> runs;
    for (int i = 0; i < 15; ++i) {
        const double start = cpuNanoseconds();
        form.GetSceneContent(image);
        runs.push_back((cpuNanoseconds() - start) / 1e6);
    }
    return median(runs);
}

} // namespace

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    std::printf("stroke_ratio %.2f x\n", strokeRatio());
    std::printf("render_ms %.2f ms\n", renderMs());
    return 0;
}
