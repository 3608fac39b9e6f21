// SPDX-License-Identifier: GPL-2.0-or-later
// The overlay's copy, cut, duplicate and paste through the system clipboard.
#include "paintform.h"

#include "clipboarditems.h"
#include "diagramscene.h"
#include "commands/addcommand.h"

#include <QApplication>
#include <QClipboard>
#include <QUndoStack>

void PaintForm::CopyItem()
{
    QString text;
    for (const QGraphicsItem *item : m_scene->selectedItems())
        text += ClipboardFormat::format(ClipboardItems::recordOf(item));
    m_pasteOffset.copied();
    QApplication::clipboard()->setText(text);
}

void PaintForm::CutItem()
{
    CopyItem();
    deleteItem();
}

void PaintForm::CloneItem()
{
    CopyItem();
    PasteItem();
}

void PaintForm::PasteItem()
{
    bool first = true;
    for (const ClipboardRecord &record : ClipboardFormat::parse(QApplication::clipboard()->text())) {
        // A stroke number only means something for strokes drawn in this run.
        if (record.kind == ItemKind::FreeHand
            && (record.strokeNumber < 0 || record.strokeNumber >= m_strokes.size()))
            continue;
        const QPointF offset = m_pasteOffset.next(record, first);
        first = false;
        pasteRecord(record, offset);
        m_pasteOffset.pasted(record);
    }
    m_pasteOffset.finished();
}

void PaintForm::pasteRecord(const ClipboardRecord &record, QPointF offset)
{
    NewItemParams params = ClipboardItems::paramsFor(record, offset);
    const bool stroke = record.kind == ItemKind::FreeHand;
    if (stroke) {
        QPainterPath path = m_strokes.at(record.strokeNumber).translated(offset);
        // The stroke is kept where it was drawn; follow the item if it was moved since.
        const QPointF drawnAt = m_strokes.at(record.strokeNumber).controlPointRect().topLeft();
        const QPointF itemAt = record.pos + QPointF(7, 35);
        if (drawnAt != itemAt)
            path.translate(itemAt - drawnAt);
        params.path = path;
        params.strokeNumber = int(m_strokes.size());
    }
    m_undoStack->push(new AddCommand(m_scene, m_itemMenu, params));
    if (stroke) {
        m_strokes.append(params.path);
        emit AddPathListNum();
    }
}
