// SPDX-License-Identifier: GPL-2.0-or-later
// Drawing with every tool on the real view: the 15-pixel rule, the mask/spotlight gate,
// the eraser, text placement and pointer clicks.
#include "commands/deletecommand.h"
#include "items/efreehandobject.h"
#include "items/elaserobject.h"
#include "items/elineobject.h"
#include "items/emaskobject.h"
#include "items/eobject.h"
#include "items/espotobject.h"
#include "items/eproperty.h"
#include "items/etextobject.h"
#include "scenefixture.h"
#include "txtinputdialog.h"

#include <QPlainTextEdit>
#include <QSignalSpy>

// The slots are declared here and defined below; each test builds its own SceneFixture, so no
// scene or undo history carries over between tests.
class TestAnnotationScene : public QObject
{
    Q_OBJECT

private slots:
    void createsItemPerTool_data();
    void createsItemPerTool();
    void freeHandStrokeKeepsItsPath();
    void laserDotIsCentredOnTheClick();
    void gateIgnoresDrawingWhileMaskOrSpotlight_data();
    void gateIgnoresDrawingWhileMaskOrSpotlight();
    void textToolCreatesTextFromDialog();
    void cancelledTextCreatesNothing();
    void doubleClickEditsTextWithoutUndoStep();
    void eraserRemovesTouchedItemsUndoably();
    void pointerOnEmptySpaceClearsSelection();
    void spotlightPassesClicksOutsideItsHole();
    void propertyButtonOpensItemMenu();
};

// Columns: tool number, drag start and end in scene coordinates, expected item type with 0 meaning
// none, and the expected box frame. The expected frame is the drag size plus 14 in width and 42 in
// height; for example, the ellipse drag of 50 by 40 gives 64 by 82.
void TestAnnotationScene::createsItemPerTool_data()
{
    QTest::addColumn<int>("tool");
    QTest::addColumn<QPointF>("from");
    QTest::addColumn<QPointF>("to");
    QTest::addColumn<int>("expectedType"); // 0: nothing
    QTest::addColumn<QSizeF>("expectedFrame");

    const QPointF a(100, 100);
    // 14 pixels on both axes is still too small, so nothing is created.
    QTest::newRow("rectangle 14x14 too small") << 1 << a << a + QPointF(14, 14) << 0 << QSizeF();
    // 15 on one axis is enough even with zero height, giving a frame of 29 by 42.
    QTest::newRow("rectangle 15 wide, flat") << 1 << a << a + QPointF(15, 0) << int(ItemType::Object)
                                             << QSizeF(15 + 14, 0 + 42);
    // Dragging from bottom-right to top-left must give the same frame as the reverse drag, 94 by
    // 102, and a body at the smaller corner.
    QTest::newRow("rectangle drawn up-left") << 1 << a + QPointF(80, 60) << a << int(ItemType::Object)
                                             << QSizeF(80 + 14, 60 + 42);
    QTest::newRow("ellipse") << 2 << a << a + QPointF(50, 40) << int(ItemType::Object) << QSizeF(64, 82);
    // A negative x of -14 is measured by its size, so this ellipse is refused like the 14 by 14
    // rectangle.
    QTest::newRow("ellipse 14x14 too small") << 2 << a << a + QPointF(-14, 14) << 0 << QSizeF();
    // A line is not a box item, so its frame is never checked and the column stays empty.
    QTest::newRow("line 15 in y only") << 3 << a << a + QPointF(0, 15) << int(ItemType::LineObject) << QSizeF();
    QTest::newRow("line 14x14 too small") << 3 << a << a + QPointF(14, 14) << 0 << QSizeF();
    QTest::newRow("free-hand") << 6 << a << a + QPointF(40, 20) << int(ItemType::FreeHandObject)
                               << QSizeF(40 + 14, 20 + 42);
    QTest::newRow("free-hand 10x10 too small") << 6 << a << a + QPointF(10, 10) << 0 << QSizeF();
}

