// SPDX-License-Identifier: GPL-2.0-or-later
// The overlay window driven through its view: clipboard, z-order, mask and spotlight, scene image.
#include "annotation/commands/addcommand.h"
#include "annotation/commands/rectanglelevelcommand.h"
#include "annotation/diagramscene.h"
#include "annotation/items/emaskobject.h"
#include "annotation/items/eobject.h"
#include "annotation/items/espotobject.h"
#include "annotation/items/etextobject.h"
#include "annotation/paintform.h"

#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QPainter>
#include <QClipboard>
#include <QGraphicsView>
#include <QSignalSpy>
#include <QTest>
#include <QToolButton>
#include <QUndoStack>

namespace {

// Returns the scene's items of one type from the bottom of the stack to the top. Callers can then
// take the last entry as the topmost and index pasted copies in the order they were stacked.
QList<QGraphicsItem *> itemsOfType(QGraphicsScene *scene, int type)
{
    QList<QGraphicsItem *> result;
    // Qt::AscendingOrder sorts by stacking order. With the default descending order the topmost
    // item would come first and every index in the tests would flip.
    for (QGraphicsItem *item : scene->items(Qt::AscendingOrder)) {
        if (item->type() == type)
            result.append(item);
    }
    return result;
}

} // namespace

// Each test slot gets a new form from init and loses it in cleanup, so items, undo history and
// mask state never carry over between slots.
class TestPaintForm : public QObject
{
    Q_OBJECT

    PaintForm *m_form = nullptr;

    // Mouse events go to the view's viewport, the widget that actually receives them, not to the
    // view or the form.
    QWidget *viewport() const { return m_form->view()->viewport(); }

    // A drag with the given tool, as the palette would choose it.
    void drag(int tool, QPoint from, QPoint to)
    {
        // Emitting the form's own tool signal picks the tool the way the palette would, before any
        // mouse event arrives.
        emit m_form->AnnotationToolChanged(tool);
        QTest::mousePress(viewport(), Qt::LeftButton, {}, from);
        // A midpoint move comes before the final one, so the scene sees motion while the button is
        // held; a drag from (100,100) to (200,160) passes (150,130).
        QTest::mouseMove(viewport(), (from + to) / 2);
        QTest::mouseMove(viewport(), to);
        QTest::mouseRelease(viewport(), Qt::LeftButton, {}, to);
        // Tool 0 is set back afterwards, so that the clicks of a later step select items instead
        // of drawing.
        emit m_form->AnnotationToolChanged(0);
    }

    EObject *drawRectangle(QPoint from, QPoint to)
    {
        // Counting first lets the helper tell a drawn rectangle from a refused drag, as under a
        // mask.
        const int before = int(itemsOfType(m_form->scene(), ItemType::Object).size());
        drag(DiagramScene::Rectangle, from, to);
        const auto rects = itemsOfType(m_form->scene(), ItemType::Object);
        // Exactly one new rectangle is required. None, or more than one, gives nullptr, which
        // every caller checks with QVERIFY.
        if (rects.size() != before + 1)
            return nullptr;
        // The newest item has the highest stacking value.
        return static_cast<EObject *>(rects.last());
    }

    void click(QPoint at)
    {
        QTest::mouseClick(viewport(), Qt::LeftButton, {}, at);
    }

    void shortcut(int key)
    {
        // Key clicks go to the view with Control held, giving Ctrl+C, Ctrl+V, Ctrl+D, Ctrl+X and
        // Ctrl+Z in the tests; init gave the view focus.
        QTest::keyClick(m_form->view(), Qt::Key(key), Qt::ControlModifier);
    }

private slots:
    void init()
    {
        m_form = new PaintForm;
        m_form->show();
        m_form->activateWindow();
        // Mouse and key events need a window that is on screen, so nothing is sent until the
        // window is exposed.
        QVERIFY(QTest::qWaitForWindowExposed(m_form));
        // Focus goes to the view so that shortcut key clicks reach it.
        m_form->view()->setFocus();
        // An empty clipboard at the start keeps copies from a previous slot or another program out
        // of the paste checks.
        QApplication::clipboard()->clear();
    }

    void cleanup()
    {
        delete m_form;
        // The pointer is reset so a later slot never touches a deleted form.
        m_form = nullptr;
    }

