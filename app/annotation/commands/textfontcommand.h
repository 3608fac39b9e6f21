// SPDX-License-Identifier: GPL-2.0-or-later
// Undoable change of a text block's font.
#pragma once

#include <QFont>
#include <QUndoCommand>

class ETextObject;

class TextFontCommand : public QUndoCommand
{
public:
    TextFontCommand(ETextObject *item, const QFont &font, int pointSize, QUndoCommand *parent = nullptr);

    void undo() override;
    void redo() override;

private:
    ETextObject *m_item;
    QFont m_oldFont;
    int m_oldSize;
    QFont m_newFont;
    int m_newSize;
};