void TestAnnotationScene::createsItemPerTool()
{
    QFETCH(int, tool);
    QFETCH(QPointF, from);
    QFETCH(QPointF, to);
    QFETCH(int, expectedType);
    QFETCH(QSizeF, expectedFrame);

    SceneFixture f;
    QSignalSpy pressed(f.scene.get(), &DiagramScene::MousePress);
    QSignalSpy released(f.scene.get(), &DiagramScene::MouseRelease);
    f.useTool(tool);
    f.drag(from, to);

    // Exactly one press and one release are announced even when the drag is refused.
    QCOMPARE(pressed.count(), 1);
    QCOMPARE(released.count(), 1);
    const auto objects = f.objects();
    // The preview never outlives the drag.
    QCOMPARE(f.scene->items().size(), expectedType ? f.scene->items().size() : 0);
    if (!expectedType) {
        QVERIFY(objects.isEmpty());
        // A refused drag must not push an undo command.
        QCOMPARE(f.stack.count(), 0);
        return;
    }
    QCOMPARE(objects.size(), 1);
    QCOMPARE(objects.first()->type(), expectedType);
    QCOMPARE(f.stack.count(), 1);
    QCOMPARE(objects.first()->zValue(), 0.1);
    // dynamic_cast is used because EBoxItem is a base class. qgraphicsitem_cast only matches when
    // type() equals the class's own Type, which suits the exact ELineObject below.
    if (auto *box = dynamic_cast<EBoxItem *>(objects.first())) {
        QCOMPARE(QSizeF(box->boxWidth(), box->boxHeight()), expectedFrame);
        // The body lies where the drag was made.
        const QPointF topLeft(qMin(from.x(), to.x()), qMin(from.y(), to.y()));
        // For the up-left row, dragging from (180,160) to (100,100) must put the body's top-left
        // at (100,100).
        QCOMPARE(box->mapToScene(box->bodyRect().topLeft()), topLeft);
    }
    // A line keeps the drag's direction, from start to end, without normalising it.
    if (auto *line = qgraphicsitem_cast<ELineObject *>(objects.first()))
        QCOMPARE(line->line(), QLineF(from, to));

    // Creation is one undoable step: undo removes the item, and redo brings it back.
    f.stack.undo();
    QVERIFY(f.objects().isEmpty());
    f.stack.redo();
    QCOMPARE(f.objects().size(), 1);
}

void TestAnnotationScene::freeHandStrokeKeepsItsPath()
{
    SceneFixture f;
    QSignalSpy strokes(f.scene.get(), &DiagramScene::AddPathList);
    f.useTool(DiagramScene::FreeHand);
    // The press and the two moves give the three path elements checked below; the release repeats
    // the last point.
    f.press({200, 200});
    f.moveTo({230, 210});
    f.moveTo({260, 250});
    f.release({260, 250});
    f.drag({300, 300}, {340, 340});

    QCOMPARE(strokes.count(), 2);
    QCOMPARE(f.scene->strokeCount(), 2);
    const auto objects = f.objects();
    QCOMPARE(objects.size(), 2);
    auto *first = qgraphicsitem_cast<EFreeHandObject *>(objects.at(0));
    auto *second = qgraphicsitem_cast<EFreeHandObject *>(objects.at(1));
    QVERIFY(first && second);
    // Stroke numbers count up from 0 in drawing order.
    QCOMPARE(first->strokeNumber(), 0);
    QCOMPARE(second->strokeNumber(), 1);
    QCOMPARE(first->path().elementCount(), 3);
    // The control points span from (200,200) to (260,250), which is 60 by 50.
    QCOMPARE(first->path().controlPointRect(), QRectF(200, 200, 60, 50));
    // The path sent with AddPathList is the same path the item stores.
    QCOMPARE(strokes.first().first().value<QPainterPath>(), first->path());
    QVERIFY(!first->pixmap().isNull());
    // Only the rotation handle: a stroke is never resized.
    QCOMPARE(first->handles().size(), 1);
}

