// SPDX-License-Identifier: GPL-2.0-or-later
// Moving, resizing and rotating items with the pointer, each recorded and undone.
#include "items/efreehandobject.h"
#include "items/elaserobject.h"
#include "items/elineobject.h"
#include "items/emaskobject.h"
#include "items/eobject.h"
#include "items/etextobject.h"
#include "items/handles.h"
#include "scenefixture.h"

// Drives pointer edits on a SceneFixture scene and checks that each one becomes one undo step that
// restores the exact geometry. Items are added through AddCommand, so every test starts with one
// step on the stack, and an edit should bring the count to 2. Geometry is compared in scene
// coordinates through the body rectangle's corners, so the same expectations hold for turned
// items. The mask is added outside the stack, and its edits must leave the stack empty. The last
// test checks the cursor chosen for each handle place and angle.
class TestAnnotationEdit : public QObject
{
    Q_OBJECT

private slots:
    void moveIsRecorded_data();
    void moveIsRecorded();
    void resizeEveryHandle_data();
    void resizeEveryHandle();
    void resizeBelowMinimumIsIgnored_data();
    void resizeBelowMinimumIsIgnored();
    void rotateIsRecordedAndUndone();
    void lineEndDragIsRecorded();
    void maskEditsAreNotRecorded();
    void handleCursorFollowsAngle_data();
    void handleCursorFollowsAngle();

private:
    // Adds an item through the stack as the scene would, returns it.
    static EItem *add(SceneFixture &f, NewItemParams params)
    {
        // Takes the item before push, which runs redo and hands the command to the stack.
        auto *command = new AddCommand(f.scene.get(), &f.itemMenu, params);
        EItem *item = command->item();
        f.stack.push(command);
        return item;
    }
    static NewItemParams box(int kind, QRectF body, qreal angle = 0)
    {
        NewItemParams p;
        p.kind = kind;
        p.point = body.topLeft();
        // A 100 x 60 body becomes a size of 114 x 102 here.
        p.size = QSizeF(body.width() + 14, body.height() + 42);
        p.style.angle = angle;
        return p;
    }
    // Gives the body's corners starting at the top-left and going round in rectangle order. Only
    // the first four points are compared against corners built by hand.
    static QPolygonF bodyInScene(const EBoxItem *item) { return item->mapToScene(item->bodyRect()); }
    static EHandle *handle(const EItem *item, int position)
    {
        for (EHandle *h : item->handles()) {
            if (h->position() == position)
                return h;
        }
        // A missing handle gives null, which handleCentre turns into a null point for the caller
        // to check.
        return nullptr;
    }
    static QPointF handleCentre(const EItem *item, int position)
    {
        EHandle *h = handle(item, position);
        return h ? h->mapToScene(h->rect().center()) : QPointF();
    }
    static bool samePolygon(const QPolygonF &a, const QPolygonF &b, qreal tolerance = 0.01)
    {
        if (a.size() != b.size())
            return false;
        for (int i = 0; i < a.size(); ++i) {
            // Points are matched in order, so the same corners in another order do not compare
            // equal.
            if (QLineF(a[i], b[i]).length() > tolerance)
                return false;
        }
        return true;
    }
};

void TestAnnotationEdit::moveIsRecorded_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<QPointF>("grab");
    // Each grab point lies on its item inside the 200, 200, 100 x 60 body: on the rectangle's top
    // edge, at the ellipse's left end, and at the centre for line, laser and free-hand.
    QTest::newRow("rectangle") << int(ItemKind::Rectangle) << QPointF(250, 200);
    QTest::newRow("ellipse") << int(ItemKind::Ellipse) << QPointF(200, 230);
    QTest::newRow("line") << int(ItemKind::Line) << QPointF(250, 230);
    QTest::newRow("laser") << int(ItemKind::Laser) << QPointF(250, 230);
    QTest::newRow("text") << int(ItemKind::Text) << QPointF(205, 205);
    QTest::newRow("free-hand") << int(ItemKind::FreeHand) << QPointF(250, 230);
}

