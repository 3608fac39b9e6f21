// SPDX-License-Identifier: GPL-2.0-or-later
// A drawing session over a picture, with the palette wired as at start-up: every tool,
// erase, undo and redo, copy and paste, z-order, mask and spotlight, and the scene image.
// With KESTRIX_SHOT_DIR set, each step leaves a screenshot there.
#include "annotation/annotationform.h"
#include "annotation/annotationwiring.h"
#include "annotation/diagramscene.h"
#include "annotation/items/eitem.h"
#include "annotation/items/itemtypes.h"
#include "annotation/paintform.h"
#include "annotation/txtinputdialog.h"

#include <QApplication>
#include <QGraphicsItem>
#include <QGraphicsView>
#include <QLabel>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QTest>
#include <QUndoStack>

namespace {

// Shows a scaled page picture with the drawing overlay on top and the wired palette in a separate
// window, then drives both with simulated clicks, drags and keys. QtTest runs the private slots in
// the order they are declared, and they all share one scene, so each slot depends on what the
// earlier ones left. For example, the rectangle drawn first is later selected, copied and stacked,
// and the ellipse is restyled. Picture coordinates are converted to viewport pixels through
// kRatio. Item counts are taken over the whole scene by item type.
constexpr int kPictureWidth = 1024;
constexpr int kPictureHeight = 768;
// The overlay shows the 1024 x 768 picture at this scale, so it is 768 x 576 on screen, which
// initTestCase checks against the overlay geometry.
constexpr qreal kRatio = 0.75;

// A page-like picture: grey paper, ruled lines, a title block.
QPixmap documentPicture()
{
    QPixmap picture(kPictureWidth, kPictureHeight);
    picture.fill(QColor(235, 232, 222));
    QPainter p(&picture);
    p.setPen(QPen(QColor(150, 170, 200), 2));
    // Ruled lines run every 40 px from y = 120 down to y = 760, which makes 17 lines, each
    // stopping 60 px short of either side.
    for (int y = 120; y < kPictureHeight; y += 40)
        p.drawLine(60, y, kPictureWidth - 60, y);
    p.fillRect(60, 40, 400, 50, QColor(60, 60, 90));
    p.setPen(Qt::white);
    p.setFont(QFont(QStringLiteral("Liberation Sans"), 24));
    p.drawText(QRect(60, 40, 400, 50), Qt::AlignCenter, QStringLiteral("Lesson 7: Levers"));
    return picture;
}

// Counts items whose type equals the given value exactly. scene->items() includes child items as
// well, and the comparison adds 0 or 1 per item.
int countOf(QGraphicsScene *scene, int type)
{
    int n = 0;
    for (QGraphicsItem *item : scene->items())
        n += item->type() == type;
    return n;
}

} // namespace

class TestAnnotationSession : public QObject
{
    Q_OBJECT

    QWidget *m_host = nullptr;
    // The overlay is parented to m_host and is freed with it, while the palette is a top-level
    // window and is deleted on its own in cleanupTestCase.
    PaintForm *m_overlay = nullptr;
    AnnotationForm *m_palette = nullptr;
    // Numbers the screenshots so that the files sort in step order, for example 01-shapes.png.
    int m_shot = 0;

    QWidget *viewport() const { return m_overlay->view()->viewport(); }
    DiagramScene *scene() const { return m_overlay->scene(); }

    // Picture pixels to overlay viewport pixels.
    static QPoint onScreen(QPointF picture) { return (picture * kRatio).toPoint(); }

    // If the button is missing, QVERIFY2 fails the test and returns from this helper only, so no
    // click is sent.
    void pick(const char *button)
    {
        auto *b = m_palette->findChild<QPushButton *>(QLatin1String(button));
        QVERIFY2(b, button);
        QTest::mouseClick(b, Qt::LeftButton);
    }

