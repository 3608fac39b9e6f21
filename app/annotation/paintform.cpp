// SPDX-License-Identifier: GPL-2.0-or-later
// The transparent drawing layer over the picture: owns the scene, the undo stack and the item menu.
#include "paintform.h"

#include "annotationimages.h"
#include "diagramscene.h"
#include "sceneregion.h"
#include "items/efreehandobject.h"
#include "items/elaserobject.h"
#include "items/elineobject.h"
#include "items/emaskobject.h"
#include "items/eobject.h"
#include "items/etextobject.h"

#include <QAction>
#include <QGraphicsView>
#include <QImage>
#include <QMenu>
#include <QPainter>
#include <QToolButton>
#include <QUndoStack>

namespace {

// The icon file is looked up under the preview-window folder through annotationPixmap.
QIcon previewIcon(const QString &file)
{
    return QIcon(annotationPixmap(QStringLiteral("PreviewWnd/") + file));
}

} // namespace

PaintForm::PaintForm(QWidget *parent)
    : QMainWindow(parent)
{
    // A main window is always a window of its own; over the picture it must be a child.
    if (parent)
        setWindowFlags(windowFlags() & ~Qt::WindowType_Mask);
    setObjectName(QStringLiteral("PaintForm"));
    setWindowTitle(tr("PaintForm"));
    setGeometry(200, 200, 800, 600);

    // The construction order matters. The undo stack must exist before createActions builds the
    // undo and redo actions from it. The item menu must exist before the scene receives it. The
    // scene must exist before it is connected and shown in the view. The view must exist before
    // UpdateActions attaches the shortcuts to it.
    m_undoStack = new QUndoStack(this);
    createActions();
    createMenus();
    CreateNewGraphicsScene();
    connectScene();
    createView();
    createButtons();
    resize(800, 600);
    UpdateActions();
    // The menu anchor sits 115 pixels left of the overlay's right edge; ResizePaintForm derives it
    // again from the new width.
    m_menuAnchor = QPoint(int(m_overlayWidth) - 115, 20);
}

PaintForm::~PaintForm()
{
    // Commands may still hold items that are out of the scene; they free them, so the
    // stack goes first while the scene it refers to still exists.
    delete m_undoStack;
    m_undoStack = nullptr;
    // The scene goes before the actions that its selection changes would update.
    disconnect(m_scene, nullptr, this, nullptr);
    delete m_scene;
}

