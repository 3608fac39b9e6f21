// SPDX-License-Identifier: GPL-2.0-or-later
// The start-up connections between the tool palette and the overlay window.
#include "annotationwiring.h"

#include "annotationform.h"
#include "paintform.h"

// Where one signal feeds two slots, both objects are widgets of the GUI thread, so the slots run
// directly in the order connected. PenWidthChanged therefore reaches the overlay's PenWidthChanged
// before setItemWidth. A tool change both switches the overlay's tool and sets its cursor type.
void connectPaletteToOverlay(AnnotationForm *palette, PaintForm *overlay)
{
    QObject::connect(palette, &AnnotationForm::AnnotationToolChanged, overlay,
                     &PaintForm::AnnotationToolChanged);
    QObject::connect(palette, &AnnotationForm::AnnotationToolChanged, overlay,
                     &PaintForm::ChangeCursorType);
    QObject::connect(palette, &AnnotationForm::PenWidthChanged, overlay, &PaintForm::PenWidthChanged);
    QObject::connect(palette, &AnnotationForm::PenWidthChanged, overlay, &PaintForm::setItemWidth);
    QObject::connect(palette, &AnnotationForm::PenColorChanged, overlay, &PaintForm::PenColorChanged);
    QObject::connect(palette, &AnnotationForm::PenColorChanged, overlay, &PaintForm::setItemColor);
    QObject::connect(palette, &AnnotationForm::TransparencyChanged, overlay,
                     &PaintForm::TransparencyChanged);
    QObject::connect(palette, &AnnotationForm::TransparencyChanged, overlay,
                     &PaintForm::setItemTransparency);
    QObject::connect(palette, &AnnotationForm::FontTypeChanged, overlay, &PaintForm::FontTypeChanged);
    QObject::connect(palette, &AnnotationForm::FontTypeChanged, overlay, &PaintForm::setItemFont);
    QObject::connect(palette, &AnnotationForm::DeleteButtonTriggered, overlay, &PaintForm::deleteItem);
    QObject::connect(palette, &AnnotationForm::UndoButtonTriggered, overlay, &PaintForm::UndoAction);
    QObject::connect(palette, &AnnotationForm::RedoButtonTriggered, overlay, &PaintForm::RedoAction);
    QObject::connect(palette, &AnnotationForm::ClearButtonTriggered, overlay, &PaintForm::ClearAllItem);
    QObject::connect(palette, &AnnotationForm::ClearSelection, overlay, &PaintForm::ClearSelection);
    // The only connection in the other direction: the overlay reports a selected text item to the
    // palette's textitemSelected.
    QObject::connect(overlay, &PaintForm::textitemSelected, palette, &AnnotationForm::textitemSelected);
}