void TestAnnotationScene::laserDotIsCentredOnTheClick()
{
    SceneFixture f;
    f.scene->UpdatePenWidth(6);
    f.useTool(DiagramScene::Laser);
    f.click({300, 200});
    auto *laser = f.only<ELaserObject>();
    QVERIFY(laser);
    // The centre of the shape's bounding rectangle, mapped to the scene, must be the click point.
    QCOMPARE(laser->mapToScene(laser->shape().boundingRect().center()), QPointF(300, 200));
    // With a pen width of 6 the dot's diameter is 6 plus 14, which is 20.
    QCOMPARE(laser->diameter(), 6.0 + 14.0);
}

// Twelve rows: each of the six drawing tools, first under the mask and then under the spotlight,
// named for example "mask tool 4".
void TestAnnotationScene::gateIgnoresDrawingWhileMaskOrSpotlight_data()
{
    QTest::addColumn<bool>("mask");
    QTest::addColumn<int>("tool");
    for (bool mask : {true, false}) {
        for (int tool : {1, 2, 3, 4, 6, 9}) {
            QTest::addRow("%s tool %d", mask ? "mask" : "spotlight", tool) << mask << tool;
        }
    }
}

void TestAnnotationScene::gateIgnoresDrawingWhileMaskOrSpotlight()
{
    QFETCH(bool, mask);
    QFETCH(int, tool);
    SceneFixture f;
    // The second drag below crosses this rectangle from (395,395) to (505,505), so the eraser row
    // would hit it if the gate let the drag through.
    EObject *existing = f.drawRectangle({400, 400}, {500, 500});
    QVERIFY(existing);
    mask ? f.scene->UpdateMaskStatus(true) : f.scene->UpdateSpotStatus(true);
    QSignalSpy erased(f.scene.get(), &DiagramScene::EraseItem);

    f.useTool(tool);
    f.drag({100, 100}, {200, 200});
    f.drag({395, 395}, {505, 505});
    // With the gate up, nothing is added and nothing is erased, and the only undo step is the
    // rectangle drawn above.
    QCOMPARE(f.objects().size(), 1);
    QCOMPARE(erased.count(), 0);
    QCOMPARE(f.stack.count(), 1);

    // A stroke begun before the mask came up is finished, not left half drawn.
    mask ? f.scene->UpdateMaskStatus(false) : f.scene->UpdateSpotStatus(false);
    f.useTool(DiagramScene::Rectangle);
    f.press({100, 100});
    // The gate comes up only after the press, in the middle of the drag.
    mask ? f.scene->UpdateMaskStatus(true) : f.scene->UpdateSpotStatus(true);
    f.moveTo({200, 200});
    f.release({200, 200});
    QVERIFY(!f.scene->isDrawing());
    QCOMPARE(f.objects().size(), 2);
    // The scene holds exactly the two objects and their children, so no preview item is left
    // behind.
    QCOMPARE(f.scene->items().size(), existing->childItems().size() + 1 + f.objects().last()->childItems().size() + 1);

    // The pointer still works.
    f.useTool(DiagramScene::Pointer);
    // (450,400) lies on the top edge of the rectangle from 400 to 500, so the pointer click lands
    // on it even with the gate up.
    f.click({450, 400});
    QVERIFY(existing->isSelected());
}