void PaintForm::createActions()
{
    // Each action is parented to the form and freed with it. The generic slot parameter accepts
    // any PaintForm member pointer.
    auto make = [this](const QString &text, const QString &icon, auto slot) {
        auto *action = new QAction(previewIcon(icon), text, this);
        connect(action, &QAction::triggered, this, slot);
        return action;
    };
    m_bringToFront = make(tr("Bring to Front"), QStringLiteral("BringToFront_up.png"),
                          &PaintForm::bringToFront);
    m_sendToBack = make(tr("Send to Back"), QStringLiteral("SendToBack_up.png"),
                        &PaintForm::sendToBack);
    m_bringForward = make(tr("Bring Forward"), QStringLiteral("BringToForward_up.png"),
                          &PaintForm::bringToFrontForward);
    m_sendBackward = make(tr("Send Backward"), QStringLiteral("SendToBackward_up.png"),
                          &PaintForm::sendToBackBackward);
    m_delete = make(tr("Delete"), QStringLiteral("Delete_up.png"), &PaintForm::deleteItem);
    // A shortcut works only while its action is carried by the focused widget; UpdateActions puts
    // these actions on the view.
    m_delete->setShortcut(QKeySequence(QStringLiteral("Del")));
    m_duplicate = make(tr("Duplicate"), QStringLiteral("Clone_up.png"), &PaintForm::CloneItem);
    m_duplicate->setShortcut(QKeySequence(QStringLiteral("Ctrl+D")));
    m_cut = make(tr("Cut"), QStringLiteral("Cut_up.png"), &PaintForm::CutItem);
    m_cut->setShortcut(QKeySequence(QStringLiteral("Ctrl+X")));
    m_copy = make(tr("Copy"), QStringLiteral("Copy_up.png"), &PaintForm::CopyItem);
    m_copy->setShortcut(QKeySequence(QStringLiteral("Ctrl+C")));
    m_paste = make(tr("Paste"), QStringLiteral("Paste_up.png"), &PaintForm::PasteItem);
    m_paste->setShortcut(QKeySequence(QStringLiteral("Ctrl+V")));
    m_selectAll = make(tr("Select All"), QStringLiteral("SelectAll_up.bmp"),
                       &PaintForm::SelectAllItem);
    m_selectAll->setShortcut(QKeySequence(QStringLiteral("Ctrl+A")));
    m_clearAll = make(tr("Clear All"), QStringLiteral("ClearAll_up.bmp"), &PaintForm::ClearAllItem);

    // Actions made by the undo stack enable and disable themselves from canUndo and canRedo, and
    // take the text of the next command after the given prefix.
    m_undo = m_undoStack->createUndoAction(this, tr("Undo"));
    m_undo->setShortcuts(QKeySequence::Undo);
    m_redo = m_undoStack->createRedoAction(this, tr("Redo"));
    m_redo->setShortcuts(QKeySequence::Redo);

    m_rectangleHole = make(tr("Rectangle"), QStringLiteral("Rectangle.png"),
                           &PaintForm::SwitchToRectangle);
    m_ellipseHole = make(tr("Ellipse"), QStringLiteral("Ellipse.png"), &PaintForm::SwitchToEllipse);
    m_rectangleHole->setCheckable(true);
    m_ellipseHole->setCheckable(true);

    // QT_TR_NOOP only marks the strings for translation; the tr() call in the loop translates
    // them. Entry i of the text, image and slot arrays belongs to the same level.
    static const char *const levelTexts[7] = {QT_TR_NOOP("0%"),     QT_TR_NOOP("14.25%"),
                                              QT_TR_NOOP("28.50%"), QT_TR_NOOP("42.75%"),
                                              QT_TR_NOOP("57%"),    QT_TR_NOOP("71.25%"),
                                              QT_TR_NOOP("85.50%")};
    const char *const levelImages[7] = {"ANT_Trans_0_up.bmp",  "ANT_Trans_14_25_up.bmp",
                                        "ANT_Trans_28_5_up.bmp", "ANT_Trans_42_75_up.bmp",
                                        "ANT_Trans_57_up.bmp", "ANT_Trans_71_25_up.bmp",
                                        "ANT_Trans_85_5_up.bmp"};
    using Slot = void (PaintForm::*)();
    const Slot levelSlots[7] = {&PaintForm::Trans1ButtonClicked, &PaintForm::Trans2ButtonClicked,
                                &PaintForm::Trans3ButtonClicked, &PaintForm::Trans4ButtonClicked,
                                &PaintForm::Trans5ButtonClicked, &PaintForm::Trans6ButtonClicked,
                                &PaintForm::Trans7ButtonClicked};
    for (int i = 0; i < 7; ++i) {
        m_transLevels[i] = new QAction(
            QIcon(annotationPixmap(QStringLiteral("AnnotationWnd/") + levelImages[i])),
            tr(levelTexts[i]), this);
        // The levels are checkable, but no action group links them; their checked state is
        // whatever the level slots and the user's clicks leave.
        m_transLevels[i]->setCheckable(true);
        connect(m_transLevels[i], &QAction::triggered, this, levelSlots[i]);
    }
}

void PaintForm::createMenus()
{
    m_itemMenu = new QMenu(this);
    m_itemMenu->addActions({m_duplicate, m_cut, m_copy, m_paste});
    m_itemMenu->addSeparator();
    m_itemMenu->addAction(m_delete);
    m_itemMenu->addSeparator();
    m_itemMenu->addActions({m_bringToFront, m_sendToBack, m_bringForward, m_sendBackward});
    // Delete is enabled for the open menu only when something is selected. Hiding the menu enables
    // it again, whatever the selection.
    connect(m_itemMenu, &QMenu::aboutToShow, this, &PaintForm::itemMenuAboutToShow);
    connect(m_itemMenu, &QMenu::aboutToHide, this, &PaintForm::itemMenuAboutToHide);

    m_maskMenu = new QMenu(this);
    m_spotMenu = new QMenu(this);
    m_spotMenu->addActions({m_ellipseHole, m_rectangleHole});
    m_spotMenu->addSeparator();
    // The mask and spot menus share the same seven level actions, so a level checked in one shows
    // as checked in the other.
    for (QAction *level : m_transLevels) {
        m_maskMenu->addAction(level);
        m_spotMenu->addAction(level);
    }
}

