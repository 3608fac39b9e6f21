// SPDX-License-Identifier: GPL-2.0-or-later
// Shared body of the rotate commands of box-shaped items.
#include "boxrotatecommand.h"

#include "items/eboxitem.h"

#include <QGraphicsScene>

// The new angle is read from the item, so the command must be built after the rotation has been
// applied.
BoxRotateCommand::BoxRotateCommand(EBoxItem *item, QPointF centre, qreal oldAngle, QUndoCommand *parent)
    : QUndoCommand(parent)
    , m_item(item)
    , m_centre(centre)
    , m_oldAngle(oldAngle)
    , m_newAngle(item->angle())
{
}

void BoxRotateCommand::undo()
{
    m_item->setAngle(m_oldAngle);
    // Undo turns back by the difference: from 10 to 40 degrees, it rotates by -30 about m_centre.
    m_item->rotateAbout(m_centre, -(m_newAngle - m_oldAngle));
    if (m_item->scene())
        m_item->scene()->update();
}

void BoxRotateCommand::redo()
{
    // On push the drag has already rotated the item, so the first redo skips. Later redos turn it
    // again by +30 in the example above.
    if (m_firstRedo) {
        m_firstRedo = false;
        return;
    }
    m_item->setAngle(m_newAngle);
    m_item->rotateAbout(m_centre, m_newAngle - m_oldAngle);
    if (m_item->scene())
        m_item->scene()->update();
}
