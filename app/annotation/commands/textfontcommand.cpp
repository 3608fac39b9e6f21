// SPDX-License-Identifier: GPL-2.0-or-later
// Undoable change of a text block's font.
#include "textfontcommand.h"

#include "items/etextobject.h"

// The old font and size are read when the command is built, before the change is applied.
TextFontCommand::TextFontCommand(ETextObject *item, const QFont &font, int pointSize, QUndoCommand *parent)
    : QUndoCommand(parent)
    , m_item(item)
    , m_oldFont(item->font())
    , m_oldSize(item->fontSize())
    , m_newFont(font)
    , m_newSize(pointSize)
{
    // Only a positive size is written into the new font. Zero or less keeps the font's own point
    // size, but m_newSize is still passed to setItemFont unchanged.
    if (m_newSize > 0)
        m_newFont.setPointSize(m_newSize);
}

void TextFontCommand::undo()
{
    m_item->setItemFont(m_oldFont, m_oldSize);
}

void TextFontCommand::redo()
{
    m_item->setItemFont(m_newFont, m_newSize);
}