void PaintForm::CreateNewGraphicsScene()
{
    // The item menu goes to the scene, so its items can show the menu. The 800 x 600 rectangle
    // holds until ResizePaintForm sets the picture's size.
    m_scene = new DiagramScene(m_itemMenu, this);
    m_scene->setSceneRect(0, 0, 800, 600);
}

void PaintForm::connectScene()
{
    DiagramScene *s = m_scene;
    connect(s, &QGraphicsScene::selectionChanged, this, &PaintForm::UpdateActions);
    connect(s, &DiagramScene::AddNewItem, this, &PaintForm::AddNewItem);
    connect(s, &DiagramScene::RectangleItemMoved, this, &PaintForm::RectangleItemMoved);
    connect(s, &DiagramScene::LineItemMoved, this, &PaintForm::LineItemMoved);
    connect(s, &DiagramScene::LaserItemMoved, this, &PaintForm::LaserItemMoved);
    connect(s, &DiagramScene::TextItemMoved, this, &PaintForm::TextItemMoved);
    connect(s, &DiagramScene::MaskItemMoved, this, &PaintForm::MaskItemMoved);
    connect(s, &DiagramScene::SpotItemMoved, this, &PaintForm::SpotItemMoved);
    connect(s, &DiagramScene::FreeHandItemMoved, this, &PaintForm::FreeHandItemMoved);
    connect(s, &DiagramScene::RectangleItemResized, this, &PaintForm::RectangleItemResized);
    connect(s, &DiagramScene::LineItemResized, this, &PaintForm::LineItemResized);
    connect(s, &DiagramScene::TextItemResized, this, &PaintForm::TextItemResized);
    connect(s, &DiagramScene::FreeHandItemResized, this, &PaintForm::FreeHandItemResized);
    connect(s, &DiagramScene::RectangleItemRotated, this, &PaintForm::RectangleItemRotated);
    connect(s, &DiagramScene::TextItemRotated, this, &PaintForm::TextItemRotated);
    connect(s, &DiagramScene::FreeHandItemRotated, this, &PaintForm::FreeHandItemRotated);
    connect(s, &DiagramScene::textInserted, this, &PaintForm::textInserted);
    connect(s, &DiagramScene::textitemSelected, this, &PaintForm::textitemSelected);
    connect(s, &DiagramScene::PasteItem, this, &PaintForm::PasteItem);
    connect(s, &DiagramScene::SelectAllItem, this, &PaintForm::SelectAllItem);
    connect(s, &DiagramScene::ClearAllItem, this, &PaintForm::ClearAllItem);
    connect(s, &DiagramScene::EraseItem, this, &PaintForm::EraseItem);
    connect(s, &DiagramScene::AddPathList, this, &PaintForm::UpdatePathList);
    connect(s, &DiagramScene::MousePress, this, &PaintForm::SceneMousePress);
    connect(s, &DiagramScene::MouseRelease, this, &PaintForm::SceneMouseRelease);

    // These connections run the other way: the palette's settings reach the scene through the
    // form's signals.
    connect(this, &PaintForm::AnnotationToolChanged, s, &DiagramScene::UpdateAnnotationTool);
    connect(this, &PaintForm::PenWidthChanged, s, &DiagramScene::UpdatePenWidth);
    connect(this, &PaintForm::PenColorChanged, s, &DiagramScene::UpdatePenColor);
    connect(this, &PaintForm::TransparencyChanged, s, &DiagramScene::UpdateTransparency);
    connect(this, &PaintForm::FontTypeChanged, s, &DiagramScene::UpdateFontType);
    connect(this, &PaintForm::UpdateMaskEnable, s, &DiagramScene::UpdateMaskStatus);
    connect(this, &PaintForm::UpdateSpotEnable, s, &DiagramScene::UpdateSpotStatus);
    connect(this, &PaintForm::AddPathListNum, s, &DiagramScene::UpdatePathListNum);
}

