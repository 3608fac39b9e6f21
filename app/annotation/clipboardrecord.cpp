// SPDX-License-Identifier: GPL-2.0-or-later
// The text format in which annotations travel through the system clipboard.
#include "clipboardrecord.h"

#include "items/itemtypes.h"

#include <QByteArray>
#include <QStringList>

#include <cmath>
#include <limits>

namespace {

// Built from the UTF-16 constants of ClipboardFormat. format writes these same strings and parse
// splits on them.
const QString kField = QString::fromUtf16(ClipboardFormat::kFieldSeparator);
const QString kEnd = QString::fromUtf16(ClipboardFormat::kRecordEnd);

// A text that holds a separator would be cut apart by paste. Such a text (and only
// such a text, or one that already starts with the mark) is written as the mark followed
// by its percent-encoded UTF-8, which contains none of the separator characters.
const QChar kEscapeMark(0x1B);

// Pasted values far outside anything the overlay draws would only overflow the integer
// painting coordinates; such records are refused.
constexpr qreal kMaxCoordinate = 1.0e5;
// A pen width or point size above these limits makes the whole record invalid.
constexpr qreal kMaxPenWidth = 1000;
constexpr int kMaxPointSize = 1000;

QString number(qreal value)
{
    return QString::number(value, 'g', 6);
}

QString escapeText(const QString &text)
{
    if (!text.contains(kField) && !text.contains(kEnd) && !text.startsWith(kEscapeMark))
        return text;
    // Percent-encoding yields ASCII only, so fromLatin1 loses nothing.
    return kEscapeMark + QString::fromLatin1(text.toUtf8().toPercentEncoding());
}

QString unescapeText(const QString &field)
{
    if (!field.startsWith(kEscapeMark))
        return field;
    // Drops the mark, then decodes. A field without the mark is returned as it stands.
    return QString::fromUtf8(QByteArray::fromPercentEncoding(field.mid(1).toLatin1()));
}

// Reads the fields of one record in order, remembering whether any of them was bad.
class FieldReader
{
public:
    // Keeps a reference to the list, so the list must outlive the reader.
    explicit FieldReader(const QStringList &fields) : m_fields(fields) {}

    bool ok() const { return m_ok; }
    qsizetype used() const { return m_next; }

    // A missing, non-numeric, infinite or out-of-range field sets the failure flag, but the cursor
    // still advances and the value is returned. Reading therefore goes on, and used() counts every
    // field the kind expects. For example, a transparency of 1.5 lies outside 0 to 1 and fails the
    // record.
    qreal real(qreal low, qreal high)
    {
        bool ok = false;
        const qreal value = m_next < m_fields.size() ? m_fields[m_next].toDouble(&ok) : 0;
        ++m_next;
        if (!ok || !std::isfinite(value) || value < low || value > high)
            m_ok = false;
        return value;
    }

    qreal coordinate() { return real(-kMaxCoordinate, kMaxCoordinate); }
    // A size may be zero but not negative.
    qreal size() { return real(0, kMaxCoordinate); }

    int integer(int low, int high)
    {
        bool ok = false;
        const int value = m_next < m_fields.size() ? m_fields[m_next].toInt(&ok) : 0;
        ++m_next;
        if (!ok || value < low || value > high)
            m_ok = false;
        return value;
    }

    QColor color()
    {
        const QString name = m_next < m_fields.size() ? m_fields[m_next] : QString();
        ++m_next;
        static const QString digits = QStringLiteral("0123456789abcdefABCDEF");
        // Only "#" followed by six hex digits passes. Names such as "red" and the short "#f00"
        // form fail; format never writes them.
        bool hex = name.size() == 7 && name.startsWith(QLatin1Char('#'));
        for (qsizetype i = 1; hex && i < name.size(); ++i)
            hex = digits.contains(name[i]);
        if (!hex) {
            m_ok = false;
            return {};
        }
        return QColor::fromString(name);
    }

    QString string()
    {
        // Unlike real and integer, a missing field does not advance the cursor.
        if (m_next >= m_fields.size()) {
            m_ok = false;
            return {};
        }
        return m_fields[m_next++];
    }

