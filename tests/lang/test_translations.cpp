// SPDX-License-Identifier: GPL-2.0-or-later
// Each of the eighteen translations loads from the data folder, translates the
// program's texts with their placeholders kept, and sets its script's layout direction.
#include "core/language.h"
#include "core/resources.h"

#include <QApplication>
#include <QFile>
#include <QRegularExpression>
#include <QTranslator>
#include <QXmlStreamReader>
#include <QtTest>

namespace {
// One message of a .ts file, with context taken from the enclosing name element.
struct Message {
    QString context, source, comment, translation;
};

// Returns an empty list for an unreadable file, which eachLanguage's size check then reports.
QList<Message> readTs(const QString &path)
{
    QList<Message> messages;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return messages;
    QXmlStreamReader xml(&file);
    QString context;
    Message message;
    while (!xml.atEnd()) {
        if (!xml.readNextStartElement())
            continue;
        // The context name must come before its messages, and each message starts with empty
        // fields, so a missing comment does not carry over from the previous message.
        if (xml.name() == u"name")
            context = xml.readElementText();
        else if (xml.name() == u"message")
            message = {context, {}, {}, {}};
        else if (xml.name() == u"source")
            message.source = xml.readElementText();
        else if (xml.name() == u"comment")
            message.comment = xml.readElementText();
        else if (xml.name() == u"translation") {
            message.translation = xml.readElementText();
            // A message is kept only when its translation element is read; messages without one
            // are dropped.
            messages.append(message);
        }
    }
    return messages;
}

// The list is sorted, so a translation may reorder %1 and %2 but must keep both; only one digit is
// matched, so "%10" counts as "%1".
QStringList placeholders(const QString &text)
{
    QStringList found;
    for (const auto &match : QRegularExpression(QStringLiteral("%\\d")).globalMatch(text))
        found.append(match.captured());
    found.sort();
    return found;
}
} // namespace

class TranslationsTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { setDataDirectory(QStringLiteral(KESTRIX_DATA_DIR)); }

    void eachLanguage_data()
    {
        QTest::addColumn<int>("language");
        // Starts at 1, so language 0, which loads no translation, gets no row.
        for (int language = 1; language < LanguageCount; ++language)
            QTest::newRow(qPrintable(translationFileName(language))) << language;
    }

    void eachLanguage()
    {
        QFETCH(int, language);
        const QList<Message> messages
            = readTs(QStringLiteral(KESTRIX_LANG_DIR "/") + translationFileName(language) + ".ts");
        QVERIFY2(messages.size() > 1, "no texts in the translation source");

        QTranslator translator;
        QVERIFY(loadTranslation(translator, language));
        QVERIFY(!translator.isEmpty());
        int differing = 0;
        for (const Message &m : messages) {
            const QString loaded = translator.translate(m.context.toUtf8(), m.source.toUtf8(),
                                                        m.comment.isEmpty() ? nullptr : m.comment.toUtf8().constData());
            QVERIFY2(!loaded.isEmpty(), qPrintable(m.context + ": " + m.source));
            QCOMPARE(loaded, m.translation);
            QCOMPARE(placeholders(loaded), placeholders(m.source));
            // A bool adds 0 or 1 to the count.
            differing += loaded != m.source;
        }
        // Names and numbers may stay as they are, sentences may not.
        QVERIFY2(differing * 2 > messages.size(), "most texts are left in English");
    }

    void layoutDirectionFollowsTheScript_data()
    {
        QTest::addColumn<int>("language");
        QTest::addColumn<Qt::LayoutDirection>("direction");
        QTest::newRow("Arabic") << 15 << Qt::RightToLeft;
        QTest::newRow("German") << 3 << Qt::LeftToRight;
        QTest::newRow("Japanese") << 16 << Qt::LeftToRight;
        QTest::newRow("Greek") << 18 << Qt::LeftToRight;
    }

    void layoutDirectionFollowsTheScript()
    {
        QFETCH(int, language);
        QFETCH(Qt::LayoutDirection, direction);
        QTranslator translator;
        QVERIFY(loadTranslation(translator, language));
        // Qt takes the application layout direction from the installed translators, so it changes
        // on install.
        QVERIFY(QApplication::installTranslator(&translator));
        QCOMPARE(QApplication::layoutDirection(), direction);
        QApplication::removeTranslator(&translator);
        // After removal the direction is back to left to right, so later rows start from the
        // default.
        QCOMPARE(QApplication::layoutDirection(), Qt::LeftToRight);
    }
};

QTEST_MAIN(TranslationsTest)
#include "test_translations.moc"