void TestAnnotationEdit::moveIsRecorded()
{
    QFETCH(int, kind);
    QFETCH(QPointF, grab);
    SceneFixture f;
    NewItemParams p = box(kind, QRectF(200, 200, 100, 60));
    if (kind == ItemKind::Line) {
        p.endPoint = QPointF(300, 260);
    } else if (kind == ItemKind::Laser) {
        p.point = QPointF(250, 230);
        p.size = QSizeF(14, 42);
    } else if (kind == ItemKind::Text) {
        p.text = QStringLiteral("Move me");
    } else if (kind == ItemKind::FreeHand) {
        QPainterPath path(QPointF(200, 200));
        path.lineTo(300, 260);
        p.path = path;
    }
    EItem *item = add(f, p);
    const QPointF before = item->pos();

    f.drag(grab, grab + QPointF(30, 20));
    QCOMPARE(item->pos(), before + QPointF(30, 20));
    // Two steps: the add, plus one for the move.
    QCOMPARE(f.stack.count(), 2);
    f.stack.undo();
    QCOMPARE(item->pos(), before);
    f.stack.redo();
    QCOMPARE(item->pos(), before + QPointF(30, 20));

    // A click without a drag records nothing.
    f.click(grab + QPointF(30, 20));
    QCOMPARE(f.stack.count(), 2);
}

void TestAnnotationEdit::resizeEveryHandle_data()
{
    QTest::addColumn<qreal>("angle");
    QTest::addColumn<int>("handle");
    QTest::addColumn<QPointF>("drag");          // in scene pixels
    QTest::addColumn<QRectF>("expectedBody");   // in the item's own axes: left/top shift, size

    // Body 100 x 60; dragging by (10, 10) along the item's axes.
    struct Row { int handle; QRectF body; };
    // Each row gives the left and top offsets and the size after the drag. For example, handle 5
    // moves the left side in by 10 and the bottom down by 10, giving {10, 0, 90, 70}.
    const Row rows[] = {
        {1, {0, 10, 100, 50}}, {2, {0, 0, 110, 60}}, {3, {0, 0, 110, 70}}, {4, {0, 0, 100, 70}},
        {5, {10, 0, 90, 70}}, {6, {10, 0, 90, 60}}, {7, {10, 10, 90, 50}},
    };
    for (const Row &row : rows) {
        QTest::addRow("angle 0, handle %d", row.handle) << 0.0 << row.handle << QPointF(10, 10) << row.body;
        // Turned by 90 degrees clockwise the item's x axis points down and its y axis left.
        QTest::addRow("angle 90, handle %d", row.handle) << 90.0 << row.handle << QPointF(-10, 10) << row.body;
        // (4, 14) is about (10, 10) along the sides of an item turned by 30 degrees.
        QTest::addRow("angle 30, handle %d", row.handle) << 30.0 << row.handle << QPointF(4, 14) << row.body;
    }
}

void TestAnnotationEdit::resizeEveryHandle()
{
    QFETCH(qreal, angle);
    QFETCH(int, handle);
    QFETCH(QPointF, drag);
    QFETCH(QRectF, expectedBody);
    SceneFixture f;
    auto *item = static_cast<EObject *>(add(f, box(ItemKind::Rectangle, QRectF(200, 200, 100, 60), angle)));
    QCOMPARE(item->angle(), angle);
    item->setSelected(true);
    const QPolygonF before = bodyInScene(item);
    const QPointF posBefore = item->pos();

    const QPointF start = handleCentre(item, handle);
    QVERIFY(!start.isNull());
    // Drags in five steps.
    f.drag(start, start + drag, 5);

    // The body has the expected size and the sides not dragged stay where they were
    // on screen: build the expected corners along the item's own axes.
    QCOMPARE(item->bodyRect().size(), expectedBody.size());
    // ux and uy are one-pixel steps along the body's top and left sides in scene space, taken from
    // the 100 x 60 corners before the drag.
    const QPointF ux = (before[1] - before[0]) / 100, uy = (before[3] - before[0]) / 60;
    const QPointF topLeft = before[0] + ux * expectedBody.left() + uy * expectedBody.top();
    const qreal w = expectedBody.width(), h = expectedBody.height();
    const QPolygonF expected({topLeft, topLeft + ux * w, topLeft + ux * w + uy * h, topLeft + uy * h});
    // The tolerance is 1 px because the 30-degree drag vector is rounded.
    QVERIFY2(samePolygon(bodyInScene(item).mid(0, 4), expected, 1.0),
             qPrintable(QStringLiteral("top-left now (%1, %2), expected (%3, %4)")
                            .arg(bodyInScene(item)[0].x()).arg(bodyInScene(item)[0].y())
                            .arg(topLeft.x()).arg(topLeft.y())));
    QCOMPARE(item->originOffset(), QPointF(0, 0));
    QCOMPARE(f.stack.count(), 2);
    const QPolygonF after = bodyInScene(item);

    f.stack.undo();
    QVERIFY(samePolygon(bodyInScene(item), before));
    QCOMPARE(item->pos(), posBefore);
    f.stack.redo();
    QVERIFY(samePolygon(bodyInScene(item), after));
}