    // The last field of a record: whatever remains, so that a text written by an older
    // copy without the escape is not cut short at its first field separator.
    QString rest()
    {
        if (m_next >= m_fields.size()) {
            m_ok = false;
            return {};
        }
        // Rejoins the remaining fields with the separator that splitting removed.
        const QString value = m_fields.mid(m_next).join(kField);
        m_next = m_fields.size();
        return value;
    }

private:
    const QStringList &m_fields;
    // Starts at 1 because readRecord reads field 0, the kind, itself.
    qsizetype m_next = 1;
    bool m_ok = true;
};

void readStyle(FieldReader &in, ClipboardRecord &r)
{
    r.penWidth = in.real(0, kMaxPenWidth);
    r.transparency = in.real(0, 1);
    r.color = in.color();
}

// A record is accepted only when every field its kind needs is valid and none is left over. A line
// or laser needs 8 fields (kind, four numbers, pen width, transparency, colour), a rectangle or
// ellipse 9, a free-hand stroke 10 and a text at least 12.
bool readRecord(const QStringList &fields, ClipboardRecord &r)
{
    bool ok = false;
    // A non-numeric kind rejects the record at once; an unknown number is rejected by the default
    // case.
    r.kind = fields[0].toInt(&ok);
    if (!ok)
        return false;
    FieldReader in(fields);
    switch (r.kind) {
    case ItemKind::Rectangle:
    case ItemKind::Ellipse:
    case ItemKind::Text:
    case ItemKind::FreeHand:
        r.pos.setX(in.coordinate());
        r.pos.setY(in.coordinate());
        r.width = in.size();
        r.height = in.size();
        readStyle(in, r);
        // The angle must lie within two turns either way.
        r.angle = in.real(-720, 720);
        if (r.kind == ItemKind::Text) {
            r.fontFamily = unescapeText(in.string());
            r.pointSize = in.integer(1, kMaxPointSize);
            r.text = unescapeText(in.rest());
            // Beyond the field checks, a text record needs a non-empty family and a non-empty
            // text.
            if (r.fontFamily.isEmpty() || r.text.isEmpty())
                return false;
        } else if (r.kind == ItemKind::FreeHand) {
            r.strokeNumber = in.integer(0, std::numeric_limits<int>::max());
        }
        break;
    case ItemKind::Line:
        r.pos.setX(in.coordinate());
        r.pos.setY(in.coordinate());
        r.end.setX(in.coordinate());
        r.end.setY(in.coordinate());
        readStyle(in, r);
        break;
    case ItemKind::Laser:
        r.pos.setX(in.coordinate());
        r.pos.setY(in.coordinate());
        r.width = in.size();
        r.height = in.size();
        readStyle(in, r);
        break;
    default:
        return false;
    }
    // used() must equal the field count, so a record with extra fields fails, except for text,
    // whose rest() consumes them all.
    return in.ok() && in.used() == fields.size();
}

} // namespace

namespace ClipboardFormat {

QString format(const ClipboardRecord &r)
{
    // The field order here must match readRecord field for field.
    QStringList fields{QString::number(r.kind)};
    // name() writes "#rrggbb" without alpha, which is the only form FieldReader::color accepts.
    const QString color = r.color.name();
    switch (r.kind) {
    case ItemKind::Rectangle:
    case ItemKind::Ellipse:
    case ItemKind::Text:
    case ItemKind::FreeHand:
        fields << number(r.pos.x()) << number(r.pos.y()) << number(r.width) << number(r.height)
               << number(r.penWidth) << number(r.transparency) << color << number(r.angle);
        if (r.kind == ItemKind::Text)
            fields << escapeText(r.fontFamily) << QString::number(r.pointSize) << escapeText(r.text);
        else if (r.kind == ItemKind::FreeHand)
            fields << QString::number(r.strokeNumber);
        break;
    case ItemKind::Line:
        fields << number(r.pos.x()) << number(r.pos.y()) << number(r.end.x()) << number(r.end.y())
               << number(r.penWidth) << number(r.transparency) << color;
        break;
    case ItemKind::Laser:
        fields << number(r.pos.x()) << number(r.pos.y()) << number(r.width) << number(r.height)
               << number(r.penWidth) << number(r.transparency) << color;
        break;
    default:
        // An unknown kind writes only the record end, which parse skips as an empty part.
        return kEnd;
    }
    return fields.join(kField) + kEnd;
}

QList<ClipboardRecord> parse(const QString &text)
{
    QList<ClipboardRecord> records;
    // Each record that fails is dropped on its own; the rest of the text is still read.
    for (const QString &part : text.split(kEnd, Qt::SkipEmptyParts)) {
        const QStringList fields = part.split(kField, Qt::SkipEmptyParts);
        // Five fields or fewer cannot make any valid kind, since the shortest needs eight, so such
        // parts are skipped without reading.
        if (fields.size() <= 5)
            continue;
        ClipboardRecord record;
        if (readRecord(fields, record))
            records.append(record);
    }
    return records;
}

} // namespace ClipboardFormat

// m_x and m_y hold the previous offset and move in steps of 12. For any record after the first in
// one paste, the step is taken back first, so in the matching and else branches every record of a
// batch gets the first record's offset. For example, from (12, 12), pasting the same record again
// gives (24, 24). With m_copyPending set and a different record, the offset restarts at (12, 12).
QPointF PasteOffset::next(const ClipboardRecord &record, bool first)
{
    if (!first) {
        m_x -= 12;
        m_y -= 12;
    }
    if (record.kind == m_lastKind && record.pos.x() == m_lastX && record.pos.y() == m_lastY) {
        m_x += 12;
        m_y += 12;
    } else if (m_copyPending) {
        m_x = 12;
        m_y = 12;
    } else {
        m_x += 12;
        m_y += 12;
    }
    return {m_x, m_y};
}

void PasteOffset::pasted(const ClipboardRecord &record)
{
    // Remembers the record's kind and position, which next compares against to recognise a
    // repeated paste of the same record.
    m_lastKind = record.kind;
    m_lastX = record.pos.x();
    m_lastY = record.pos.y();
}