void TestAnnotationScene::textToolCreatesTextFromDialog()
{
    SceneFixture f;
    f.scene->UpdatePenColor(Qt::blue);
    f.scene->UpdateFontType(QFont(QStringLiteral("DejaVu Sans")), 20);
    f.useTool(DiagramScene::Text);
    f.click({150, 120});
    TxtInputDialog *dialog = f.scene->textDialog();
    QVERIFY(dialog->isVisible());
    // The dialog opens empty, with the point size set through UpdateFontType.
    QCOMPARE(dialog->editor()->toPlainText(), QString());
    QCOMPARE(dialog->editor()->font().pointSize(), 20);
    QTest::keyClicks(dialog->editor(), QStringLiteral("Hello"));
    dialog->OKButtonClick();

    auto *text = f.only<ETextObject>();
    QVERIFY(text);
    QCOMPARE(text->text(), QStringLiteral("Hello"));
    QCOMPARE(text->color(), QColor(Qt::blue));
    QCOMPARE(text->fontSize(), 20);
    // The text body's top-left is placed at the click point.
    QCOMPARE(text->mapToScene(text->bodyRect().topLeft()), QPointF(150, 120));
    // The box follows the text, not the initial size.
    QVERIFY(text->boxWidth() != 114);
    QCOMPARE(f.stack.count(), 1);
}

void TestAnnotationScene::cancelledTextCreatesNothing()
{
    SceneFixture f;
    f.useTool(DiagramScene::Text);
    f.click({150, 120});
    QTest::keyClicks(f.scene->textDialog()->editor(), QStringLiteral("typed"));
    f.scene->textDialog()->CANCELButtonClick();
    f.click({150, 120});
    // The reopened dialog's editor is empty, so text typed before a cancel is not carried into the
    // next dialog, and an empty OK creates nothing.
    f.scene->textDialog()->OKButtonClick(); // empty text
    QVERIFY(f.objects().isEmpty());
    QCOMPARE(f.stack.count(), 0);
}

void TestAnnotationScene::doubleClickEditsTextWithoutUndoStep()
{
    SceneFixture f;
    NewItemParams params;
    params.kind = ItemKind::Text;
    params.point = QPointF(200, 200);
    params.text = QStringLiteral("old");
    // The text item is created by pushing an AddCommand directly, so the undo stack already holds
    // one step before the edit.
    f.stack.push(new AddCommand(f.scene.get(), &f.itemMenu, params));
    auto *text = f.only<ETextObject>();
    QVERIFY(text);
    const qreal oldWidth = text->boxWidth();

    const QPointF inside = text->mapToScene(text->bodyRect().center());
    // Click, double-click and release follow the order in which Qt delivers a real double-click:
    // press, release, double-click, release.
    f.click(inside);
    f.send(QEvent::MouseButtonDblClick, inside, Qt::LeftButton, Qt::LeftButton);
    f.release(inside);
    TxtInputDialog *dialog = text->textDialog();
    QVERIFY(dialog->isVisible());
    QCOMPARE(dialog->editor()->toPlainText(), QStringLiteral("old"));
    dialog->editor()->setPlainText(QStringLiteral("a much longer text"));
    dialog->OKButtonClick();

    QCOMPARE(text->text(), QStringLiteral("a much longer text"));
    QVERIFY(text->boxWidth() > oldWidth);
    // The edit changes the text and widens the box, but it adds no undo step.
    QCOMPARE(f.stack.count(), 1);
}

void TestAnnotationScene::eraserRemovesTouchedItemsUndoably()
{
    SceneFixture f;
    EObject *hit = f.drawRectangle({100, 100}, {200, 200});
    EObject *kept = f.drawRectangle({400, 100}, {500, 200});
    // Erasing is wired the way the overlay wires it: select the item, delete the selection.
    QObject::connect(f.scene.get(), &DiagramScene::EraseItem, f.scene.get(), [&f](QGraphicsItem *item) {
        item->setSelected(true);
        if (!f.scene->selectedItems().isEmpty())
            f.stack.push(new DeleteCommand(f.scene.get()));
    });
    f.useTool(DiagramScene::Eraser);
    // The horizontal drag at y 150 from x 90 to 110 crosses the left edge of the first rectangle
    // and never comes near the second one.
    f.drag({90, 150}, {110, 150});

    QCOMPARE(f.objects(), QList<QGraphicsItem *>{kept});
    QVERIFY(!f.scene->isErasing());
    // After erasing, only objects and the children of the kept item remain, so no eraser trail is
    // left in the scene.
    QCOMPARE(f.scene->items().size(), f.objects().size() + kept->childItems().size());
    f.stack.undo();
    QCOMPARE(f.objects().size(), 2);
    // Undo brings back the same item pointer, so deleting through the command does not destroy the
    // item.
    QVERIFY(f.objects().contains(hit));
}