void PaintForm::createView()
{
    m_view = new QGraphicsView(m_scene, this);
    // A transparent, borderless view lets the picture beneath show through.
    m_view->setStyleSheet(QStringLiteral("background: transparent;border:0px"));
    // Scroll bars are off because ResizePaintForm scales the whole scene to the widget, leaving
    // nothing to scroll.
    m_view->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_view->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_view->setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing);
    // Scene (0, 0) stays on the picture's top-left whatever the rounding of the sizes.
    m_view->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    setCentralWidget(m_view);
}

void PaintForm::createButtons()
{
    // The buttons start hidden; SetPropertyBtnVisible shows and hides both together.
    auto make = [this](const QString &icon) {
        auto *button = new QToolButton(this);
        button->setIcon(previewIcon(icon));
        button->setIconSize(QSize(40, 40));
        button->setAutoRaise(true);
        button->hide();
        return button;
    };
    m_propertyButton = make(QStringLiteral("MH_Property_up.bmp"));
    m_propertyButton->setObjectName(QStringLiteral("MaskPropertyButton"));
    m_closeButton = make(QStringLiteral("MH_Close_up.bmp"));
    m_closeButton->setObjectName(QStringLiteral("MaskCloseButton"));
    // On an 800-pixel overlay, the property button lands at x = 705 and the close button at x =
    // 750, each 40 x 40.
    m_propertyButton->setGeometry(int(m_overlayWidth) - 95, 20, 40, 40);
    m_closeButton->setGeometry(int(m_overlayWidth) - 50, 20, 40, 40);
    connect(m_propertyButton, &QToolButton::clicked, this, &PaintForm::MaskPropertyBtnClicked);
    connect(m_closeButton, &QToolButton::clicked, this, &PaintForm::MaskCloseBtnClicked);
}

void PaintForm::DisplayForm() { show(); }
void PaintForm::ClosePaintForm() { close(); }

// Both arguments are ignored; the form is placed at (0, 0) with the stored overlay size.
void PaintForm::PaintFormMove(int, int)
{
    setGeometry(0, 0, int(m_overlayWidth), int(m_overlayHeight));
    update();
}

void PaintForm::ResizePaintForm(qreal startX, qreal startY, qreal ratio_x, qreal ratio_y,
                                int Width, int Height)
{
    m_originX = startX;
    m_originY = startY;
    m_overlayWidth = Width * ratio_x;
    m_overlayHeight = Height * ratio_y;
    // The scene keeps the picture's own pixel size while the widget gets the scaled size. With a
    // 1920 x 1080 picture and ratios of 0.5, the overlay is 960 x 540, and the view's 0.5 scale
    // below maps scene (1920, 1080) onto widget (960, 540).
    m_scene->setSceneRect(0, 0, Width, Height);

    // Exactly the picture's rectangle: the offset is the video area's origin in the
    // picture window.
    setGeometry(qRound(m_offsetX + startX), qRound(m_offsetY + startY), qRound(m_overlayWidth),
                qRound(m_overlayHeight));
    // width() already returns the new width here, because setGeometry has just run.
    m_menuAnchor = QPoint(width() - 115, 20);
    m_propertyButton->setGeometry(width() - 95, 20, 40, 40);
    m_closeButton->setGeometry(width() - 50, 20, 40, 40);

    m_view->setTransform(QTransform::fromScale(ratio_x, ratio_y));
    update();
}

void PaintForm::UpdateOffset(int x, int y)
{
    m_offsetX = x;
    m_offsetY = y;
}