    // Presses, makes eight intermediate moves and releases. Odd steps sit 12 picture px lower. For
    // example, from (120, 160) to (400, 330), step 1 is at (155, 193.25), which is (116, 145) on
    // screen.
    void drag(QPointF from, QPointF to)
    {
        QTest::mousePress(viewport(), Qt::LeftButton, {}, onScreen(from));
        for (int i = 1; i <= 8; ++i) {
            // A little wobble so that a free-hand stroke is a curve.
            const QPointF at = from + (to - from) * (i / 8.0) + QPointF(0, (i % 2) * 12);
            QTest::mouseMove(viewport(), onScreen(at));
        }
        QTest::mouseRelease(viewport(), Qt::LeftButton, {}, onScreen(to));
    }

    // Grabs only when KESTRIX_SHOT_DIR is set. On xcb it grabs the whole primary screen, so the
    // separate palette window shows too; elsewhere it grabs just the host widget. Pending events
    // are processed first so that recent repaints are in the image.
    void shot(const char *name)
    {
        const QString dir = qEnvironmentVariable("KESTRIX_SHOT_DIR");
        if (dir.isEmpty())
            return;
        QCoreApplication::processEvents();
        QPixmap pixmap = QGuiApplication::platformName() == QLatin1String("xcb")
                             ? QGuiApplication::primaryScreen()->grabWindow(0)
                             : m_host->grab();
        pixmap.save(QStringLiteral("%1/%2-%3.png").arg(dir).arg(++m_shot, 2, 10, QLatin1Char('0')).arg(QLatin1String(name)));
    }

private slots:
    // The host is 810 x 610, and the picture label sits at (5, 5) at 768 x 576. UpdateOffset and
    // ResizePaintForm put the overlay over exactly the same rectangle, which the final QCOMPARE
    // checks (1024 x 0.75 = 768, 768 x 0.75 = 576).
    void initTestCase()
    {
        m_host = new QWidget;
        m_host->setWindowTitle(QStringLiteral("Picture"));
        m_host->resize(800 + 10, 600 + 10);
        auto *picture = new QLabel(m_host);
        picture->setPixmap(documentPicture().scaled(QSize(kPictureWidth, kPictureHeight) * kRatio));
        picture->setGeometry(5, 5, int(kPictureWidth * kRatio), int(kPictureHeight * kRatio));

        m_overlay = new PaintForm(m_host);
        m_palette = new AnnotationForm;
        // Connects before anything is shown, so the palette clicks in later slots already reach
        // the overlay.
        connectPaletteToOverlay(m_palette, m_overlay);
        m_overlay->UpdateOffset(5, 5);
        m_overlay->ResizePaintForm(0, 0, kRatio, kRatio, kPictureWidth, kPictureHeight);
        m_host->show();
        m_overlay->DisplayForm();
        // Places the palette just right of the 810-px host so that the two do not overlap.
        m_palette->move(820, 0);
        m_palette->AnnotationFormShow();
        QVERIFY(QTest::qWaitForWindowExposed(m_host));
        QCOMPARE(m_overlay->geometry(), QRect(5, 5, 768, 576));
    }

    void cleanupTestCase()
    {
        delete m_palette;
        delete m_host;
    }

    // Each colour is picked before the tool whose shape should use it. Rectangle and ellipse both
    // count as ItemType::Object, hence the expected 2.
    void drawEveryShape()
    {
        pick("RectangleButton");
        drag({120, 160}, {400, 330});
        pick("EllipseButton");
        drag({520, 160}, {820, 360});
        pick("BlueImageButton");
        pick("LineButton");
        drag({120, 420}, {500, 620});
        pick("GreenImageButton");
        pick("PencilButton");
        drag({560, 440}, {900, 560});
        pick("YellowImageButton");
        pick("LaserButton");
        // The laser is made by a single click, not a drag.
        QTest::mouseClick(viewport(), Qt::LeftButton, {}, onScreen({300, 700}));
        QCOMPARE(countOf(scene(), ItemType::Object), 2);
        QCOMPARE(countOf(scene(), ItemType::LineObject), 1);
        QCOMPARE(countOf(scene(), ItemType::FreeHandObject), 1);
        QCOMPARE(countOf(scene(), ItemType::LaserObject), 1);
        shot("shapes");
    }

