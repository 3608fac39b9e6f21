// SPDX-License-Identifier: GPL-2.0-or-later
// A scene on a real view with an undo stack wired the way the overlay wires it,
// plus mouse helpers that drive the view like a user.
#pragma once

#include "commands/addcommand.h"
#include "commands/freemovecommand.h"
#include "commands/freeresizecommand.h"
#include "commands/freerotatecommand.h"
#include "commands/lasermovecommand.h"
#include "commands/linemovecommand.h"
#include "commands/lineresizecommand.h"
#include "commands/rectanglemovecommand.h"
#include "commands/rectangleresizecommand.h"
#include "commands/rectanglerotatecommand.h"
#include "commands/textmovecommand.h"
#include "commands/textresizecommand.h"
#include "commands/textrotatecommand.h"
#include "diagramscene.h"

#include <QApplication>
#include <QGraphicsView>
#include <QMenu>
#include <QMouseEvent>
#include <QTest>
#include <QUndoStack>
#include <memory>

// itemMenu and stack are declared before scene and view; the destructor still resets view and
// scene explicitly, so the order of teardown does not rest on declaration order.
struct SceneFixture
{
    // Passed to the DiagramScene constructor, so it must outlive the scene.
    QMenu itemMenu;
    QUndoStack stack;
    std::unique_ptr<DiagramScene> scene;
    std::unique_ptr<QGraphicsView> view;

    SceneFixture()
    {
        // Clears the static stacking counter, so it does not carry over from an earlier fixture in
        // the same process.
        AddCommand::resetStackingCounter();
        scene = std::make_unique<DiagramScene>(&itemMenu);
        // With an 800 by 600 scene and view, no scroll bars, no frame and top-left alignment,
        // scene and viewport coordinates coincide, so toView(QPointF(10, 20)) gives QPoint(10,
        // 20).
        scene->setSceneRect(0, 0, 800, 600);
        view = std::make_unique<QGraphicsView>(scene.get());
        view->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        view->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        view->setFrameShape(QFrame::NoFrame);
        view->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        view->resize(800, 600);
        view->show();
        // A view that is never exposed only logs a warning; the fixture is still built.
        if (!QTest::qWaitForWindowExposed(view.get()))
            qWarning("view not exposed");

        DiagramScene *s = scene.get();
        QUndoStack *st = &stack;
        // QUndoStack::push takes ownership of each command and calls its redo() at once. Using the
        // scene as the context object drops these connections when the scene is destroyed.
        QObject::connect(s, &DiagramScene::AddNewItem, s, [st](QUndoCommand *c) { st->push(c); });
        QObject::connect(s, &DiagramScene::RectangleItemMoved, s,
                         [st](EObject *i, QPointF p) { st->push(new RectangleMoveCommand(i, p)); });
        QObject::connect(s, &DiagramScene::LineItemMoved, s,
                         [st](ELineObject *i, QPointF p) { st->push(new LineMoveCommand(i, p)); });
        QObject::connect(s, &DiagramScene::LaserItemMoved, s,
                         [st](ELaserObject *i, QPointF p) { st->push(new LaserMoveCommand(i, p)); });
        QObject::connect(s, &DiagramScene::TextItemMoved, s,
                         [st](ETextObject *i, QPointF p) { st->push(new TextMoveCommand(i, p)); });
        QObject::connect(s, &DiagramScene::FreeHandItemMoved, s,
                         [st](EFreeHandObject *i, QPointF p) { st->push(new FreeMoveCommand(i, p)); });
        QObject::connect(s, &DiagramScene::RectangleItemResized, s,
                         [st](EObject *i, QPointF p, QRectF r) { st->push(new RectangleResizeCommand(i, p, r)); });
        QObject::connect(s, &DiagramScene::TextItemResized, s,
                         [st](ETextObject *i, QPointF p, QRectF r) { st->push(new TextResizeCommand(i, p, r)); });
        QObject::connect(s, &DiagramScene::FreeHandItemResized, s,
                         [st](EFreeHandObject *i, QPointF p, QRectF r) { st->push(new FreeResizeCommand(i, p, r)); });
        QObject::connect(s, &DiagramScene::LineItemResized, s,
                         [st](ELineObject *i, QPointF a, QPointF b) { st->push(new LineResizeCommand(i, a, b)); });
        QObject::connect(s, &DiagramScene::RectangleItemRotated, s,
                         [st](EObject *i, QPointF c, qreal a) { st->push(new RectangleRotateCommand(i, c, a)); });
        QObject::connect(s, &DiagramScene::TextItemRotated, s,
                         [st](ETextObject *i, QPointF c, qreal a) { st->push(new TextRotateCommand(i, c, a)); });
        QObject::connect(s, &DiagramScene::FreeHandItemRotated, s,
                         [st](EFreeHandObject *i, QPointF c, qreal a) { st->push(new FreeRotateCommand(i, c, a)); });
    }