void PaintForm::GetSceneContent(QImage &image)
{
    const QSize size = m_scene->sceneRect().size().toSize();
    // At camera sizes a fresh image costs more in page faults than the render itself:
    // the last one is painted again once no caller holds it any more.
    image = QImage();
    // An empty scene rectangle clears the cached buffer and its region, and the caller gets a null
    // image.
    if (size.isEmpty()) {
        m_sceneImage = QImage();
        m_sceneDrawn = QRegion();
        return;
    }
    const QRect whole(QPoint(0, 0), size);
    // A new buffer is needed when the size changed or another copy still shares the pixels. A
    // fresh buffer is transparent throughout, so no previously drawn region needs clearing.
    if (m_sceneImage.size() != size || !m_sceneImage.isDetached()) {
        m_sceneImage = clearImageOnDemand(size, QImage::Format_ARGB32_Premultiplied);
        if (m_sceneImage.isNull()) {
            m_sceneImage = QImage(size, QImage::Format_ARGB32_Premultiplied);
            m_sceneImage.fill(0);
        }
        m_sceneDrawn = QRegion();
    } else {
        // Painting into premultiplied pixels is several times faster; the callers get
        // ARGB32, converted in place.
        m_sceneImage.reinterpretAsFormat(QImage::Format_ARGB32_Premultiplied);
    }
    // Only the items' rectangles are cleared, painted and converted: the rest of the
    // picture stays transparent, and that is most of it.
    const QRegion drawn = sceneItemsRegion(*m_scene, whole);
    // Zeroing the last call's drawn region makes the whole buffer transparent again, because
    // everything outside that region was never written. Zero pixels are the same in both formats,
    // so the reinterpretation above needs no conversion.
    fillRegion(m_sceneImage, m_sceneDrawn, 0);
    {
        QPainter painter(&m_sceneImage);
        painter.setClipRegion(drawn);
        // The on-screen veil only keeps the empty overlay clickable; the picture stays clear.
        m_scene->setForegroundVeil(false);
        // Null source and target rectangles render the full scene rectangle onto the full image;
        // the two have the same size, so the mapping is 1:1.
        m_scene->render(&painter, QRectF(), QRectF(), Qt::KeepAspectRatio);
        m_scene->setForegroundVeil(true);
    }
    // Only the clipped region is unpremultiplied; outside it the pixels are zero, which is valid
    // in ARGB32, so relabelling the format is enough.
    unpremultiplyRegion(m_sceneImage, drawn);
    m_sceneImage.reinterpretAsFormat(QImage::Format_ARGB32);
    // The region is kept so the next call knows exactly which pixels to clear.
    m_sceneDrawn = drawn;
    // The caller's image shares this buffer; as long as the caller holds it, the next call
    // allocates a new buffer instead of reusing this one.
    image = m_sceneImage;
}

void PaintForm::ClearSelection() { m_scene->clearSelection(); }

void PaintForm::SetPropertyBtnVisible(bool visible)
{
    m_propertyButton->setVisible(visible);
    m_closeButton->setVisible(visible);
}

void PaintForm::UpdatePathList(QPainterPath path) { m_strokes.append(path); }

void PaintForm::ChangeCursorType(int tool)
{
    m_view->viewport()->setCursor(tool == DiagramScene::FreeHand ? Qt::PointingHandCursor
                                                                 : Qt::ArrowCursor);
}

void PaintForm::EraseItem(QGraphicsItem *item)
{
    // deleteItem takes no argument, so the item is selected first to bring it within deleteItem's
    // reach.
    item->setSelected(true);
    deleteItem();
}

void PaintForm::itemMenuAboutToShow() { m_delete->setEnabled(!m_scene->selectedItems().isEmpty()); }
void PaintForm::itemMenuAboutToHide() { m_delete->setEnabled(true); }

void PaintForm::UpdateActions()
{
    // The item actions follow the selection, while Select All and Clear All are enabled only when
    // nothing is selected.
    const bool selected = !m_scene->selectedItems().isEmpty();
    for (QAction *action : {m_duplicate, m_cut, m_copy, m_delete, m_bringToFront, m_sendToBack,
                            m_bringForward, m_sendBackward})
        action->setEnabled(selected);
    m_selectAll->setEnabled(!selected);
    m_clearAll->setEnabled(!selected);

    // Shortcuts only work for actions the focused view carries.
    for (QAction *action : m_view ? m_view->actions() : QList<QAction *>())
        m_view->removeAction(action);
    if (m_view) {
        m_view->addActions(m_itemMenu->actions());
        // Undo and redo keys as well: the palette's buttons are not the only way back.
        m_view->addActions({m_undo, m_redo, m_selectAll});
    }
}

void PaintForm::sceneScaleChanged(const QString &scale)
{
    // The number before the percent sign is taken as the factor: "150%" gives 1.5. A text without
    // a percent sign is read whole, since left(-1) returns the entire string.
    const qreal factor = scale.left(scale.indexOf(QLatin1Char('%'))).toDouble() / 100.0;
    const QTransform old = m_view->transform();
    // Resetting and then translating keeps the old offset but replaces any earlier scale,
    // including the ratio set by ResizePaintForm.
    m_view->resetTransform();
    m_view->translate(old.dx(), old.dy());
    m_view->scale(factor, factor);
}
