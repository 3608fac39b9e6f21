// SPDX-License-Identifier: GPL-2.0-or-later
// The overlay's mask and spotlight: created on request, outside the undo history.
#include "paintform.h"

#include "annotationimages.h"
#include "diagramscene.h"
#include "commands/addcommand.h"
#include "items/emaskobject.h"

#include <QAction>
#include <QMenu>
#include <QTimer>
#include <QToolButton>

namespace {
// Transparency for each level index, read by chooseTransparencyLevel; level 0 is 1.0 and level 6
// is 0.11.
const qreal kLevels[7] = {1.0, 0.855, 0.7125, 0.57, 0.35, 0.22, 0.11};
} // namespace

// Runs the creation once instead of pushing it: the mask and spotlight are not edits
// the user can undo. The command is not needed afterwards; the item stays in the scene.
static EItem *addOutsideHistory(DiagramScene *scene, QMenu *menu, const NewItemParams &params)
{
    auto *command = new AddCommand(scene, menu, params);
    command->redo();
    EItem *item = command->item();
    delete command;
    return item;
}

void PaintForm::CreateMaskItem()
{
    // Only one mask or spotlight can be on show; a second request does nothing.
    if (m_maskActive || m_spotActive)
        return;
    const QRectF rect = m_scene->sceneRect();
    NewItemParams p;
    p.kind = ItemKind::Mask;
    // The mask covers the lower 70% of the scene with a small overhang. A 1000 by 600 scene gives
    // a mask at (-2, 178) of 1004 by 426, reaching x 1002 and y 604.
    p.point = QPointF(-2, 0.3 * rect.height() - 2);
    p.size = QSizeF(rect.width() + 4, 0.7 * rect.height() + 6);
    p.handleSize = 20;
    p.style.penWidth = 4;
    p.style.transparency = 1.0;
    p.style.color = Qt::black;
    m_maskSpotItem = addOutsideHistory(m_scene, m_itemMenu, p);
    m_maskActive = true;
    // Level 0 checks the first level action and applies 1.0, matching the style above.
    Trans1ButtonClicked();
    SetPropertyBtnVisible(true);
    emit UpdateMaskEnable(true);
}

void PaintForm::CreateSpotLightItem()
{
    if (m_maskActive || m_spotActive)
        return;
    const QRectF rect = m_scene->sceneRect();
    NewItemParams p;
    p.kind = ItemKind::Spot;
    // The spotlight starts a third of the way in and is a third of the scene in size: a 900 by 600
    // scene gives (297, 198) and 297 by 198.
    p.point = QPointF(0.33 * rect.width(), 0.33 * rect.height());
    p.size = QSizeF(0.33 * rect.width(), 0.33 * rect.height());
    p.handleSize = 14;
    p.style.penWidth = 4;
    p.style.transparency = 0.57;
    p.style.color = Qt::black;
    m_maskSpotItem = addOutsideHistory(m_scene, m_itemMenu, p);
    m_spotActive = true;
    // Called after m_spotActive is set, because setSpotItemType changes the item only while a
    // spotlight is active. Level 3 is 0.57, matching the style.
    SwitchToEllipse();
    Trans4ButtonClicked();
    SetPropertyBtnVisible(true);
    emit UpdateSpotEnable(true);
}

void PaintForm::MaskPropertyBtnClicked()
{
    m_propertyButton->setIcon(QIcon(annotationPixmap(QStringLiteral("PreviewWnd/MH_Property_down.bmp"))));
    // With a parent, pos() is in the parent's coordinates and is mapped to global; for a top-level
    // form it is global already.
    QPoint at = pos() + m_menuAnchor;
    if (parentWidget())
        at = parentWidget()->mapToGlobal(at);
    (m_maskActive ? m_maskMenu : m_spotMenu)->exec(at);
    QTimer::singleShot(200, this, [this] {
        m_propertyButton->setIcon(QIcon(annotationPixmap(QStringLiteral("PreviewWnd/MH_Property_up.bmp"))));
    });
}

void PaintForm::MaskCloseBtnClicked()
{
    if (m_maskSpotItem) {
        m_maskSpotItem->setSelected(false);
        // The item was never pushed as a command, so it is removed and deleted here directly.
        m_scene->removeItem(m_maskSpotItem);
        delete m_maskSpotItem;
        m_maskSpotItem = nullptr;
        m_scene->update();
    }
    // Flags and signals are reset even when no item was on show.
    m_maskActive = false;
    m_spotActive = false;
    emit UpdateMaskEnable(false);
    emit UpdateSpotEnable(false);
    SetPropertyBtnVisible(false);
    emit CloseMaskItem();
}

void PaintForm::setMaskSpotItemTransparency(qreal transparency)
{
    EItem *item = eitemCast(m_maskSpotItem);
    if (item && (m_maskActive || m_spotActive))
        item->setTransparency(transparency);
    m_scene->update();
}

void PaintForm::setSpotItemType(ESpotObject::ObjectType type)
{
    // qgraphicsitem_cast yields null for a mask or a null pointer, so only a spotlight changes
    // shape.
    auto *spot = qgraphicsitem_cast<ESpotObject *>(m_maskSpotItem);
    if (m_spotActive && spot)
        spot->setObjectType(type);
    m_scene->update();
}

void PaintForm::SwitchToRectangle()
{
    setSpotItemType(ESpotObject::Rectangle);
    m_rectangleHole->setChecked(true);
    m_ellipseHole->setChecked(false);
}

void PaintForm::SwitchToEllipse()
{
    setSpotItemType(ESpotObject::Ellipse);
    m_ellipseHole->setChecked(true);
    m_rectangleHole->setChecked(false);
}

void PaintForm::chooseTransparencyLevel(int level)
{
    // Keeps exactly one level action checked.
    for (int i = 0; i < 7; ++i)
        m_transLevels[i]->setChecked(i == level);
    setMaskSpotItemTransparency(kLevels[level]);
}

void PaintForm::Trans1ButtonClicked() { chooseTransparencyLevel(0); }
void PaintForm::Trans2ButtonClicked() { chooseTransparencyLevel(1); }
void PaintForm::Trans3ButtonClicked() { chooseTransparencyLevel(2); }
void PaintForm::Trans4ButtonClicked() { chooseTransparencyLevel(3); }
void PaintForm::Trans5ButtonClicked() { chooseTransparencyLevel(4); }
void PaintForm::Trans6ButtonClicked() { chooseTransparencyLevel(5); }
void PaintForm::Trans7ButtonClicked() { chooseTransparencyLevel(6); }