    // Copy once, paste three times: copies 12, 24 and 36 pixels right of and below the
    // original, each one undo step.
    void copyPasteThreeTimes()
    {
        EObject *original = drawRectangle({100, 100}, {200, 160});
        QVERIFY(original);
        // The position is kept before pasting, so each copy's offset can be measured from it.
        const QPointF at = original->pos();
        original->setSelected(true);
        shortcut(Qt::Key_C);
        // Copy puts text on the clipboard, not an image; the check only looks at the leading field
        // and its separator.
        QVERIFY(QApplication::clipboard()->text().startsWith(QStringLiteral("1&*#")));
        // The count is taken after the drawing step, so the comparison below counts the pastes
        // alone.
        const int steps = m_form->undoStack()->count();
        for (int i = 0; i < 3; ++i)
            shortcut(Qt::Key_V);
        // Each paste is its own undo step, so three pastes add three.
        QCOMPARE(m_form->undoStack()->count(), steps + 3);
        const auto rects = itemsOfType(m_form->scene(), ItemType::Object);
        QCOMPARE(rects.size(), 4);
        for (int i = 1; i <= 3; ++i) {
            // rects[0] is the original, lowest in the stack. Each paste stacks above the one
            // before, so rects[i] is the i-th copy at 12*i; the third sits at the original's
            // position plus (36, 36).
            const auto *copy = static_cast<EObject *>(rects[i]);
            QCOMPARE(copy->pos(), at + QPointF(12 * i, 12 * i));
            QCOMPARE(copy->boxWidth(), original->boxWidth());
            QCOMPARE(copy->boxHeight(), original->boxHeight());
            QCOMPARE(copy->color(), original->color());
        }
        // One undo removes only the last paste, leaving the original and two copies.
        m_form->UndoAction();
        QCOMPARE(itemsOfType(m_form->scene(), ItemType::Object).size(), 3);
    }

    // Duplicate pastes at once; Cut takes the item away and leaves it on the clipboard.
    void duplicateAndCut()
    {
        EObject *original = drawRectangle({300, 300}, {380, 360});
        QVERIFY(original);
        original->setSelected(true);
        shortcut(Qt::Key_D);
        QCOMPARE(itemsOfType(m_form->scene(), ItemType::Object).size(), 2);
        // Only the original is reselected, so Cut removes it and not a copy that Duplicate may
        // have left selected.
        m_form->scene()->clearSelection();
        original->setSelected(true);
        shortcut(Qt::Key_X);
        QCOMPARE(itemsOfType(m_form->scene(), ItemType::Object).size(), 1);
        // The cut item has left the scene but still exists, since the undo below puts the same
        // pointer back.
        QVERIFY(!original->scene());
        m_form->UndoAction();
        QCOMPARE(original->scene(), m_form->scene());
    }

