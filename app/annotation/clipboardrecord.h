// SPDX-License-Identifier: GPL-2.0-or-later
// The text format in which annotations travel through the system clipboard.
#pragma once

#include <QColor>
#include <QList>
#include <QPointF>
#include <QString>

// One copied annotation. Fields that a kind does not carry keep their defaults.
struct ClipboardRecord {
    int kind = 0;              // 1 rectangle, 2 ellipse, 3 line, 4 laser, 5 text, 6 free-hand
    QPointF pos;               // item position; a line's start; a laser dot's point
    QPointF end;               // a line's end
    qreal width = 0;           // W (laser: first stored size value)
    qreal height = 0;          // H (laser: second stored size value)
    qreal penWidth = 0;
    qreal transparency = 1.0;
    QColor color;
    qreal angle = 0;
    QString fontFamily;        // text only
    int pointSize = 0;         // text only
    QString text;              // text only
    int strokeNumber = -1;     // free-hand only: index into the overlay's stroke list

    bool operator==(const ClipboardRecord &) const = default;
};

namespace ClipboardFormat {

inline constexpr char16_t kFieldSeparator[] = u"&*#";
inline constexpr char16_t kRecordEnd[] = u"^%!";

// One record ended by the record mark. Kinds outside 1 to 6 (mask, spotlight) give an
// empty record, which paste skips.
QString format(const ClipboardRecord &record);

// Every usable record of a clipboard text, in order. Anything else - foreign text,
// truncated or damaged records, numbers out of range - is skipped, never guessed at.
QList<ClipboardRecord> parse(const QString &text);

} // namespace ClipboardFormat

// Where pasted copies go: every record of one paste moves by the same offset, which
// restarts at 12 after a fresh Copy and grows by 12 with each further paste.
class PasteOffset
{
public:
    void copied() { m_copyPending = true; }
    // Offset for one record; `first` marks the first record of a paste.
    QPointF next(const ClipboardRecord &record, bool first);
    // Called once the record's copy is on the scene.
    void pasted(const ClipboardRecord &record);
    // Called after the last record of a paste.
    void finished() { m_copyPending = false; }

private:
    qreal m_x = 0;
    qreal m_y = 0;
    int m_lastKind = 0;
    qreal m_lastX = 0;
    qreal m_lastY = 0;
    bool m_copyPending = false;
};