    // A click with the text tool opens the scene's dialog. Return is typed into the editor between
    // the two phrases, and the text is committed by calling OKButtonClick directly.
    void typeText()
    {
        pick("RedImageButton");
        pick("TxtInputButton");
        QTest::mouseClick(viewport(), Qt::LeftButton, {}, onScreen({620, 60}));
        TxtInputDialog *dialog = scene()->textDialog();
        QVERIFY(dialog->isVisible());
        QTest::keyClicks(dialog->editor(), QStringLiteral("Fulcrum"));
        QTest::keyClick(dialog->editor(), Qt::Key_Return);
        QTest::keyClicks(dialog->editor(), QStringLiteral("effort & load"));
        shot("text-dialog");
        dialog->OKButtonClick();
        QCOMPARE(countOf(scene(), ItemType::TextObject), 1);
        shot("text");
    }

    // Undo and Redo take effect on press, as the checks made between press and release show. The
    // final UndoAction brings the stack index back to the count taken before erasing, so the line
    // is restored for later slots.
    void eraseUndoRedo()
    {
        const int steps = m_overlay->undoStack()->count();
        pick("EraserButton");
        // The line runs from (120, 420) to (500, 620) and is at y ≈ 488 when x = 250, so this
        // stroke crosses it.
        drag({250, 480}, {350, 560}); // across the line
        QCOMPARE(countOf(scene(), ItemType::LineObject), 0);
        shot("erased");
        QTest::mousePress(m_palette->findChild<QPushButton *>(QStringLiteral("UndoButton")), Qt::LeftButton);
        QCOMPARE(countOf(scene(), ItemType::LineObject), 1);
        QTest::mouseRelease(m_palette->findChild<QPushButton *>(QStringLiteral("UndoButton")), Qt::LeftButton);
        QTest::mousePress(m_palette->findChild<QPushButton *>(QStringLiteral("RedoButton")), Qt::LeftButton);
        QCOMPARE(countOf(scene(), ItemType::LineObject), 0);
        QTest::mouseRelease(m_palette->findChild<QPushButton *>(QStringLiteral("RedoButton")), Qt::LeftButton);
        m_overlay->UndoAction();
        QCOMPARE(m_overlay->undoStack()->index(), steps);
    }

    void copyPasteAndZOrder()
    {
        pick("PointerButton");
        // (120, 240) lies on the left side of the rectangle drawn from (120, 160) to (400, 330).
        QTest::mouseClick(viewport(), Qt::LeftButton, {}, onScreen({120, 240})); // rectangle edge
        QCOMPARE(scene()->selectedItems().size(), 1);
        QGraphicsItem *rect = scene()->selectedItems().first();
        m_overlay->view()->setFocus();
        m_overlay->CopyItem();
        m_overlay->PasteItem();
        m_overlay->PasteItem();
        // Four Objects: the rectangle, the ellipse and two pasted copies.
        QCOMPARE(countOf(scene(), ItemType::Object), 4);
        scene()->clearSelection();
        rect->setSelected(true);
        m_overlay->bringToFront();
        // Only top-level items are checked, because a child's z-value is relative to its parent.
        for (QGraphicsItem *other : rect->collidingItems()) {
            if (!other->parentItem())
                QVERIFY(other->zValue() < rect->zValue());
        }
        shot("pasted-front");
        scene()->clearSelection();
    }

