// SPDX-License-Identifier: GPL-2.0-or-later
// The clipboard text of annotations: exact format, round trips, refusal of foreign text.
#include "annotation/clipboardrecord.h"

#include <QTest>

namespace {

// Builds a text record, kind 5, with every field set and only the text varying, for the format and
// round-trip rows.
ClipboardRecord textRecord(const QString &text)
{
    ClipboardRecord r;
    r.kind = 5;
    r.pos = {10, 20.5};
    r.width = 114;
    r.height = 92;
    r.penWidth = 8;
    r.transparency = 0.57;
    r.color = QColor(255, 0, 0);
    r.angle = 30;
    r.fontFamily = QStringLiteral("Arial");
    r.pointSize = 20;
    r.text = text;
    return r;
}

} // namespace

class TestClipboardRecord : public QObject
{
    Q_OBJECT

private slots:
    // Texts without a separator keep the record format byte for byte.
    void exactFormat_data()
    {
        // Each row pairs a record with the exact string format must produce.
        QTest::addColumn<ClipboardRecord>("record");
        QTest::addColumn<QString>("expected");
        ClipboardRecord rect;
        rect.kind = 1;
        rect.pos = {100, 50};
        rect.width = 214;
        rect.height = 142;
        rect.penWidth = 8;
        rect.transparency = 1;
        rect.color = QColor(1, 1, 1);
        rect.angle = 0;
        // Fields are joined by the field separator and the record ends with the record-end mark.
        // The colour is written as #rrggbb, and a transparency of 1 is printed as "1".
        QTest::newRow("rectangle") << rect << "1&*#100&*#50&*#214&*#142&*#8&*#1&*##010101&*#0^%!";
        ClipboardRecord line;
        line.kind = 3;
        line.pos = {1.5, 2};
        line.end = {300, 400};
        line.penWidth = 4;
        line.transparency = 0.855;
        line.color = QColor(0, 0, 255);
        // A line carries end coordinates instead of width and height, and it has no angle field.
        QTest::newRow("line") << line << "3&*#1.5&*#2&*#300&*#400&*#4&*#0.855&*##0000ff^%!";
        // The text is written last and followed directly by the record end. It holds only partial
        // separators, so it is copied unchanged.
        QTest::newRow("text") << textRecord("two\nlines & more *# ^%")
                              << "5&*#10&*#20.5&*#114&*#92&*#8&*#0.57&*##ff0000&*#30&*#Arial"
                                 "&*#20&*#two\nlines & more *# ^%^%!";
        ClipboardRecord stroke;
        stroke.kind = 6;
        stroke.pos = {-7, -35};
        stroke.width = 1234.5678;
        stroke.height = 64;
        stroke.penWidth = 16;
        stroke.transparency = 0.11;
        stroke.color = QColor(0, 255, 0);
        stroke.angle = 359;
        stroke.strokeNumber = 3;
        // The width of 1234.5678 is printed with six significant digits, as 1234.57. The stroke
        // number follows the angle.
        QTest::newRow("free-hand, six digits")
            << stroke << "6&*#-7&*#-35&*#1234.57&*#64&*#16&*#0.11&*##00ff00&*#359&*#3^%!";
        ClipboardRecord mask;
        mask.kind = 7;
        // Kind 7 produces nothing except the record end.
        QTest::newRow("mask gives an empty record") << mask << "^%!";
    }

    void exactFormat()
    {
        QFETCH(ClipboardRecord, record);
        QFETCH(QString, expected);
        QCOMPARE(ClipboardFormat::format(record), expected);
    }

    // Texts holding a separator, or the escape mark itself, come back unchanged.
    void textRoundTrip_data()
    {
        QTest::addColumn<QString>("text");
        QTest::newRow("field separator") << "a&*#b";
        QTest::newRow("record end") << "a^%!b";
        QTest::newRow("only separators") << "&*#^%!&*#";
        QTest::newRow("ends with separator") << "tail&*#";
        QTest::newRow("starts with the escape mark") << QString(QChar(0x1B)) + "%41";
        QTest::newRow("unicode and percent") << QString::fromUtf8("Größe 100% &*# 温度");
        QTest::newRow("plain") << "plain text";
        QTest::newRow("partial separators at the ends") << "#*& start ^% end ^";
    }

    void textRoundTrip()
    {
        QFETCH(QString, text);
        const ClipboardRecord r = textRecord(text);
        // Two records in one clipboard text: the escape must not leak into the next.
        const QString clip = ClipboardFormat::format(r) + ClipboardFormat::format(r);
        const QList<ClipboardRecord> back = ClipboardFormat::parse(clip);
        QCOMPARE(back.size(), 2);
        QCOMPARE(back[0].text, text);
        // The second record must equal the first in every field, not only in its text.
        QCOMPARE(back[1], back[0]);
        QCOMPARE(back[0].fontFamily, QStringLiteral("Arial"));
        QCOMPARE(back[0].pointSize, 20);
    }