    ~SceneFixture()
    {
        // As the overlay does at exit: history first, then the scene.
        stack.clear();
        // The view refers to the scene, so it goes first.
        view.reset();
        scene.reset();
    }

    QPoint toView(QPointF scenePoint) const { return view->mapFromScene(scenePoint); }

    void send(QEvent::Type type, QPointF scenePoint, Qt::MouseButton button, Qt::MouseButtons buttons)
    {
        // Mouse input for a QGraphicsView arrives on its viewport, so events are sent there with
        // both local and global positions; sendEvent delivers them synchronously.
        QWidget *viewport = view->viewport();
        const QPoint local = toView(scenePoint);
        QMouseEvent event(type, local, viewport->mapToGlobal(local), button, buttons, Qt::NoModifier);
        QApplication::sendEvent(viewport, &event);
    }

    // Press reports the left button as the one that changed and as held; a move holds it without
    // change; release changes it and holds nothing.
    void press(QPointF p) { send(QEvent::MouseButtonPress, p, Qt::LeftButton, Qt::LeftButton); }
    void moveTo(QPointF p) { send(QEvent::MouseMove, p, Qt::NoButton, Qt::LeftButton); }
    void release(QPointF p) { send(QEvent::MouseButtonRelease, p, Qt::LeftButton, Qt::NoButton); }
    void click(QPointF p)
    {
        press(p);
        release(p);
    }
    // A drag in a few steps, as a hand would make it.
    void drag(QPointF from, QPointF to, int steps = 4)
    {
        // From (0, 0) to (100, 40) in 4 steps the moves reach (25, 10), (50, 20), (75, 30) and
        // (100, 40), then the button is released at the end point.
        press(from);
        for (int i = 1; i <= steps; ++i)
            moveTo(from + (to - from) * i / steps);
        release(to);
    }

    void useTool(int tool) { scene->UpdateAnnotationTool(tool); }

    // Top-level annotation objects in creation order.
    QList<QGraphicsItem *> objects() const
    {
        QList<QGraphicsItem *> found;
        for (QGraphicsItem *item : scene->items(Qt::AscendingOrder)) {
            // Child items and items whose type lies outside the range from Object to
            // FreeHandObject are left out.
            if (!item->parentItem() && item->type() >= ItemType::Object && item->type() <= ItemType::FreeHandObject)
                found.append(item);
        }
        return found;
    }

    template<typename T>
    T *only() const
    {
        const auto list = objects();
        // Null when there is not exactly one object, or when that object is not a T.
        return list.size() == 1 ? qgraphicsitem_cast<T *>(list.first()) : nullptr;
    }

    // Draws one rectangle with its body from topLeft to bottomRight and returns it.
    EObject *drawRectangle(QPointF topLeft, QPointF bottomRight)
    {
        useTool(DiagramScene::Rectangle);
        drag(topLeft, bottomRight);
        useTool(DiagramScene::Pointer);
        const auto list = objects();
        // The last object found is taken; the result is null when there are no objects or when the
        // last one is not an EObject.
        return list.isEmpty() ? nullptr : qgraphicsitem_cast<EObject *>(list.last());
    }
};