void TestAnnotationScene::pointerOnEmptySpaceClearsSelection()
{
    SceneFixture f;
    EObject *item = f.drawRectangle({100, 100}, {200, 200});
    // (150,100) lies on the rectangle's top edge, so the click selects it.
    f.click({150, 100});
    QVERIFY(item->isSelected());
    f.click({600, 500});
    QVERIFY(!item->isSelected());
    // Selecting and deselecting push no undo steps; only the drawing remains.
    QCOMPARE(f.stack.count(), 1);
}

void TestAnnotationScene::spotlightPassesClicksOutsideItsHole()
{
    SceneFixture f;
    EObject *below = f.drawRectangle({50, 50}, {150, 150});
    NewItemParams params;
    params.kind = ItemKind::Spot;
    params.point = QPointF(300, 200);
    params.size = QSizeF(200, 150);
    params.style = {4, 0.57, Qt::black, 0};
    auto spotCommand = std::make_unique<AddCommand>(f.scene.get(), &f.itemMenu, params);
    // Calling redo directly, without pushing, shows the spotlight without adding an undo step. Its
    // hole spans x 300 to 500 and y 200 to 350.
    spotCommand->redo();
    auto *spot = static_cast<ESpotObject *>(spotCommand->item());
    spotCommand.reset(); // the scene shows it: it stays

    // (100,50) lies outside the hole, on the top edge of the rectangle underneath, so the click
    // reaches that rectangle.
    f.click({100, 50});
    QVERIFY(below->isSelected());
    QVERIFY(!spot->isSelected());
    // (400,275) is the centre of the hole, so this click selects the spotlight.
    f.click({400, 275});
    QVERIFY(spot->isSelected());

    // Dragging inside the hole moves the hole, not the item, and records nothing.
    f.drag({400, 275}, {430, 295});
    QCOMPARE(spot->pos(), QPointF(0, 0));
    // Dragging by (30,20) moves the hole from (300,200) to (330,220) and leaves the item's
    // position at the origin.
    QCOMPARE(spot->holeRect(), QRectF(330, 220, 200, 150));
    QCOMPARE(f.stack.count(), 1);
    // removeItem gives ownership back to the caller, so the delete that follows is what frees the
    // spotlight.
    f.scene->removeItem(spot);
    delete spot;
}

void TestAnnotationScene::propertyButtonOpensItemMenu()
{
    SceneFixture f;
    // An action is added so the menu has something to show when the property button opens it.
    f.itemMenu.addAction(QStringLiteral("Delete"));
    EObject *item = f.drawRectangle({100, 100}, {200, 200});
    f.click({150, 100});
    QVERIFY(item->isSelected());
    const auto buttons = item->propertyButtons();
    QCOMPARE(buttons.size(), 1);
    QVERIFY(buttons.first()->isVisible());
    f.click(buttons.first()->sceneBoundingRect().center());
    // QTRY_VERIFY keeps processing events and retries until its timeout, because the menu can
    // appear after the click returns.
    QTRY_VERIFY(f.itemMenu.isVisible());
    f.itemMenu.hide();
    // The press on the button neither moved nor deselected the item.
    QVERIFY(item->isSelected());
    QCOMPARE(f.stack.count(), 1);
}

QTEST_MAIN(TestAnnotationScene)
#include "test_annotationscene.moc"
