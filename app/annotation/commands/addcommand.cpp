// SPDX-License-Identifier: GPL-2.0-or-later
// Undoable creation of one annotation item.
#include "addcommand.h"

#include "itemkeeper.h"
#include "items/efreehandobject.h"
#include "items/elaserobject.h"
#include "items/elineobject.h"
#include "items/emaskobject.h"
#include "items/eobject.h"
#include "items/espotobject.h"
#include "items/etextobject.h"

#include <QGraphicsScene>

namespace {
// Shared by every AddCommand. Each constructor adds 0.1 before building its item, so later items
// stack above earlier ones: the first item gets 0.1 and the third about 0.3.
qreal g_stackingCounter = 0.0;
}

qreal AddCommand::stackingCounter()
{
    return g_stackingCounter;
}

// ClearAllCommand calls this so that stacking starts again from 0 once every drawn item is gone.
void AddCommand::resetStackingCounter()
{
    g_stackingCounter = 0.0;
}

EItem *createAnnotationItem(QGraphicsScene *scene, QMenu *menu, const NewItemParams &p, qreal z)
{
    const qreal m = p.handleSize;
    // Box kinds are placed half a handle left of and two and a half handles above point. With
    // handleSize 14 and point (100, 100), boxPos is (93, 65).
    const QPointF boxPos(p.point.x() - m / 2, p.point.y() - 5 * m / 2);
    EBoxItem *box = nullptr;
    switch (p.kind) {
    case ItemKind::Rectangle:
    case ItemKind::Ellipse:
        box = new EObject(p.kind, menu, z, p.size, m, p.style);
        break;
    case ItemKind::Text: {
        auto *text = new ETextObject(menu, z, p.size, m, p.style, p.font, p.text);
        text->setRepaintScene(scene);
        box = text;
        break;
    }
    case ItemKind::FreeHand:
        box = new EFreeHandObject(menu, z, p.point, p.size, m, p.style, p.path, p.pixmap, p.strokeNumber);
        break;
    case ItemKind::Line:
        // Lines, laser dots, masks and spots return here, so the boxPos placement and the rotation
        // below never touch them.
        return new ELineObject(menu, z, QLineF(p.point, p.endPoint), m, p.style);
    case ItemKind::Laser: {
        // A laser dot is moved back by half of penWidth plus handle size. With penWidth 6 and
        // handle 14, half is 10, so a click at (50, 50) puts the item at (40, 40).
        const qreal half = (p.style.penWidth + m) / 2;
        return new ELaserObject(menu, z, p.point - QPointF(half, half), p.size, m, p.style);
    }
    case ItemKind::Mask: {
        // The mask body is one handle wider and taller than the given size and starts half a
        // handle up and to the left of point.
        auto *mask = new EMaskObject(menu, QSizeF(p.size.width() + m, p.size.height() + m), m, p.style);
        mask->setPos(p.point.x() - m / 2, p.point.y() - m / 2);
        return mask;
    }
    case ItemKind::Spot: {
        // Without a scene, the spotlight is given an 800 by 600 scene size.
        const QSizeF sceneSize = scene ? scene->sceneRect().size() : QSizeF(800, 600);
        return new ESpotObject(menu, QRectF(p.point, p.size), sceneSize, m, p.style);
    }
    default:
        return nullptr;
    }
    box->setPos(boxPos);
    // Rotation comes after setPos and turns the item about the centre of its body.
    if (p.style.angle != 0)
        box->rotateAbout(box->bodyRect().center(), p.style.angle);
    return box;
}

AddCommand::AddCommand(QGraphicsScene *scene, QMenu *itemMenu, const NewItemParams &params, QUndoCommand *parent)
    : QUndoCommand(parent)
    , m_scene(scene)
{
    // The counter rises even when the kind is unknown and no item is made.
    g_stackingCounter += 0.1;
    m_item = createAnnotationItem(scene, itemMenu, params, g_stackingCounter);
    // An unknown kind gives nullptr. An obsolete command is dropped by QUndoStack after its redo.
    if (!m_item)
        setObsolete(true);
    // hold ignores nullptr. Because the item is held, it is deleted only when this command is
    // destroyed while no scene shows it.
    ItemKeeper::hold(m_item);
    if (m_scene)
        m_scene->update();
}

AddCommand::~AddCommand()
{
    ItemKeeper::release(m_item);
}

void AddCommand::undo()
{
    // Undo removes the item only if it is still in this command's scene.
    if (m_item && m_item->scene() == m_scene)
        m_scene->removeItem(m_item);
    m_scene->update();
}

void AddCommand::redo()
{
    if (!m_item)
        return;
    // The constructor never adds the item to the scene, so the first redo (on push) puts it there.
    // Later redos add it back only when no scene has it.
    if (!m_item->scene())
        m_scene->addItem(m_item);
    m_item->setSelected(false);
    m_scene->clearSelection();
    m_scene->update();
}