    // Anything that did not come from Copy gives no record and no crash.
    void foreignText_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("records");
        QTest::newRow("empty") << "" << 0;
        QTest::newRow("prose") << "Dear class, see page 12." << 0;
        QTest::newRow("only marks") << "^%!^%!&*#&*#" << 0;
        // Only five fields are too few for any kind.
        QTest::newRow("five fields") << "1&*#1&*#2&*#3&*#4^%!" << 0;
        // Kind 7 formats as an empty record, but parsing does not accept it.
        QTest::newRow("unknown kind") << "7&*#1&*#2&*#3&*#4&*#5&*#1&*##000000&*#0^%!" << 0;
        QTest::newRow("kind not a number") << "x&*#1&*#2&*#3&*#4&*#5&*#1&*##000000&*#0^%!" << 0;
        QTest::newRow("truncated rectangle") << "1&*#1&*#2&*#3&*#4&*#5&*#1^%!" << 0;
        QTest::newRow("extra field") << "1&*#1&*#2&*#3&*#4&*#5&*#1&*##000000&*#0&*#9^%!" << 0;
        QTest::newRow("not a number") << "1&*#1&*#abc&*#3&*#4&*#5&*#1&*##000000&*#0^%!" << 0;
        // 1e300 reads as a number but is refused as a coordinate.
        QTest::newRow("overflowing coordinate") << "1&*#1e300&*#2&*#3&*#4&*#5&*#1&*##000000&*#0^%!" << 0;
        QTest::newRow("nan") << "3&*#nan&*#2&*#3&*#4&*#5&*#1&*##000000^%!" << 0;
        QTest::newRow("bad colour") << "3&*#1&*#2&*#3&*#4&*#5&*#1&*#red^%!" << 0;
        // A transparency of 2 lies above the accepted maximum of one.
        QTest::newRow("transparency above one") << "3&*#1&*#2&*#3&*#4&*#5&*#2&*##000000^%!" << 0;
        QTest::newRow("negative stroke") << "6&*#1&*#2&*#3&*#4&*#5&*#1&*##000000&*#0&*#-1^%!" << 0;
        // A text record that stops after the point size, with no text field, is refused.
        QTest::newRow("text without text") << "5&*#1&*#2&*#3&*#4&*#5&*#1&*##000000&*#0&*#Arial&*#12^%!" << 0;
        // Each record is judged on its own: the junk pieces are dropped and the valid line in
        // between is kept.
        QTest::newRow("good line among junk")
            << "junk^%!3&*#1&*#2&*#3&*#4&*#5&*#1&*##000000^%!more junk&*#" << 1;
    }

    void foreignText()
    {
        QFETCH(QString, text);
        QFETCH(int, records);
        QCOMPARE(ClipboardFormat::parse(text).size(), records);
    }

    // A text copied before the escape existed still pastes whole after its first field mark.
    void unescapedOldTextIsRejoined()
    {
        const auto back = ClipboardFormat::parse(
            "5&*#1&*#2&*#3&*#4&*#5&*#1&*##000000&*#0&*#Arial&*#12&*#left&*#right^%!");
        QCOMPARE(back.size(), 1);
        QCOMPARE(back[0].text, QStringLiteral("left&*#right"));
    }

    // Three pastes of one copy land 12, 24 and 36 pixels away; all records of one paste
    // share the offset, and a copy of other items restarts it.
    void pasteOffsets()
    {
        ClipboardRecord a = textRecord("a");
        ClipboardRecord b = textRecord("b");
        b.pos = {300, 300};
        PasteOffset offset;
        // first is true only for the first record of a paste, so next can advance the offset once
        // per paste, and finished closes the paste.
        auto paste = [&](const QList<ClipboardRecord> &records) {
            QList<QPointF> out;
            bool first = true;
            for (const ClipboardRecord &r : records) {
                out << offset.next(r, first);
                offset.pasted(r);
                first = false;
            }
            offset.finished();
            return out;
        };
        offset.copied();
        // After copied, each paste of the same copy adds 12: the first paste gives (12,12), then
        // (24,24), then (36,36).
        QCOMPARE(paste({a}), QList<QPointF>{QPointF(12, 12)});
        QCOMPARE(paste({a}), QList<QPointF>{QPointF(24, 24)});
        QCOMPARE(paste({a}), QList<QPointF>{QPointF(36, 36)});
        offset.copied(); // other items now: b first
        // A new copy restarts the offset at 12, and both records of one paste get the same offset
        // even though b's position differs from a's.
        QCOMPARE(paste({b, a}), QList<QPointF>({QPointF(12, 12), QPointF(12, 12)}));
        QCOMPARE(paste({b, a}), QList<QPointF>({QPointF(24, 24), QPointF(24, 24)}));
    }
};

QTEST_MAIN(TestClipboardRecord)
#include "test_clipboardrecord.moc"