    void foreignClipboardText_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("created");
        // Prose, too few fields and the earlier stroke must all leave the scene and the undo
        // history empty. Only the last row, a full record, creates one item in one step.
        QTest::newRow("prose") << "a note from another program" << 0;
        QTest::newRow("five fields") << "1&*#1&*#2&*#3&*#4" << 0;
        QTest::newRow("stroke of an earlier run")
            << "6&*#1&*#2&*#30&*#40&*#5&*#1&*##000000&*#0&*#0^%!" << 0;
        QTest::newRow("a record written elsewhere")
            << "3&*#10&*#10&*#200&*#50&*#4&*#1&*##00ff00^%!" << 1;
    }

    void foreignClipboardText()
    {
        QFETCH(QString, text);
        QFETCH(int, created);
        QApplication::clipboard()->setText(text);
        // PasteItem is called directly, with no selection or view focus involved.
        m_form->PasteItem();
        QCOMPARE(m_form->undoStack()->count(), created);
        // The whole scene is checked, so a refused paste must not leave even a partial item
        // behind.
        QCOMPARE(m_form->scene()->items().isEmpty(), created == 0);
    }

    // A text holding the clipboard's own separators comes back unchanged.
    void separatorsSurviveCopyAndPaste()
    {
        // The string holds both separators and a newline, so any split on them during copy or
        // paste would change it.
        const QString text = QStringLiteral("price &*# 5^%!\nsecond line");
        NewItemParams p;
        p.kind = ItemKind::Text;
        p.point = {100, 100};
        p.size = {114, 92};
        // The point size 20 is checked on the copy below, so the font must survive the clipboard
        // as well.
        p.font = QFont(QStringLiteral("Liberation Sans"), 20);
        p.text = text;
        // The item comes in through an AddCommand handed to the form, not through the drawing
        // tools.
        m_form->AddNewItem(new AddCommand(m_form->scene(), m_form->itemMenu(), p));
        auto texts = itemsOfType(m_form->scene(), ItemType::TextObject);
        QCOMPARE(texts.size(), 1);
        texts[0]->setSelected(true);
        // CopyItem and PasteItem are called directly instead of by shortcut, so the round trip
        // goes through the clipboard alone.
        m_form->CopyItem();
        m_form->PasteItem();
        texts = itemsOfType(m_form->scene(), ItemType::TextObject);
        QCOMPARE(texts.size(), 2);
        for (QGraphicsItem *item : texts)
            QCOMPARE(static_cast<ETextObject *>(item)->text(), text);
        // texts[1] is the pasted copy, stacked above the original.
        QCOMPARE(static_cast<ETextObject *>(texts[1])->fontSize(), 20);
    }

    void maskAndSpotlight_data()
    {
        QTest::addColumn<bool>("maskFirst");
        QTest::newRow("mask, then spotlight refused") << true;
        QTest::newRow("spotlight, then mask refused") << false;
    }

    // Mask and spotlight exclude each other, are announced when they come and go, and
    // never enter the undo history.
    void maskAndSpotlight()
    {
        QFETCH(bool, maskFirst);
        QSignalSpy maskEnable(m_form, &PaintForm::UpdateMaskEnable);
        QSignalSpy spotEnable(m_form, &PaintForm::UpdateSpotEnable);
        QSignalSpy closed(m_form, &PaintForm::CloseMaskItem);
        // With maskFirst true the mask comes up and the spotlight is refused; with false the roles
        // swap. firstType and secondType name the kinds to count in either case.
        const int firstType = maskFirst ? ItemType::MaskObject : ItemType::SpotObject;
        const int secondType = maskFirst ? ItemType::SpotObject : ItemType::MaskObject;

        maskFirst ? m_form->CreateMaskItem() : m_form->CreateSpotLightItem();
        // This second create call is the one that must be refused while the first cover is up.
        maskFirst ? m_form->CreateSpotLightItem() : m_form->CreateMaskItem();
        QCOMPARE(itemsOfType(m_form->scene(), firstType).size(), 1);
        QCOMPARE(itemsOfType(m_form->scene(), secondType).size(), 0);
        QCOMPARE(m_form->maskActive(), maskFirst);
        QCOMPARE(m_form->spotActive(), !maskFirst);
        // The cover that came up announced itself once, and the refused one sent nothing.
        QCOMPARE((maskFirst ? maskEnable : spotEnable).count(), 1);
        QCOMPARE((maskFirst ? spotEnable : maskEnable).count(), 0);
        // Neither creating a cover nor refusing one adds an undo step.
        QCOMPARE(m_form->undoStack()->count(), 0);
        auto *close = m_form->findChild<QToolButton *>(QStringLiteral("MaskCloseButton"));
        // The close button is found by its object name and stays visible as long as a cover is up.
        QVERIFY(close->isVisible());
        const EItem *cover = static_cast<EItem *>(itemsOfType(m_form->scene(), firstType)[0]);
        // The mask is fully opaque at 1.0, while the spotlight keeps a transparency of 0.57.
        QCOMPARE(cover->transparency(), maskFirst ? 1.0 : 0.57);

        // While it is up, drawing tools do nothing, and edits that find no drawn item
        // leave no empty step behind.
        drag(DiagramScene::Rectangle, {50, 50}, {150, 150});
        // No rectangle appears, because the drag does nothing while a cover is up.
        QCOMPARE(itemsOfType(m_form->scene(), ItemType::Object).size(), 0);
        m_form->SelectAllItem();
        m_form->deleteItem();
        m_form->ClearAllItem();
        m_form->setItemColor(Qt::green);
        // Select all, delete, clear all and recolouring all leave the cover itself in place.
        QCOMPARE(itemsOfType(m_form->scene(), firstType).size(), 1);
        QCOMPARE(m_form->undoStack()->count(), 0);
        // Selection is cleared before the close click, so nothing picked up by SelectAllItem stays
        // selected.
        m_form->ClearSelection();

        // The close button, not an undo, takes the cover away.
        QTest::mouseClick(close, Qt::LeftButton);
        QCOMPARE(itemsOfType(m_form->scene(), firstType).size(), 0);
        QVERIFY(!m_form->maskActive() && !m_form->spotActive());
        // Closing sends false on both enable signals, even for the kind that never came up, and
        // sends CloseMaskItem exactly once.
        QCOMPARE(maskEnable.last().at(0).toBool(), false);
        QCOMPARE(spotEnable.last().at(0).toBool(), false);
        QCOMPARE(closed.count(), 1);
        QVERIFY(!close->isVisible());
        QCOMPARE(m_form->undoStack()->count(), 0);

        // Now the other one may come up.
        maskFirst ? m_form->CreateSpotLightItem() : m_form->CreateMaskItem();
        QCOMPARE(itemsOfType(m_form->scene(), secondType).size(), 1);
    }

    // Outside its hole the spotlight lets clicks through to the items below it.
    void spotlightPassesClicksOutsideItsHole()
    {
        EObject *rect = drawRectangle({40, 40}, {160, 120});
        QVERIFY(rect);
        m_form->CreateSpotLightItem();
        // The spotlight is the only item of its type, so index 0 is the spotlight.
        auto *spot = static_cast<ESpotObject *>(itemsOfType(m_form->scene(), ItemType::SpotObject)[0]);
        const QRectF hole = spot->holeRect();
        // No scale was set on the view, so the same numbers serve as the view point clicked and
        // the scene point checked against the hole.
        QVERIFY(!hole.contains(QPointF(40, 80)));

        click({40, 80}); // the rectangle's left edge, outside the hole
        QVERIFY(rect->isSelected());
        QVERIFY(!spot->isSelected());

        // A click inside the hole hits the spotlight itself and moves the selection off the
        // rectangle.
        click(hole.center().toPoint());
        QVERIFY(spot->isSelected());
        QVERIFY(!rect->isSelected());
    }

    void zOrder_data()
    {
        QTest::addColumn<QString>("action");
        // neighbours are the stacking levels given to rectangles that overlap the selected one,
        // which starts at 0.5.
        QTest::addColumn<QList<qreal>>("neighbours");
        QTest::addColumn<qreal>("expected");
        // Front goes just above the highest overlapping item: 0.7 + 0.01 = 0.71. The far item at
        // 0.8 does not count.
        QTest::newRow("front") << "front" << QList<qreal>{0.2, 0.7, 0.4} << 0.71;
        // No overlapping item is above 0.5, so the level stays.
        QTest::newRow("front, already on top") << "front" << QList<qreal>{0.1, 0.3} << 0.5;
        // Back goes just below the lowest overlapping item: 0.2 - 0.01 = 0.19.
        QTest::newRow("back") << "back" << QList<qreal>{0.2, 0.3, 0.9} << 0.19;
        // Forward takes the nearest level above: of 0.9, 0.6 and 1.2 that is 0.6, giving 0.61.
        QTest::newRow("forward, nearest above") << "forward" << QList<qreal>{0.9, 0.6, 1.2} << 0.61;
        // Both 1.5 and 2.0 lie 1 or more above 0.5, so neither counts and the level stays.
        QTest::newRow("forward, all 1 or more above") << "forward" << QList<qreal>{1.5, 2.0} << 0.5;
        // Backward takes the nearest level below, 0.45, minus 0.01, giving 0.44.
        QTest::newRow("backward, nearest below") << "backward" << QList<qreal>{0.1, 0.3, 0.45} << 0.44;
        // Both -0.5 and -1.0 lie 1 or more below 0.5, so the level stays.
        QTest::newRow("backward, all 1 or more below") << "backward" << QList<qreal>{-0.5, -1.0} << 0.5;
    }

    // The selected item moves in the stack against the items it overlaps; one undo step.
    void zOrder()
    {
        QFETCH(QString, action);
        QFETCH(QList<qreal>, neighbours);
        QFETCH(qreal, expected);
        EObject *item = drawRectangle({100, 100}, {300, 300});
        QVERIFY(item);
        // Levels are set before the undo count is taken below, so only the move itself is counted.
        RectangleLevelCommand::applyLevel(item, 0.5);
        for (int i = 0; i < neighbours.size(); ++i) {
            // Each neighbour starts 10 pixels further right, but all of them cover the item's area
            // from (150,150) to (300,300).
            EObject *other = drawRectangle({150 + 10 * i, 150}, {350, 350});
            QVERIFY(other);
            RectangleLevelCommand::applyLevel(other, neighbours[i]);
        }
        // Far away and high: must not count.
        EObject *far = drawRectangle({600, 450}, {700, 550});
        QVERIFY(far);
        RectangleLevelCommand::applyLevel(far, 0.8);

        item->setSelected(true);
        const int steps = m_form->undoStack()->count();
        if (action == "front")
            m_form->bringToFront();
        else if (action == "back")
            m_form->sendToBack();
        else if (action == "forward")
            m_form->bringToFrontForward();
        else
            m_form->sendToBackBackward();
        // The check allows a tolerance, since sums such as 0.7 + 0.01 are not exact in floating
        // point.
        QVERIFY(qAbs(item->zValue() - expected) < 1e-9);
        for (QGraphicsItem *child : item->childItems())
            QVERIFY(qAbs(child->zValue() - item->zValue()) < 0.02);
        QCOMPARE(m_form->undoStack()->count(), steps + 1);
        m_form->UndoAction();
        // Undo brings back the exact 0.5 set before the move.
        QCOMPARE(item->zValue(), 0.5);
    }

    // The scene image is in picture pixels whatever the on-screen scale, shows what the
    // view shows, and stays transparent where nothing is drawn.
    void sceneContentMatchesTheView()
    {
        // Offset (5,5) and scale 0.5 over a 1600 by 1200 picture: view point (50,50) becomes scene
        // (100,100), and the image is in scene pixels, twice the on-screen size.
        m_form->UpdateOffset(5, 5);
        m_form->ResizePaintForm(0, 0, 0.5, 0.5, 1600, 1200);
        EObject *rect = drawRectangle({50, 50}, {150, 150}); // scene 100,100 to 300,300
        QVERIFY(rect);
        m_form->scene()->clearSelection();
        QImage image;
        m_form->GetSceneContent(image);
        // The image has the picture's size, not the view's 800 by 600.
        QCOMPARE(image.size(), QSize(1600, 1200));
        QCOMPARE(image.format(), QImage::Format_ARGB32);
        QCOMPARE(qAlpha(image.pixel(800, 900)), 0);
        // (800,900) lies far from the rectangle, and (5,5) sits at the offset point; both must be
        // clear.
        QCOMPARE(qAlpha(image.pixel(5, 5)), 0);
        // Scene point (100,200) lies on the rectangle's left edge, halfway down, and must be fully
        // opaque red.
        const QRgb edge = image.pixel(100, 200);
        QCOMPARE(qRed(edge), 255);
        QCOMPARE(qAlpha(edge), 255);
        QCOMPARE(qAlpha(image.pixel(200, 200)), 0); // inside: outlines are not filled

        // The grab checks the on-screen side: view point (50,100) is the same edge at scale 0.5.
        const QImage shown = m_form->view()->viewport()->grab().toImage();
        QVERIFY(shown.pixelColor(50, 100).red() > 240); // under the faint on-screen veil
        QVERIFY(shown.pixelColor(50, 100).green() < 40);
    }

    // Scene images are painted into a reused buffer: an image a caller still holds keeps
    // its pixels, and a reused one starts clear.
    void sceneImagesHandedOutKeepTheirPixels()
    {
        m_form->UpdateOffset(5, 5);
        m_form->ResizePaintForm(0, 0, 0.5, 0.5, 1600, 1200);
        QVERIFY(drawRectangle({50, 50}, {150, 150})); // an edge through scene (100, 200)
        m_form->scene()->clearSelection();
        // held keeps its copy of the first image while the form paints the next one.
        QImage held;
        m_form->GetSceneContent(held);
        QVERIFY(drawRectangle({400, 50}, {500, 150})); // an edge through scene (800, 200)
        m_form->scene()->clearSelection();
        QImage next;
        m_form->GetSceneContent(next);
        // The second rectangle's left edge runs through scene (800,200), which is view x 400 at
        // scale 0.5. held must not show it, and next must.
        QCOMPARE(qAlpha(held.pixel(800, 200)), 0);
        QCOMPARE(qAlpha(next.pixel(800, 200)), 255);

        // Dropping next leaves the form's buffer with no outside holder, so the following call can
        // paint into it again.
        next = QImage();
        // Undo takes away the second rectangle.
        m_form->UndoAction();
        m_form->GetSceneContent(next);
        QCOMPARE(next.format(), QImage::Format_ARGB32);
        // The reused buffer no longer shows the removed edge, so it was cleared before the
        // repaint.
        QCOMPARE(qAlpha(next.pixel(800, 200)), 0);
        QCOMPARE(qAlpha(next.pixel(100, 200)), 255);
        // held is untouched by the later calls and still shows only the first rectangle.
        QCOMPARE(qAlpha(held.pixel(800, 200)), 0);
        QCOMPARE(qAlpha(held.pixel(100, 200)), 255);
    }

    // Only the items' part of a reused scene image is cleared and repainted: after items
    // at the edges, semi-transparent ones and text are added, moved and removed, every
    // image equals a fresh render of the whole scene, pixel for pixel.
    void sceneImageEqualsAFullRender()
    {
        m_form->ResizePaintForm(0, 0, 0.5, 0.5, 1600, 1200);
        // Builds an item directly, with a wide pen of 9 and the given transparency, so that
        // anti-aliased and semi-transparent pixels take part in the comparison.
        const auto add = [this](int kind, QPointF at, QSizeF size, qreal transparency) {
            NewItemParams p;
            p.kind = kind;
            p.point = at;
            p.size = size;
            p.style.penWidth = 9;
            p.style.transparency = transparency;
            p.style.color = QColor(30, 140, 230);
            if (kind == ItemKind::Line)
                p.endPoint = at + QPointF(size.width(), size.height());
            if (kind == ItemKind::Text) {
                p.font = QFont(QStringLiteral("Liberation Sans"), 30);
                p.text = QStringLiteral("Edge");
            }
            auto *command = new AddCommand(m_form->scene(), m_form->itemMenu(), p);
            // The item pointer is read from the command before the command is handed to the form.
            QGraphicsItem *item = command->item();
            m_form->AddNewItem(command);
            return item;
        };
        // Renders the whole scene into a freshly cleared image of scene size; each scene image
        // must equal this reference.
        const auto fullRender = [this] {
            DiagramScene *scene = m_form->scene();
            QImage image(scene->sceneRect().size().toSize(), QImage::Format_ARGB32_Premultiplied);
            image.fill(0);
            // The veil is switched off only while rendering and then restored, so the reference
            // holds the items and not the on-screen veil.
            scene->setForegroundVeil(false);
            {
                QPainter painter(&image);
                scene->render(&painter, QRectF(), QRectF(), Qt::KeepAspectRatio);
            }
            scene->setForegroundVeil(true);
            // The reference is converted to ARGB32, the format that GetSceneContent is checked to
            // return in the earlier slots.
            return image.convertToFormat(QImage::Format_ARGB32);
        };
        const auto matches = [&] {
            m_form->scene()->clearSelection();
            QImage image;
            m_form->GetSceneContent(image);
            // A null scene image fails the match on its own.
            return image == fullRender() && !image.isNull();
        };

        // corner crosses the top-left edge. The next three cross the bottom-right corner, the
        // bottom edge and the right edge of the 1600 by 1200 picture.
        QGraphicsItem *corner = add(ItemKind::Rectangle, {-40, -30}, {160, 120}, 0.57);
        add(ItemKind::Ellipse, {1500, 1120}, {200, 150}, 0.3);
        add(ItemKind::Line, {700, 1150}, {300, 80}, 1.0);
        QGraphicsItem *text = add(ItemKind::Text, {1540, 10}, {120, 60}, 0.8);
        add(ItemKind::Rectangle, {600, 400}, {300, 200}, 0.5); // under the next one
        add(ItemKind::Ellipse, {700, 450}, {300, 200}, 0.5);
        QVERIFY(matches());

        // Moved items must be cleared from the area they left as well as painted where they
        // arrive.
        corner->setPos(corner->pos() + QPointF(500, 300));
        text->setPos(text->pos() + QPointF(-700, 200));
        QVERIFY(matches());

        // Undo takes back the latest undo step, and the image must follow.
        m_form->UndoAction();
        QVERIFY(matches());
        m_form->CreateSpotLightItem(); // a veil over the whole picture
        QVERIFY(m_form->maskSpotItem());
        QVERIFY(matches());
    }

    void followsThePicture_data()
    {
        QTest::addColumn<int>("offsetX");
        QTest::addColumn<QRect>("geometry");
        // The offset is the video area's origin, whatever the panel does.
        QTest::newRow("margin 5") << 5 << QRect(15, 25, 768, 576);
        QTest::newRow("no margin at the left") << 0 << QRect(10, 25, 768, 576);
        QTest::newRow("area further right") << 190 << QRect(200, 25, 768, 576);
    }

    // The overlay lies over the picture and scales the scene (picture pixels) to it.
    void followsThePicture()
    {
        QFETCH(int, offsetX);
        QFETCH(QRect, geometry);
        // A different starting geometry is set, so that a pass shows ResizePaintForm replaced it.
        m_form->setGeometry(200, 200, 800, 600);
        m_form->UpdateOffset(offsetX, 5);
        m_form->ResizePaintForm(10, 20, 0.75, 0.75, 1024, 768);
        QCOMPARE(m_form->geometry(), geometry);
        // The scene keeps the picture's size, and only the view is scaled.
        QCOMPARE(m_form->scene()->sceneRect(), QRectF(0, 0, 1024, 768));
        QCOMPARE(m_form->view()->transform(), QTransform::fromScale(0.75, 0.75));
    }

    // The item menu offers what fits the selection; Paste is always there.
    void menuFollowsTheSelection()
    {
        EObject *rect = drawRectangle({100, 100}, {200, 200});
        QVERIFY(rect);
        // Actions are looked up by their visible text.
        auto enabled = [this](const QString &text) {
            for (QAction *action : m_form->itemMenu()->actions()) {
                if (action->text() == text)
                    return action->isEnabled();
            }
            // qFatal stops the whole run when a menu text is missing, since the lambda has no
            // value to return then.
            qFatal("no action %s", qPrintable(text));
        };
        m_form->ClearSelection();
        for (const char *text : {"Duplicate", "Cut", "Copy", "Delete", "Bring to Front", "Send Backward"})
            QVERIFY2(!enabled(QLatin1String(text)), text);
        // Paste is enabled even though init emptied the clipboard.
        QVERIFY(enabled(QStringLiteral("Paste")));
        rect->setSelected(true);
        for (const char *text : {"Duplicate", "Cut", "Copy", "Delete", "Bring to Front", "Send Backward", "Paste"})
            QVERIFY2(enabled(QLatin1String(text)), text);
    }

    // Clearing the scene for a new picture leaves nothing to undo.
    void clearItemAndStack()
    {
        QVERIFY(drawRectangle({100, 100}, {200, 200}));
        QVERIFY(drawRectangle({300, 100}, {400, 200}));
        m_form->ClearItemAndStack();
        QCOMPARE(itemsOfType(m_form->scene(), ItemType::Object).size(), 0);
        QCOMPARE(m_form->undoStack()->count(), 0);
        QVERIFY(drawRectangle({100, 100}, {200, 200}));
        // After the clear, the first new rectangle gets level 0.1 again, so levels restart instead
        // of continuing from the cleared items.
        QCOMPARE(itemsOfType(m_form->scene(), ItemType::Object)[0]->zValue(), 0.1);
    }

    // Undo and redo also answer their standard keys on the view.
    void undoRedoKeys()
    {
        QVERIFY(drawRectangle({100, 100}, {200, 200}));
        // Ctrl+Z undoes the drawing.
        shortcut(Qt::Key_Z);
        QCOMPARE(itemsOfType(m_form->scene(), ItemType::Object).size(), 0);
        // The platform's first Redo binding is used, since that binding differs between platforms.
        const QKeySequence redo = QKeySequence::keyBindings(QKeySequence::Redo).value(0);
        QVERIFY(!redo.isEmpty());
        QTest::keySequence(m_form->view(), redo);
        QCOMPARE(itemsOfType(m_form->scene(), ItemType::Object).size(), 1);
    }
};

// QTEST_MAIN builds a QApplication, which the windows and the clipboard need.
QTEST_MAIN(TestPaintForm)
#include "test_paintform.moc"
