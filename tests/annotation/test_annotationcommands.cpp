// SPDX-License-Identifier: GPL-2.0-or-later
// The bulk and style commands: clear, clear-all, delete, transparency, colour, width,
// font and stacking level, each undone and redone; items they hold are freed once.
#include "commands/clearallcommand.h"
#include "commands/clearcommand.h"
#include "commands/colorcommand.h"
#include "commands/deletecommand.h"
#include "commands/itemkeeper.h"
#include "commands/rectanglelevelcommand.h"
#include "commands/textfontcommand.h"
#include "commands/transparentcommand.h"
#include "commands/widthcommand.h"
#include "items/elaserobject.h"
#include "items/elineobject.h"
#include "items/emaskobject.h"
#include "items/eobject.h"
#include "items/etextobject.h"
#include "scenefixture.h"
#include "zorder.h"

// Tests the bulk and style undo commands on a fresh SceneFixture scene per test. populate() adds a
// rectangle, a line, a laser and a text item through AddCommand on the fixture's undo stack.
// showMask() adds a mask outside the stack. Each test pushes one command, inspects the scene
// objects or item styles, then undoes and redoes. The last test follows item ownership through
// ItemKeeper and a destroyed() counter, to check that items removed by dropped commands are
// deleted once while shown items survive.
class TestAnnotationCommands : public QObject
{
    Q_OBJECT

private slots:
    void clearTakesDrawnItemsButNotTheMask();
    void clearAllRestartsStacking();
    void deleteTakesOnlySelected();
    void styleCommandsApplyToSelection_data();
    void styleCommandsApplyToSelection();
    void fontCommandResizesText();
    void levelCommandAndLessThanOneRule_data();
    void levelCommandAndLessThanOneRule();
    void discardedCommandsFreeTheirItemsOnce();

private:
    struct Population
    {
        EObject *rectangle;
        ELineObject *line;
        ELaserObject *laser;
        ETextObject *text;
    };

    // Takes the item pointer before push, because push runs redo and the stack then owns the
    // command.
    static EItem *add(SceneFixture &f, const NewItemParams &p)
    {
        auto *command = new AddCommand(f.scene.get(), &f.itemMenu, p);
        EItem *item = command->item();
        f.stack.push(command);
        return item;
    }

    static Population populate(SceneFixture &f)
    {
        NewItemParams p;
        // All four items share width 8, transparency 1.0 and red. styleCommandsApplyToSelection
        // checks that undo returns the rectangle to exactly these values.
        p.style = {8, 1.0, Qt::red, 0};
        p.kind = ItemKind::Rectangle;
        p.point = QPointF(100, 100);
        p.size = QSizeF(114, 102);
        auto *rectangle = static_cast<EObject *>(add(f, p));
        p.kind = ItemKind::Line;
        p.endPoint = QPointF(300, 300);
        auto *line = static_cast<ELineObject *>(add(f, p));
        p.kind = ItemKind::Laser;
        p.point = QPointF(400, 100);
        p.size = QSizeF(14, 42);
        auto *laser = static_cast<ELaserObject *>(add(f, p));
        p.kind = ItemKind::Text;
        p.point = QPointF(500, 300);
        p.text = QStringLiteral("note");
        auto *text = static_cast<ETextObject *>(add(f, p));
        return {rectangle, line, laser, text};
    }

    // The command lives on this function's stack and redo is called directly. This puts the mask
    // in the scene with nothing on the undo stack, so the caller must remove and delete the mask
    // itself.
    static EMaskObject *showMask(SceneFixture &f)
    {
        NewItemParams p;
        p.kind = ItemKind::Mask;
        p.point = QPointF(-2, 178);
        p.size = QSizeF(804, 426);
        p.handleSize = 20;
        AddCommand command(f.scene.get(), &f.itemMenu, p);
        command.redo();
        return static_cast<EMaskObject *>(command.item());
    }
};

// The four populated items plus the mask make the 5 seen after undo. The mask is removed by hand
// at the end because no command owns it.
void TestAnnotationCommands::clearTakesDrawnItemsButNotTheMask()
{
    SceneFixture f;
    populate(f);
    EMaskObject *mask = showMask(f);
    f.stack.push(new ClearCommand(f.scene.get()));
    QCOMPARE(f.objects(), QList<QGraphicsItem *>{mask});
    f.stack.undo();
    QCOMPARE(f.objects().size(), 5);
    f.stack.redo();
    QCOMPARE(f.objects(), QList<QGraphicsItem *>{mask});
    f.stack.undo();
    f.scene->removeItem(mask);
    delete mask;
}