void TestAnnotationEdit::resizeBelowMinimumIsIgnored_data()
{
    QTest::addColumn<QPointF>("drag");
    QTest::addColumn<qreal>("expectedWidth");
    // Handle 2 moves the right side. Dragging it 81 left would leave 19, which is rejected with no
    // step recorded, while 80 leaves 20 and is taken.
    QTest::newRow("to 19: ignored") << QPointF(-81, 0) << 100.0;
    QTest::newRow("to 20: taken") << QPointF(-80, 0) << 20.0;
}

void TestAnnotationEdit::resizeBelowMinimumIsIgnored()
{
    QFETCH(QPointF, drag);
    QFETCH(qreal, expectedWidth);
    SceneFixture f;
    auto *item = static_cast<EObject *>(add(f, box(ItemKind::Rectangle, QRectF(200, 200, 100, 60))));
    item->setSelected(true);
    const QPointF start = handleCentre(item, 2);
    f.press(start);
    f.moveTo(start + drag);
    f.release(start + drag);
    QCOMPARE(item->bodyRect().width(), expectedWidth);
    QCOMPARE(f.stack.count(), expectedWidth == 100.0 ? 1 : 2);
}

void TestAnnotationEdit::rotateIsRecordedAndUndone()
{
    SceneFixture f;
    auto *item = static_cast<EObject *>(add(f, box(ItemKind::Ellipse, QRectF(200, 200, 100, 60))));
    item->setSelected(true);
    const QPolygonF before = bodyInScene(item);
    const QPointF centre(250, 230);
    const QPointF start = handleCentre(item, EHandle::RotationPosition);
    // The rotation handle sits above the centre (250, 230) at y 172, which is 58 up and 28 above
    // the body's top.
    QCOMPARE(start, QPointF(250, 172));

    // A quarter turn clockwise, through the upper right.
    f.press(start);
    // The pointer passes through the upper right so that the turn is taken clockwise.
    f.moveTo(centre + QPointF(40, -40));
    f.moveTo(centre + QPointF(100, 0));
    f.release(centre + QPointF(100, 0));
    QCOMPARE(item->angle(), 90.0);
    // The 100 x 60 body turned about (250, 230) covers x 220–280 and y 180–280.
    QVERIFY(samePolygon(bodyInScene(item).boundingRect(), QRectF(220, 180, 60, 100)));
    QCOMPARE(f.stack.count(), 2);

    f.stack.undo();
    QCOMPARE(item->angle(), 0.0);
    QVERIFY(samePolygon(bodyInScene(item), before));
    f.stack.redo();
    QCOMPARE(item->angle(), 90.0);
    QVERIFY(samePolygon(bodyInScene(item).boundingRect(), QRectF(220, 180, 60, 100)));

    // Counter-clockwise past the top counts down from 360.
    f.stack.undo();
    f.press(start);
    f.moveTo(centre + QPointF(-100, 0));
    f.release(centre + QPointF(-100, 0));
    QCOMPARE(item->angle(), 270.0);
}