    // A palette choice made while something is selected also restyles it, as one step;
    // the palette's Delete takes the selection away.
    void paletteEditsTheSelection()
    {
        pick("PointerButton");
        // (520, 260) is the left end of the ellipse spanning x 520–820 and y 160–360.
        QTest::mouseClick(viewport(), Qt::LeftButton, {}, onScreen({520, 260})); // ellipse edge
        QCOMPARE(scene()->selectedItems().size(), 1);
        auto *ellipse = static_cast<EItem *>(scene()->selectedItems().first());
        const int steps = m_overlay->undoStack()->count();
        pick("AquaImageButton");
        QCOMPARE(ellipse->color(), QColor(0, 255, 255));
        pick("Trans3Button");
        QCOMPARE(ellipse->transparency(), 0.57);
        // Each palette choice made with an item selected adds exactly one undo step.
        QCOMPARE(m_overlay->undoStack()->count(), steps + 2);
        shot("restyled");
        QTest::mousePress(m_palette->findChild<QPushButton *>(QStringLiteral("DeleteButton")), Qt::LeftButton);
        QTest::mouseRelease(m_palette->findChild<QPushButton *>(QStringLiteral("DeleteButton")), Qt::LeftButton);
        QCOMPARE(countOf(scene(), ItemType::Object), 3);
        m_overlay->UndoAction();
        QCOMPARE(countOf(scene(), ItemType::Object), 4);
        // Puts the palette back to opaque red for any drawing that follows.
        pick("Trans0Button");
        pick("RedImageButton");
        scene()->clearSelection();
    }

    // What the capture gets is what the view shows, at picture size.
    void sceneImageMatchesScreen()
    {
        scene()->clearSelection();
        QImage image;
        // The capture comes out at picture size, 1024 x 768, not at the 768 x 576 viewport size.
        m_overlay->GetSceneContent(image);
        QCOMPARE(image.size(), QSize(kPictureWidth, kPictureHeight));
        const QImage shown = viewport()->grab().toImage();
        const QImage scaled = image.scaled(shown.size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        int drawn = 0, agree = 0;
        // Samples every third pixel of the 768 x 576 grab, which is at most 256 x 192 = 49152
        // samples.
        for (int y = 0; y < shown.height(); y += 3) {
            for (int x = 0; x < shown.width(); x += 3) {
                const QColor mine = scaled.pixelColor(x, y);
                // Skips pixels where the capture is not nearly opaque, since what shows there on
                // screen depends on what lies behind.
                if (mine.alpha() < 250)
                    continue;
                ++drawn;
                const QColor seen = shown.pixelColor(x, y);
                agree += qAbs(seen.red() - mine.red()) < 60 && qAbs(seen.green() - mine.green()) < 60
                         && qAbs(seen.blue() - mine.blue()) < 60;
            }
        }
        QVERIFY(drawn > 200);
        // Requires at least 200 compared samples, with more than nine in ten within 60 on every
        // channel.
        QVERIFY2(agree > drawn * 9 / 10, qPrintable(QStringLiteral("%1 of %2").arg(agree).arg(drawn)));
        if (!qEnvironmentVariableIsEmpty("KESTRIX_SHOT_DIR"))
            image.save(qEnvironmentVariable("KESTRIX_SHOT_DIR") + QStringLiteral("/scene-content.png"));
    }

    void maskThenSpotlight()
    {
        m_overlay->CreateMaskItem();
        QCOMPARE(countOf(scene(), ItemType::MaskObject), 1);
        shot("mask");
        // Closes the mask so that only the spotlight is in the scene for the next count. The same
        // call then removes the spotlight as well.
        m_overlay->MaskCloseBtnClicked();
        m_overlay->CreateSpotLightItem();
        QCOMPARE(countOf(scene(), ItemType::SpotObject), 1);
        shot("spotlight");
        m_overlay->MaskCloseBtnClicked();
        QCOMPARE(countOf(scene(), ItemType::SpotObject), 0);
    }
};

QTEST_MAIN(TestAnnotationSession)
#include "test_annotation_session.moc"