// Clearing the stack straight after the push makes the clear-all permanent. The next rectangle
// then starts again at z 0.1.
void TestAnnotationCommands::clearAllRestartsStacking()
{
    SceneFixture f;
    populate(f);
    QVERIFY(AddCommand::stackingCounter() > 0.35);
    // As the overlay's "clear item and stack": the removal itself cannot be undone.
    f.stack.push(new ClearAllCommand(f.scene.get()));
    f.stack.clear();
    QVERIFY(f.objects().isEmpty());
    EObject *next = f.drawRectangle({10, 10}, {60, 60});
    QVERIFY(next);
    QCOMPARE(next->zValue(), 0.1);
}

void TestAnnotationCommands::deleteTakesOnlySelected()
{
    SceneFixture f;
    Population items = populate(f);
    items.line->setSelected(true);
    items.text->setSelected(true);
    f.stack.push(new DeleteCommand(f.scene.get()));
    // The two unselected items remain, in the order they were added.
    QCOMPARE(f.objects(), (QList<QGraphicsItem *>{items.rectangle, items.laser}));
    f.stack.undo();
    QCOMPARE(f.objects().size(), 4);
    QVERIFY(items.line->scene() && items.text->scene());
}

void TestAnnotationCommands::styleCommandsApplyToSelection_data()
{
    QTest::addColumn<QString>("command");
    QTest::newRow("transparency") << QStringLiteral("transparency");
    QTest::newRow("colour") << QStringLiteral("colour");
    QTest::newRow("width") << QStringLiteral("width");
}

// The rectangle, laser and text are selected, but the line is not. The line's style must not
// change for any command.
void TestAnnotationCommands::styleCommandsApplyToSelection()
{
    QFETCH(QString, command);
    SceneFixture f;
    Population items = populate(f);
    items.rectangle->setSelected(true);
    items.laser->setSelected(true);
    items.text->setSelected(true);
    const QRectF laserBefore = items.laser->boundingRect();

    auto styleOf = [](const EItem *item) { return std::make_tuple(item->transparency(), item->color(), item->penWidth()); };
    const auto lineBefore = styleOf(items.line);
    const auto textBefore = styleOf(items.text);

    if (command == QLatin1String("transparency"))
        f.stack.push(new TransparentCommand(f.scene.get(), 0.57));
    else if (command == QLatin1String("colour"))
        f.stack.push(new ColorCommand(f.scene.get(), Qt::green));
    else
        f.stack.push(new WidthCommand(f.scene.get(), 20));

    for (const EItem *item : std::initializer_list<const EItem *>{items.rectangle, items.laser}) {
        if (command == QLatin1String("transparency"))
            QCOMPARE(item->transparency(), 0.57);
        else if (command == QLatin1String("colour"))
            QCOMPARE(item->color(), QColor(Qt::green));
        else
            QCOMPARE(item->penWidth(), 20.0);
    }
    QCOMPARE(styleOf(items.line), lineBefore); // not selected
    if (command == QLatin1String("width")) {
        QCOMPARE(styleOf(items.text), textBefore); // widths leave texts alone
        // Pen width going from 8 to 20 widens the laser's bounding rectangle by 12.
        QCOMPARE(items.laser->boundingRect().width(), laserBefore.width() + 12); // the dot grows
    } else {
        QVERIFY(styleOf(items.text) != textBefore);
    }

    f.stack.undo();
    QCOMPARE(styleOf(items.rectangle), std::make_tuple(1.0, QColor(Qt::red), 8.0));
    QCOMPARE(styleOf(items.text), textBefore);
    QCOMPARE(items.laser->boundingRect(), laserBefore);
}