void TestAnnotationEdit::lineEndDragIsRecorded()
{
    SceneFixture f;
    NewItemParams p;
    p.kind = ItemKind::Line;
    p.point = QPointF(100, 100);
    p.endPoint = QPointF(300, 200);
    auto *line = static_cast<ELineObject *>(add(f, p));
    line->setSelected(true);
    const QPointF end = handleCentre(line, 2);
    // The end handle is expected within 8 px of the end point (300, 200).
    QVERIFY(QLineF(end, QPointF(300, 200)).length() < 8);
    f.drag(end, end + QPointF(20, 10));
    // Only the end point moves, by the dragged (20, 10).
    QCOMPARE(line->line(), QLineF(QPointF(100, 100), QPointF(320, 210)));
    QCOMPARE(f.stack.count(), 2);
    f.stack.undo();
    QCOMPARE(line->line(), QLineF(QPointF(100, 100), QPointF(300, 200)));
    f.stack.redo();
    QCOMPARE(line->line(), QLineF(QPointF(100, 100), QPointF(320, 210)));
}

void TestAnnotationEdit::maskEditsAreNotRecorded()
{
    SceneFixture f;
    NewItemParams p;
    p.kind = ItemKind::Mask;
    p.point = QPointF(-2, 178);
    p.size = QSizeF(804, 426);
    p.handleSize = 20;
    p.style = {4, 1.0, Qt::black, 0};
    auto command = std::make_unique<AddCommand>(f.scene.get(), &f.itemMenu, p);
    command->redo();
    auto *mask = static_cast<EMaskObject *>(command->item());
    command.reset();
    // The mask sits at z 20, and its body's top-left starts at (-2, 178).
    QCOMPARE(mask->zValue(), 20.0);
    QCOMPARE(mask->mapToScene(mask->bodyRect().topLeft()), QPointF(-2, 178));

    f.drag({400, 400}, {400, 450});
    // 218 is the body top of 178, less 10, plus the 50 dragged down.
    QCOMPARE(mask->pos().y(), 178 - 10 + 50.0);
    mask->setSelected(true);
    const QPointF top = handleCentre(mask, 0);
    f.drag(top, top + QPointF(0, 30));
    // Dragging the top handle down by 30 shortens the 426 height to 396.
    QCOMPARE(mask->bodyRect().height(), 426 - 30.0);
    QCOMPARE(f.stack.count(), 0);
    f.scene->removeItem(mask);
    delete mask;
}

void TestAnnotationEdit::handleCursorFollowsAngle_data()
{
    QTest::addColumn<int>("place");
    QTest::addColumn<qreal>("angle");
    QTest::addColumn<int>("cursor");
    QTest::newRow("top right, upright") << 0 << 0.0 << int(Qt::SizeBDiagCursor);
    QTest::newRow("top middle, 45") << 1 << 45.0 << int(Qt::SizeBDiagCursor);
    QTest::newRow("right middle, 90") << 2 << 90.0 << int(Qt::SizeVerCursor);
    QTest::newRow("bottom right, 120") << 3 << 120.0 << int(Qt::SizeHorCursor);
    // Angles fold into a half turn, so 200 is treated like 20.
    QTest::newRow("left middle, 200 folds to 20") << 6 << 200.0 << int(Qt::SizeHorCursor);
    QTest::newRow("top left, 160") << 7 << 160.0 << int(Qt::SizeFDiagCursor);
}

void TestAnnotationEdit::handleCursorFollowsAngle()
{
    QFETCH(int, place);
    QFETCH(qreal, angle);
    QFETCH(int, cursor);
    QCOMPARE(int(EHandle::cursorForPlace(place, angle)), cursor);
    // Mask numbering borrows the row of the same place.
    QCOMPARE(EMaskResizeFocus::placeOf(0), 1);
    QCOMPARE(EMaskResizeFocus::placeOf(1), 0);
}

QTEST_MAIN(TestAnnotationEdit)
#include "test_annotationedit.moc"