void TestAnnotationCommands::fontCommandResizesText()
{
    SceneFixture f;
    Population items = populate(f);
    const QFont oldFont = items.text->font();
    const qreal oldWidth = items.text->boxWidth();
    // Undo must restore both the font and the box width exactly, not just the size.
    f.stack.push(new TextFontCommand(items.text, QFont(QStringLiteral("DejaVu Serif")), 40));
    QCOMPARE(items.text->fontSize(), 40);
    QCOMPARE(items.text->font().family(), QStringLiteral("DejaVu Serif"));
    QVERIFY(items.text->boxWidth() > oldWidth);
    f.stack.undo();
    QCOMPARE(items.text->font(), oldFont);
    QCOMPARE(items.text->boxWidth(), oldWidth);
}

void TestAnnotationCommands::levelCommandAndLessThanOneRule_data()
{
    QTest::addColumn<qreal>("neighbourZ");
    QTest::addColumn<qreal>("expectedZ");
    // The item sits at z 0.1. A neighbour 0.5 above (0.6) is stepped over, which puts the item at
    // 0.61. A neighbour 1 or more above (1.1, 1.6) leaves it at 0.1.
    QTest::newRow("neighbour 0.5 above: step over it") << 0.6 << 0.61;
    QTest::newRow("neighbour exactly 1 above: stay") << 1.1 << 0.1;
    QTest::newRow("neighbour 1.5 above: stay") << 1.6 << 0.1;
}

void TestAnnotationCommands::levelCommandAndLessThanOneRule()
{
    QFETCH(qreal, neighbourZ);
    QFETCH(qreal, expectedZ);
    SceneFixture f;
    EObject *item = f.drawRectangle({100, 100}, {200, 200});
    EObject *neighbour = f.drawRectangle({150, 150}, {250, 250});
    RectangleLevelCommand::applyLevel(neighbour, neighbourZ);
    QCOMPARE(item->zValue(), 0.1);

    const qreal oldZ = item->zValue();
    // The new level is applied before the push, with the command holding only the old z. The
    // push's redo then sets the same level again.
    RectangleLevelCommand::applyLevel(item, ZOrder::bringForward(item));
    f.stack.push(new RectangleLevelCommand(item, oldZ));
    QVERIFY(qFuzzyCompare(item->zValue(), expectedZ));
    for (QGraphicsItem *child : item->childItems())
        QVERIFY(qFuzzyCompare(child->zValue(), expectedZ + (child->type() == ItemType::Property ? 0.01 : 0)));
    f.stack.undo();
    QCOMPARE(item->zValue(), 0.1);
    f.stack.redo();
    QVERIFY(qFuzzyCompare(item->zValue(), expectedZ));
}

void TestAnnotationCommands::discardedCommandsFreeTheirItemsOnce()
{
    // A text item tells when it is deleted.
    int destroyed = 0;
    {
        SceneFixture f;
        Population items = populate(f);
        QObject::connect(items.text, &QObject::destroyed, [&destroyed] { ++destroyed; });
        items.text->setSelected(true);
        // Only the clear is undone next, so the text stays out of the scene and is held by
        // ItemKeeper under the delete command.
        f.stack.push(new DeleteCommand(f.scene.get()));       // text out of the scene
        f.stack.push(new ClearCommand(f.scene.get()));        // the rest out
        f.stack.undo();                                        // the rest back
        QCOMPARE(f.objects().size(), 3);
        QVERIFY(ItemKeeper::isHeld(items.text));
        // Clearing the stack destroys the commands. The held text is deleted exactly once, and the
        // three items back in the scene are left alone.
        f.stack.clear();                                       // deletes the text once
        QCOMPARE(destroyed, 1);
        QCOMPARE(f.objects().size(), 3);                       // shown items survive
        QVERIFY(!ItemKeeper::isHeld(items.rectangle));

        // An added-then-undone item goes when a new command drops the redo branch.
        // (The sanitizer build checks that it is freed, and freed once.)
        EObject *dropped = f.drawRectangle({10, 10}, {60, 60});
        f.stack.undo();
        QVERIFY(!dropped->scene());
        // Pushing this new command drops the undone add from the redo branch, together with its
        // rectangle.
        f.drawRectangle({300, 300}, {360, 360});
        QCOMPARE(f.objects().size(), 4);
    }
    // Leaving the fixture clears the stack before the scene: nothing is freed twice.
}

QTEST_MAIN(TestAnnotationCommands)
#include "test_annotationcommands.moc"
